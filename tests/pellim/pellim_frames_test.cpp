// What each step of Prepare and of a run sends to the screen: only what moved, never a
// control, and the screen ends up as the lab's picture, with nothing left behind.

#include "pellim_fixture.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QScreen>

#include <tuple>
#include <utility>
#include <vector>

namespace pellim_testing {
namespace {

// A frame of the offscreen screen, which refreshes 60 times a second.
constexpr std::chrono::milliseconds kFrame{17};

// Watches the paints of the dialog and of each of its controls.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* dialog) : m_dialog(dialog)
    {
        dialog->installEventFilter(this);
        for (QWidget* control : dialog->findChildren<QWidget*>())
            control->installEventFilter(this);
    }

    // Lets the toolkit paint what is pending and returns what the dialog painted, in its
    // own pixels; every control that painted meanwhile goes to `controls`.
    QRegion Painted(std::vector<QObject*>& controls)
    {
        m_painted = QRegion();
        m_controls.clear();
        QCoreApplication::processEvents();
        controls = m_controls;
        return m_painted;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            if (watched == m_dialog)
                m_painted += static_cast<QPaintEvent*>(event)->region();
            else
                m_controls.push_back(watched);
        }
        return false;
    }

private:
    QWidget* m_dialog;
    QRegion m_painted;
    std::vector<QObject*> m_controls;
};

// The rectangles of a region, as "x,y wxh" each.
std::string Describe(const QRegion& region)
{
    std::string text;
    for (const QRect& rect : region)
        text += std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " + std::to_string(rect.width()) + "x" +
                std::to_string(rect.height()) + " ";
    return text;
}

// Where two pictures differ: empty when they are the same.
std::string Differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    QRegion differ;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                differ += QRect(x / 8 * 8, y / 8 * 8, 8, 8);
    return Describe(differ);
}

