#include "kessor_fixture.h"
#include "tests/support/step_repaints.h"

#include <functional>

namespace kessor_testing {
namespace {

using testing_support::StepRepaints;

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
            // Пуск repaints its own picture, the hint and the masses' panel, not the stand.
            StepRepaints start;
            testing_support::RecordRepaints(stand.view, CKessorView::kLayout, start, [&] { stand.Click(kStart); });
            EXPECT_EQ(start.uncovered, 0) << "the click on Пуск, run " << run + 1;
            EXPECT_LT(start.repainted, 60000) << "the click on Пуск, of 496000 pixels";
            StepRepaints wholeRun;
            while (stand.view.m_apparatus.m_bRunning && wholeRun.steps < 40) {
                StepRepaints step;
                testing_support::TakeStep(stand.view, CKessorView::kLayout, stand.lab.time, step, 100);
                ++wholeRun.steps;
                wholeRun.changed += step.changed;
                wholeRun.repainted += step.repainted;
                EXPECT_EQ(step.uncovered, 0) << "step " << wholeRun.steps << " of run " << run + 1;
                // The shell joins what a step changed into a few rectangles, so a slanting
                // thread costs the box of its pieces. The last step also writes the next
                // stage's hint, whose lines are repainted whole while only their letters change.
                const bool last = !stand.view.m_apparatus.m_bRunning;
                if (!last) {
                    EXPECT_LE(step.repainted, 5 * step.changed) << "step " << wholeRun.steps;
                }
                EXPECT_LT(step.repainted, last ? 100000 : 25000) << "step " << wholeRun.steps << " of 496000 pixels";
            }
            EXPECT_FALSE(stand.view.m_apparatus.m_bRunning);
            EXPECT_LE(wholeRun.repainted, 4 * wholeRun.changed) << "over the run";
        }
    }
}

TEST(KessorFrames, DragsOfTheElectromagnetAndThumbsRepaintWhatTheyChange)
{
    KessorStand stand;
    const auto record = [&](const char* what, const std::function<void()>& act) {
        StepRepaints repaints;
        testing_support::RecordRepaints(stand.view, CKessorView::kLayout, repaints, act);
        EXPECT_EQ(repaints.uncovered, 0) << what;
        EXPECT_LT(repaints.repainted, 60000) << what << ", of 496000 pixels";
    };
    for (const Answer impact : {Answer::Elastic, Answer::Inelastic}) {
        stand.Choose(impact);
        stand.GrabMagnet();
        for (int move = 1; move <= 4; ++move)
            record("a drag of the electromagnet", [&] { stand.Move(stand.magnetAt + QPoint(move * 3, move * 3)); });
        record("its release", [&] { stand.Release(stand.magnetAt); });
        for (const QPoint thumb : {kThumb1, kThumb2}) {
            stand.Press(thumb);
            stand.Move(thumb);
            for (const int dx : {40, 100, -30})
                record("a drag of a thumb", [&] { stand.Move(thumb + QPoint(dx, 0)); });
            record("its release", [&] { stand.Release(thumb + QPoint(-30, 0)); });
        }
        stand.DoRun();
    }
}

}  // namespace
}  // namespace kessor_testing
