#include "kessor_fixture.h"

#include <QRegion>

namespace kessor_testing {
namespace {

// The whole picture as the view would show it now, drawn off-screen.
QImage Picture(CKessorView& view)
{
    shell::Canvas surface(CKessorView::kLayout);
    view.DrawFrame(surface);
    return testing_support::PixelsOf(surface).copy();
}

long long Area(const QRegion& region)
{
    long long area = 0;
    for (const QRect& part : region)
        area += static_cast<long long>(part.width()) * part.height();
    return area;
}

struct StepRecord {
    long long changed = 0;    // pixels the step changed
    long long repainted = 0;  // pixels it asked to repaint
    long long uncovered = 0;  // changed pixels it did not ask to repaint
};

// Moves the clock on until the next step has been taken and says what it changed.
StepRecord NextStep(KessorStand& stand)
{
    stand.view.UpdateWindow();
    const QImage before = Picture(stand.view);
    for (int ms = 0; ms < 100 && testing_support::InvalidRegion(stand.view).isEmpty(); ++ms)
        stand.lab.time.Advance(1ms);
    const QRegion invalid = testing_support::InvalidRegion(stand.view);
    const QImage after = Picture(stand.view);
    StepRecord record{0, Area(invalid), 0};
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++record.changed;
                record.uncovered += invalid.contains(QPoint(x, y)) ? 0 : 1;
            }
    return record;
}

TEST(KessorFrames, EachStepOfTheSwingRepaintsWhatItMovedAndLittleElse)
{
    struct Case {
        Answer impact;
        int thumb1Move;  // pixels: m1 heavier than, as heavy as or lighter than m2 (moved 30)
    };
    for (const Case c : {Case{Answer::Elastic, 60}, Case{Answer::Elastic, 30}, Case{Answer::Elastic, 0},
                         Case{Answer::Inelastic, 30}}) {
        KessorStand stand;
        stand.Choose(c.impact);
        stand.DragBy(kThumb2, 30);
        stand.DragBy(kThumb1, c.thumb1Move);
        for (int run = 0; run < 2; ++run) {
            stand.lab.random.Push({7, 11});
            stand.Click(kPrepare);
            stand.Click(kStart);
            long long changed = 0, repainted = 0;
            int steps = 0;
            while (stand.view.m_apparatus.m_bRunning && steps < 40) {
                const StepRecord step = NextStep(stand);
                ++steps;
                EXPECT_EQ(step.uncovered, 0) << "step " << steps << " of run " << run + 1;
                // The last step also writes the next stage's hint: its lines are repainted
                // whole, while only their letters change.
                const bool last = !stand.view.m_apparatus.m_bRunning;
                EXPECT_LE(step.repainted, (last ? 4 : 3) * step.changed) << "step " << steps << " of run " << run + 1;
                changed += step.changed;
                repainted += step.repainted;
            }
            EXPECT_FALSE(stand.view.m_apparatus.m_bRunning);
            EXPECT_LE(repainted, 3 * changed) << "over the run";
        }
    }
}

}  // namespace
}  // namespace kessor_testing
