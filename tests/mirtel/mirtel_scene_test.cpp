#include "mirtel_fixture.h"
#include "tests/support/dark_desktop.h"
#include "tests/support/screen_samples.h"
#include "tests/support/step_repaints.h"

namespace mirtel_testing {
namespace {

using testing_support::At;

bool Dark(const QColor& color)
{
    return color.red() < 100 && color.green() < 100;
}

// Some pixel of a client rectangle is dark.
bool AnyDark(const QImage& screen, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Dark(At(screen, x, y)))
                return true;
    return false;
}

const QColor kWhite(255, 255, 255);
const QColor kPulley(127, 100, 167);

TEST_F(MirtelTest, AStepOfTheFallRepaintsTheSpokesLoadAndThreadAndNoControl)
{
    Click(IDC_UPDATE);
    Click(IDC_PREPARE);
    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bWinding; }));
    Click(IDC_START);
    Frames(100);
    // A step in which the load comes down a pixel.
    for (const shell::Rect before = dlg.m_model.m_rcLoad; dlg.m_model.m_rcLoad == before;) {
        dlg.UpdateWindow();
        lab.time.Advance(10ms);
    }
    const QRegion repainted = testing_support::InvalidRegion(dlg);
    const shell::Rect load = dlg.m_model.m_rcLoad;
    EXPECT_TRUE(repainted.contains(QRect(load.left, load.top, load.right - load.left, load.bottom - load.top)));
    qint64 area = 0;
    for (const QRect& part : repainted)
        area += qint64(part.width()) * part.height();
    EXPECT_LT(area, 8000) << "three turning spokes, a falling load and a longer thread";
    EXPECT_FALSE(repainted.intersects(QRect(200, 0, 600, 600))) << "nothing right of the apparatus";
    dlg.UpdateWindow();

    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.Moving(); }));
    EXPECT_FALSE(dlg.InMotion());
    EXPECT_EQ(lab.time.ActiveTimers(), 0u) << "a wheel at rest asks for no step";
}

TEST_F(MirtelTest, PreparingStartingAndARunsEndRepaintTheApparatusAndHintAndNoControl)
{
    Click(IDC_UPDATE);
    const shell::Size client = dlg.GetClientSize();
    const QRect controls(200, 156, 600, 444);  // below the hint panel, right of the apparatus
    for (int run = 1; run <= 2; ++run) {
        for (const int button : {IDC_PREPARE, IDC_START}) {
            testing_support::StepRepaints click;
            testing_support::RecordRepaints(dlg, client, click, [&] { Click(button); });
            EXPECT_EQ(click.uncovered, 0) << "button " << button << ", run " << run;
            EXPECT_GT(click.changed, 0) << "button " << button << ", run " << run;
            EXPECT_FALSE(testing_support::InvalidRegion(dlg).intersects(controls)) << "button " << button;
            ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bWinding; }));
        }
        ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.Moving(); }));
        // The screen shows the next stage's hint, as a picture drawn afresh does.
        const QRect hint(350, 10, 440, 145);
        EXPECT_TRUE(Screen().copy(hint) == testing_support::PictureOf(dlg, client).copy(hint)) << "run " << run;
    }
}

TEST_F(MirtelTest, PulleyThreadAndLoadFollowTheSlider)
{
    struct Case {
        int pulley;
        int threadX;
    };
    for (const Case& c : {Case{10, 114}, Case{17, 121}, Case{30, 134}}) {
        testing_support::StepRepaints move;
        testing_support::RecordRepaints(dlg, dlg.GetClientSize(), move, [&] { Slider()->setValue(c.pulley); });
        EXPECT_EQ(move.uncovered, 0) << c.pulley;
        EXPECT_FALSE(testing_support::InvalidRegion(dlg).intersects(QRect(200, 0, 600, 600))) << "no control " << c.pulley;
        const QImage screen = Screen();
        EXPECT_EQ(At(screen, 105 - c.pulley / 2, 69), kPulley) << c.pulley;
        EXPECT_EQ(At(screen, 105 - c.pulley + 2, 67), kPulley) << c.pulley;
        EXPECT_EQ(At(screen, 105 - c.pulley - 3, 67), kWhite) << "just left of the pulley " << c.pulley;
        EXPECT_TRUE(Dark(At(screen, 105, 67))) << "the axle";
        EXPECT_TRUE(Dark(At(screen, c.threadX, 300))) << "the thread " << c.pulley;
        EXPECT_EQ(At(screen, c.threadX - 3, 300), kWhite) << c.pulley;
        EXPECT_EQ(At(screen, c.threadX + 3, 300), kWhite) << c.pulley;
        EXPECT_TRUE(Dark(At(screen, c.threadX + 5, 560))) << "the load's left side, beside the thread " << c.pulley;
        EXPECT_EQ(At(screen, c.threadX + 15, 560), kWhite) << "the load is hollow " << c.pulley;
    }
}

