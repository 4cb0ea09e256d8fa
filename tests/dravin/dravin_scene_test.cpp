#include "dravin_fixture.h"
#include "tests/support/dark_desktop.h"
#include "tests/support/screen_samples.h"
#include "tests/support/step_repaints.h"

#include "shell/picture.h"

namespace dravin_testing {
namespace {

using testing_support::At;

using testing_support::Darkest;

const QRect kRow1(88, 435, 40, 16);
const QRect kStopwatch1(300, 275, 200, 16);

TEST_F(DravinTest, LoadHangsOverTheRimAtRest)
{
    const QImage screen = Screen();
    EXPECT_EQ(At(screen, 174, 255), QColor(150, 150, 150)) << "the load, over its spoke";
    EXPECT_LT(At(screen, 174, 220).red(), 40) << "the load's outline at the top of its square";
    EXPECT_EQ(At(screen, 120, 135), QColor(200, 200, 200)) << "the disc";
    EXPECT_EQ(At(screen, 176, 131), QColor(200, 200, 200)) << "the axle";
    EXPECT_EQ(At(screen, 20, 300), QColor(192, 192, 192)) << "the dialog's background";
    EXPECT_EQ(At(screen, 360, 10), QColor(255, 255, 225)) << "the hint panel";
    EXPECT_LT(At(screen, 120, 78).red(), 150) << "a spoke towards (94, 51)";
}

TEST_F(DravinTest, RowsShowOnlyWhileNothingSwingsAndTheWatchesGoGreyAfterAFix)
{
    Click(IDC_UPDATE);
    DoRun(150, 150);
    QImage screen = Screen();
    EXPECT_LT(Darkest(screen, kRow1), 60) << "row 1 is drawn";
    EXPECT_GT(Darkest(screen, kStopwatch1), 100) << "the stopwatch lines are grey zeros";
    EXPECT_LT(Darkest(screen, kStopwatch1), 160);

    lab.random.Push({0, 0, 0, 0, 0});
    DragLoadUp(95);
    Click(IDC_START);
    Frames(5);
    screen = Screen();
    EXPECT_EQ(Darkest(screen, kRow1), 255) << "no rows while the pendulum swings";
    EXPECT_LT(Darkest(screen, kStopwatch1), 60) << "the running stopwatch is black";
}

TEST_F(DravinTest, AStepRepaintsTheLoadAndSpokesAndAfterTheRunNothingTicks)
{
    Click(IDC_UPDATE);
    lab.random.Push({0, 0, 0, 0, 0});
    DragLoadUp(95);
    Click(IDC_START);
    Frames(50);
    const shell::Rect loadBefore = dlg.m_pendulum.m_rcLoad;
    lab.time.Advance(10ms);
    const QRegion repainted = testing_support::InvalidRegion(dlg);
    const shell::Rect load = dlg.m_pendulum.m_rcLoad;
    EXPECT_TRUE(repainted.contains(QRect(load.left, load.top, load.right - load.left, load.bottom - load.top)));
    EXPECT_TRUE(repainted.contains(QRect(loadBefore.left, loadBefore.top, 70, 70)));
    qint64 area = 0;
    for (const QRect& part : repainted)
        area += qint64(part.width()) * part.height();
    EXPECT_LT(area, 30000) << "the load's two squares and four thin spokes, not the disc";
    EXPECT_FALSE(repainted.intersects(QRect(0, 375, 800, 200))) << "nothing of the table and its fields";
    dlg.UpdateWindow();

    Click(IDC_FIX_TIME);
    Frames(100);
    Click(IDC_FIX_TIME);
    EXPECT_FALSE(dlg.InMotion());
    EXPECT_EQ(lab.time.ActiveTimers(), 0u) << "a pendulum at rest after its run asks for no step";
}

TEST_F(DravinTest, StartingASwingRepaintsTheHintWatchesAndRowsAndNoField)
{
    Click(IDC_UPDATE);
    for (int run = 1; run <= 2; ++run) {
        lab.random.Push({0, 0, 0, 0, 0});
        DragLoadUp(95);
        testing_support::StepRepaints start;
        testing_support::RecordRepaints(dlg, dlg.GetClientSize(), start, [&] { Click(IDC_START); });
        EXPECT_EQ(start.uncovered, 0) << "run " << run;
        EXPECT_GT(start.changed, 0) << "run " << run;
        EXPECT_LT(start.repainted, 120000) << "run " << run << ", of 463200 pixels";
        EXPECT_FALSE(testing_support::InvalidRegion(dlg).intersects(QRect(460, 375, 340, 200))) << "the typed fields";
        Frames(50);
        Click(IDC_FIX_TIME);
        Frames(100);
        Click(IDC_FIX_TIME);
    }
}

TEST_F(DravinTest, ADragRepaintsTheLoadSpokesAndHintAndNoField)
{
    Click(IDC_UPDATE);
    const shell::Rect load = dlg.m_pendulum.m_rcLoad;
    const QPoint centre((load.left + load.right) / 2, (load.top + load.bottom) / 2);
    const auto record = [&](const char* what, const std::function<void()>& act) {
        testing_support::StepRepaints repaints;
        testing_support::RecordRepaints(dlg, dlg.GetClientSize(), repaints, act);
        EXPECT_EQ(repaints.uncovered, 0) << what;
        EXPECT_GT(repaints.changed, 0) << what;
        EXPECT_FALSE(testing_support::InvalidRegion(dlg).intersects(QRect(460, 375, 340, 200))) << what;
    };
    record("the press, with the hint of the drag", [&] { Press(centre); });
    for (int up = 10; up <= 60; up += 10)
        record("a move of the drag", [&] { Move(centre - QPoint(0, up)); });
    record("the release, with the hint of Начать", [&] { Release(centre - QPoint(0, 60)); });
}

TEST_F(DravinTest, SceneIsSharpOnHighDensityScreens)
{
    shell::Canvas surface(shell::Size{800, 579}, 2.0);
    dlg.DrawFrame(surface);
    const QImage& image = testing_support::PixelsOf(surface);
    ASSERT_EQ(image.width(), 1600);
    // The hint panel's 1-pixel outline covers two device pixels and no more.
    EXPECT_EQ(image.pixelColor(1000, 3), QColor(192, 192, 192));
    EXPECT_EQ(image.pixelColor(1000, 4), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(1000, 5), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(1000, 6), QColor(255, 255, 225));
}

TEST_F(DravinTest, EveryTypedFieldSitsInsideItsDrawnCell)
{
    // Rules of the table picture are dark pixels; a field may lie on the rules around its
    // cell but no rule may cross it.
    const QImage table = testing_support::PixelsOf(shell::LoadBitmap(kTableBitmap));
    const auto dark = [&](int x, int y) { return table.pixelColor(x, y).red() < 128; };
    const QPoint tableAt(0, 375);
    for (const auto* column : {&kT10Ids, &kT20Ids, &kTsrIds, &kJIds})
        for (int row = 1; row <= 5; ++row) {
            const QRect field = testing_support::ControlOf(dlg, (*column)[row])->geometry().translated(-tableAt);
            const int x = field.center().x(), y = field.center().y();
            SCOPED_TRACE(testing::Message() << "field " << (*column)[row] << " at " << field.x() << "," << field.y());
            for (int inside = field.top() + 1; inside < field.bottom(); ++inside)
                ASSERT_FALSE(dark(x, inside)) << "a rule crosses the field at y " << inside;
            for (int inside = field.left() + 1; inside < field.right(); ++inside)
                ASSERT_FALSE(dark(inside, y)) << "a rule crosses the field at x " << inside;
            const auto ruleNear = [&](int from, int step, bool vertical) {
                for (int d = 0; d <= 2; ++d)
                    if (vertical ? dark(from + step * d, y) : dark(x, from + step * d))
                        return true;
                return false;
            };
            EXPECT_TRUE(ruleNear(field.top(), -1, false)) << "a rule just above";
            EXPECT_TRUE(ruleNear(field.bottom(), 1, false)) << "a rule just below";
            EXPECT_TRUE(ruleNear(field.left(), -1, true)) << "a rule just left";
            EXPECT_TRUE(ruleNear(field.right(), 1, true)) << "a rule just right";
        }
    // Both blocks share the header band's line and the bottom line.
    for (int y : {50, 168})
        EXPECT_TRUE(dark(300, y) && dark(600, y)) << y;
}

// "масса m груза", "Постоянные величины" and every other caption keep the lab's black on
// its grey face when the desktop's theme is dark.
TEST(DravinLook, CaptionsStayDarkOnTheFaceUnderADarkDesktop)
{
    const testing_support::DarkDesktop desktop;
    const DravinLab lab;
    testing_support::ExpectCaptionsReadable(lab.Window());
}

}  // namespace
}  // namespace dravin_testing