struct PellimFramesTest : PellimTest {
    QWidget* Widget() const { return testing_support::WidgetOf(dlg); }
    QRect OnWidget(const shell::Rect& rect) const { return dlg.Host().WidgetRect(rect); }
    // A rectangle of the scene with `margin` pixels around it, on the widget.
    QRect Around(const shell::Rect& rect, int margin) const
    {
        return OnWidget({rect.left - margin, rect.top - margin, rect.right + margin, rect.bottom + margin});
    }
    // What the toolkit's backing store holds for the dialog: what the screen shows.
    QImage OnScreen() const
    {
        return QGuiApplication::primaryScreen()->grabWindow(Widget()->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    }
    // The dialog drawn afresh from its surface and its controls.
    QImage Drawn() const { return Widget()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    struct Loads {
        shell::Rect left, right, added;
    };
    Loads Now() const { return {Left(), Right(), Added()}; }

    // What a step of the loads from `before` may change: their old and new places with their
    // pens around (a load that stands still is drawn again where it stands, putting right
    // what the others' moves nibbled), and the cords along the x they hang at.
    QRegion MayChange(const Loads& earlier, const Loads& before) const
    {
        const Loads after = Now();
        QRegion region;
        const std::tuple<shell::Rect, shell::Rect, shell::Rect> loads[] = {
            {earlier.left, before.left, after.left}, {earlier.right, before.right, after.right}, {earlier.added, before.added, after.added}};
        for (const auto& [first, from, to] : loads) {
            // A load's erase whitens where it stood a move before `from`; the step after that
            // puts right what it passed over.
            const shell::Rect erased{2 * from.left - to.left, 2 * from.top - to.top, 2 * from.right - to.right,
                                     2 * from.bottom - to.bottom};
            region += Around(UnionRect(first, from != to ? UnionRect(erased, to) : to), 4);
        }
        for (const CCord* cord : {&dlg.m_leftCord, &dlg.m_rightCord})
            region += Around({cord->X(), cord->Top(), cord->X() + 1, cord->End()}, 4);
        return region;
    }

    // Takes steps of `period` while the sequence runs, checking each frame they are shown in
    // (the steps between two frames of the screen are shown in one); returns how many steps.
    int CheckSteps(std::chrono::milliseconds period, const QRegion& alsoMay)
    {
        PaintWatch watch(Widget());
        std::vector<QObject*> controls;
        watch.Painted(controls);
        int steps = 0;
        int frames = 0;
        Loads before = Now();
        Loads shown = before;  // where the last frame showed the loads
        QRegion mayChange;     // what the steps since that frame may change
        while (dlg.SequenceRunning() && steps < 1000) {
            const Loads earlier = std::exchange(before, Now());
            lab.time.Advance(period);
            if (!dlg.SequenceRunning())
                break;  // the last step ends with a paint of the whole dialog
            ++steps;
            mayChange += MayChange(earlier, before);
            const QRegion painted = watch.Painted(controls);
            SCOPED_TRACE(steps);
            EXPECT_TRUE(controls.empty()) << "no control is painted in a step";
            if (painted.isEmpty())
                continue;  // the step waits for the screen's next frame
            ++frames;
            EXPECT_EQ(Describe(painted.subtracted(mayChange).subtracted(alsoMay)), "") << "only what moved is shown";
            const Loads after = Now();
            for (const auto& [from, to] : {std::pair{shown.left, after.left}, {shown.right, after.right}, {shown.added, after.added}}) {
                if (from != to) {
                    EXPECT_TRUE(painted.contains(OnWidget(to))) << "a load that moved is shown where it stands";
                }
            }
            EXPECT_EQ(Differences(OnScreen(), Drawn()), "") << "the screen shows the picture, with nothing left behind";
            shown = after;
            mayChange = QRegion();
            if (HasFailure())
                break;
        }
        // No more frames than the screen shows in the time, and no step left unshown long.
        const auto elapsed = steps * period;
        EXPECT_LE(frames, elapsed / kFrame + 1);
        EXPECT_GE(frames, elapsed / (kFrame + period) - 1);
        return steps;
    }
};

TEST_F(PellimFramesTest, EachStepOfPrepareShowsOnlyTheLoadsItMovesAndLeavesNoTrail)
{
    Click(IDC_PREPARE);
    // Besides the loads and the cords: the S1 and S2 labels, drawn again in each step.
    const QRegion labels = QRegion(Around({190, 120, 230, 300}, 0)) + Around({100, 290, 230, 500}, 0);
    EXPECT_EQ(CheckSteps(CPellimDlg::kPrepareStep, labels), 354) << "after the first, at the press";
    EXPECT_EQ(Left(), (shell::Rect{50, 450, 70, 470}));
}

TEST_F(PellimFramesTest, EachStepOfARunShowsOnlyWhatMovesAndLeavesNoTrail)
{
    Prepare();
    lab.random.Push({0});
    Click(IDC_RUN);
    // Besides the loads and the cords: the turning pulley, the strip above the ring that
    // its catch whitens, and the added load on the ring, drawn again where the right load
    // passes it.
    const shell::Rect onRing{Added().left, 290, Added().right, 300};
    const QRegion alsoMay = QRegion(Around(dlg.m_pulley.DiscRect(), 3)) + Around({onRing.left - 10, 250, onRing.right, 296}, 2) +
                            Around(onRing, 3);
    EXPECT_GT(CheckSteps(CPellimDlg::kRunStep, alsoMay), 120);
    EXPECT_EQ(Right().top, AtwoodModel::kLandedTop);
}

TEST_F(PellimFramesTest, PrepareWithTheLabelsHiddenShowsThemOnTheScreen)
{
    Click(IDC_HIDE_LABELS);
    Screen();
    Click(IDC_PREPARE);
    lab.time.Advance(kFrame);
    std::vector<QObject*> controls;
    PaintWatch(Widget()).Painted(controls);
    const QImage screen = OnScreen();
    EXPECT_EQ(screen, Drawn());
    EXPECT_EQ(screen.pixelColor(OnWidget({200, 200, 201, 201}).topLeft()), QColor(0, 0, 0)) << "the S1 arrow";
}

}  // namespace
}  // namespace pellim_testing