TEST_F(MirtelTest, ThreadIsHiddenFromTheLandingUntilTheNextWinding)
{
    EXPECT_TRUE(Dark(At(Screen(), 121, 540)));
    Click(IDC_UPDATE);
    Click(IDC_PREPARE);
    Frames(1);
    EXPECT_TRUE(Dark(At(Screen(), 121, 117))) << "the thread runs down to the load beside the wheel";
    EXPECT_EQ(At(Screen(), 121, 300), kWhite);
    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bWinding; }));
    Click(IDC_START);
    ASSERT_TRUE(RunUntil([this] { return dlg.m_model.m_rcLoad.top > 300; }));
    EXPECT_TRUE(Dark(At(Screen(), 121, 290))) << "the thread follows the falling load";

    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bFalling; }));
    for (int y : {117, 300, 540})
        EXPECT_EQ(At(Screen(), 121, y), kWhite) << "landed: " << y;
    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.Moving(); }));
    EXPECT_EQ(At(Screen(), 121, 300), kWhite) << "stopped";

    Click(IDC_PREPARE);
    Frames(1);
    EXPECT_TRUE(Dark(At(Screen(), 121, 117))) << "wound again";
}

TEST_F(MirtelTest, PanelsPicturesAndHintsStandWhereTheyBelong)
{
    QImage screen = Screen();
    EXPECT_EQ(At(screen, 360, 150), QColor(255, 255, 225)) << "the hint panel";
    EXPECT_TRUE(Dark(At(screen, 360, 10))) << "its outline";
    EXPECT_EQ(At(screen, 20, 500), kWhite) << "the apparatus panel";
    EXPECT_EQ(At(screen, 220, 300), QColor(192, 192, 192)) << "the dialog's background";
    EXPECT_EQ(At(screen, 487, 179), QColor(23, 128, 128)) << "the calculator";
    EXPECT_TRUE(Dark(At(screen, 300, 420))) << "a line of the results table";
    EXPECT_TRUE(AnyDark(screen, QRect(460, 192, 60, 12))) << "the calculator's caption";

    const QRect thirdHint(440, 80, 200, 16);
    EXPECT_TRUE(AnyDark(screen, thirdHint)) << "three hint lines before Обновить";
    Click(IDC_UPDATE);
    Click(IDC_PREPARE);
    screen = Screen();
    EXPECT_FALSE(AnyDark(screen, thirdHint)) << "one line while winding";
    EXPECT_TRUE(AnyDark(screen, QRect(440, 40, 200, 16)));
}

// "Постоянные величины", "масса груза m =" and every other caption keep the lab's black on
// its grey face when the desktop's theme is dark.
TEST(MirtelLook, CaptionsStayDarkOnTheFaceUnderADarkDesktop)
{
    const testing_support::DarkDesktop desktop;
    testing_support::TestServices lab;
    SteadyRandom random{5};
    shell::Services services{lab.time, lab.time, random, lab.platform};
    CMirtelDlg dlg(services);
    dlg.Create();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(testing_support::WidgetOf(dlg)));
    testing_support::ExpectCaptionsReadable(testing_support::WidgetOf(dlg));
}

}  // namespace
}  // namespace mirtel_testing
