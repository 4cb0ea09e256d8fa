#include "pellim_fixture.h"
#include "tests/support/keyboard.h"

#include <QApplication>

#include <array>
#include <vector>

namespace pellim_testing {
namespace {

using testing_support::AccessibleControl;

const char* const kPulley = "Блок";
const char* const kHangLeft = "Повесить левый груз на крючок";
const char* const kTakeLeft = "Снять левый груз с крючка";
const char* const kHangRight = "Повесить правый груз с перегрузком на крючок";
const char* const kTakeRight = "Снять правый груз с перегрузком с крючка";

const shell::Rect kLeftHome{220, 490, 240, 510};
const shell::Rect kAddedHome{250, 480, 290, 490};
const shell::Rect kLeftHooked{50, 450, 70, 470};
const shell::Rect kAddedHooked{122, 125, 162, 135};

// The lab worked by keys alone: Tab to a control, then its keys.
struct PellimKeys : PellimLab {
    PellimKeys() { keys.Activate(); }

    void Keys(const char* control, Qt::Key key, int times = 1)
    {
        ASSERT_TRUE(keys.TabTo(control)) << control;
        keys.Key(key, times);
    }
    void Press(const char* control) { Keys(control, Qt::Key_Space); }
    // Gives a control the focus at once, as Tab cannot while the lab ignores keys.
    void FocusOn(const char* control)
    {
        for (QWidget* widget : Window()->findChildren<QWidget*>())
            if ((widget->focusPolicy() & Qt::TabFocus) != 0 && testing_support::AccessibleOf(widget).name == control)
                return widget->setFocus(Qt::OtherFocusReason);
        FAIL() << control;
    }
    void TypeAddedMass(const char* text)
    {
        ASSERT_TRUE(keys.TabTo("m="));
        keys.Key(Qt::Key_A, 1, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void StartAndFinishRun(int random)
    {
        lab.random.Push({random});
        Press("Запустить");
        Finish(CPellimDlg::kRunStep);
    }

    // The drawn controls as a screen reader reads them: they come after the real buttons.
    std::vector<AccessibleControl> Drawn() const
    {
        auto all = testing_support::AccessibleChildren(dlg, {QAccessible::Button, QAccessible::Slider});
        return {all.end() - 3, all.end()};
    }
    std::string Hint()
    {
        dlg.UpdateWindow();
        return testing_support::AccessibleHint(dlg);
    }

    testing_support::KeyboardDriver keys{dlg};
};

struct PellimKeysTest : ::testing::Test, PellimKeys {};

using Rows = std::vector<std::array<std::string, 4>>;

Rows TableOf(const PellimLab& lab)
{
    Rows rows;
    for (int row = 0; row < CPellimDlg::kRequiredRuns; ++row)
        rows.push_back(lab.dlg.m_table.Row(row));
    return rows;
}

const int kRandom[] = {11, 222, 3333, 44444, 555555};

TEST(PellimKeyboard, ASeriesDoneByKeysAloneRecordsWhatTheMouseRecords)
{
    PellimKeys keyed;
    keyed.Keys(kPulley, Qt::Key_PageUp, 3);  // to the top, 26 px up
    keyed.Keys(kPulley, Qt::Key_Down, 6);
    keyed.Press("Гравитация");
    keyed.Press(kHangLeft);
    keyed.Press(kHangRight);
    ASSERT_EQ(keyed.Buttons(), (Names{"Подготовка", "Запустить"})) << "both on their hooks by keys";
    keyed.StartAndFinishRun(kRandom[0]);
    keyed.Press("Повторить");
    // Hung by keys again: Prepare moves nothing and leaves them free.
    keyed.TypeAddedMass("0,35");
    keyed.Press(kHangLeft);
    keyed.Press(kHangRight);
    keyed.Press("Подготовка");
    keyed.Finish(CPellimDlg::kPrepareStep);
    keyed.StartAndFinishRun(kRandom[1]);
    for (int run = 2; run < 5; ++run) {
        keyed.Press("Повторить");
        keyed.Press("Подготовка");
        keyed.Finish(CPellimDlg::kPrepareStep);
        keyed.StartAndFinishRun(kRandom[run]);
    }
    const Rows keyedRows = TableOf(keyed);
    const std::string keyedS1 = keyed.Shown(IDC_S1);
    QCoreApplication::processEvents();
    EXPECT_EQ(keyed.keys.Focused(), "Сначала") << "the series is done";
    keyed.Press("Сначала");
    keyed.lab.time.Advance(10ms);
    QCoreApplication::processEvents();
    // Сначала hides itself: the focus goes to what the new series asks for, not on to Exit.
    EXPECT_EQ(keyed.keys.Focused(), "Подготовка");

    // Worked by the mouse, in a window that has the keyboard.
    PellimKeys mouse;
    mouse.Drag({100, 60}, {0, -20});
    mouse.Click(IDC_GRAVITY);
    mouse.Drag({230, 500}, {50 - 220, 450 - 490});
    mouse.Drag({270, 500}, {122 - 250, 105 - 480});
    mouse.DoRun(kRandom[0]);
    mouse.Click(IDC_RUN);
    mouse.Type(IDC_ADDED_MASS, "0,35");
    mouse.Drag({230, 500}, {50 - 220, 450 - 490});
    mouse.Drag({270, 500}, {122 - 250, 105 - 480});
    mouse.Prepare();
    mouse.DoRun(kRandom[1]);
    for (int run = 2; run < 5; ++run) {
        mouse.Click(IDC_RUN);
        mouse.Prepare();
        mouse.DoRun(kRandom[run]);
    }
    EXPECT_EQ(keyedRows, TableOf(mouse));
    EXPECT_EQ(keyedRows[1][1], "0.350") << "the typed m";
    EXPECT_EQ(keyedS1, mouse.Shown(IDC_S1));
    EXPECT_EQ(keyedS1, "1.796") << "the pulley 20 px up";
    mouse.Click(IDC_RESTART);
    mouse.lab.time.Advance(10ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(mouse.keys.Focused(), "Подготовка") << "after a click on Сначала too";
    EXPECT_EQ(keyed.LogBytes(), mouse.LogBytes());
    EXPECT_EQ(keyed.Buttons(), (Names{"Подготовка"})) << "a new series";
    EXPECT_TRUE(keyed.lab.platform.messages.empty());
}

TEST_F(PellimKeysTest, ARunIsReadAndAnnouncedAndAfterRepeatTheFocusGoesToPrepareNotToGravity)
{
    EXPECT_EQ(keys.Focused(), "Подготовка") << "the first focus is where the triangles point";
    Press(kHangLeft);
    Press(kHangRight);
    StartAndFinishRun(kRandom[0]);
    QCoreApplication::processEvents();
    const auto table = testing_support::AccessibleTable(dlg, "Таблица результатов");
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"", "Масса m, кг", "Масса M, кг", "Время t, сек", "g, м/сек^2"}));
    const std::array<std::string, 4> recorded = dlg.m_table.Row(0);
    EXPECT_EQ(table[1], (std::vector<std::string>{"№ опыта 1", recorded[1], recorded[2], recorded[3], ""}));
    EXPECT_EQ(testing_support::AnnouncedRow(dlg), "№ опыта 1: Масса m, кг " + recorded[1] + "; Масса M, кг " +
                                                      recorded[2] + "; Время t, сек " + recorded[3]);
    ASSERT_TRUE(keys.TabTo("Повторить"));
    keys.Key(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Подготовка") << "Space on Гравитация would switch gravity";
    keys.Key(Qt::Key_Space);
    Finish(CPellimDlg::kPrepareStep);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Запустить") << "once Prepare has placed the loads";
}

TEST_F(PellimKeysTest, TabGoesInReadingOrder)
{
    ASSERT_TRUE(keys.TabTo(kPulley));
    std::vector<std::string> order;
    for (int i = 0; i < 12; ++i, keys.Tab())
        order.push_back(keys.Focused());
    EXPECT_EQ(order, (std::vector<std::string>{kPulley, "Гравитация", "Скрыть обозначения", "M=", "m=", "t=", "S1=",
                                               "S2=", "Подготовка", kHangLeft, kHangRight, "Exit"}))
        << "Запустить does not work yet and Сначала is hidden";
}

TEST_F(PellimKeysTest, ThePulleyHasItsTravelInMetresOfS1)
{
    QAccessibleValueInterface* pulley = nullptr;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(Window());
    for (int i = 0; i < top->childCount(); ++i)
        if (top->child(i)->text(QAccessible::Name) == kPulley)
            pulley = top->child(i)->valueInterface();
    ASSERT_NE(pulley, nullptr);
    EXPECT_NEAR(pulley->minimumValue().toDouble(), 1.180, 0.0005);
    EXPECT_NEAR(pulley->maximumValue().toDouble(), 1.850, 0.0005);
    EXPECT_DOUBLE_EQ(pulley->minimumStepSize().toDouble(), 0.001) << "read to the millimetre S1 is shown in";
    Keys(kPulley, Qt::Key_End);
    EXPECT_NEAR(pulley->currentValue().toDouble(), 1.850, 0.0005);
    EXPECT_NEAR(pulley->maximumValue().toDouble(), 1.850, 0.0005) << "the travel stays where it was";
}

TEST_F(PellimKeysTest, ThePulleyKeysAreSmallDragsThatStopAtItsEnds)
{
    struct Case {
        Qt::Key key;
        int times;
        const char* s1;
    };
    const Case cases[] = {
        {Qt::Key_Up, 1, "1.627"},     {Qt::Key_Right, 2, "1.636"}, {Qt::Key_Down, 1, "1.609"},
        {Qt::Key_PageUp, 1, "1.707"}, {Qt::Key_PageUp, 4, "1.85"}, {Qt::Key_PageDown, 6, "1.18"},
        {Qt::Key_End, 1, "1.85"},     {Qt::Key_Home, 1, "1.18"},   {Qt::Key_Space, 1, "1.618"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " × " << c.times);
        PellimKeys fresh;
        fresh.Keys(kPulley, c.key, c.times);
        EXPECT_EQ(fresh.Hint(), "Подготовьте установку, установив грузы на крючки или нажав кнопку `Подготовка'");
        EXPECT_EQ(fresh.Shown(IDC_S1), c.s1);
        EXPECT_EQ(fresh.Drawn()[0].value, std::string("S1 = ") + c.s1 + " м");
        EXPECT_EQ(fresh.Shown(IDC_S2), "1.05");
        EXPECT_EQ(fresh.dlg.m_rightCord.End() - fresh.dlg.m_pulley.DiscRect().bottom, 5) << "the right cord follows";
    }
}

TEST_F(PellimKeysTest, ALoadHangsOnItsHookAndComesOffByKeysUntilPrepareHasMovedIt)
{
    Press(kHangLeft);
    EXPECT_EQ(Left(), kLeftHooked);
    EXPECT_EQ(Buttons(), (Names{"Подготовка"}));
    Press(kHangRight);
    EXPECT_EQ(Added(), kAddedHooked);
    EXPECT_EQ(Buttons(), (Names{"Подготовка", "Запустить"}));
    EXPECT_EQ(keys.Focused(), kTakeRight) << "the pressed button now takes the load off";
    keys.Key(Qt::Key_Return);
    EXPECT_EQ(Added(), kAddedHome);
    EXPECT_EQ(Buttons(), (Names{"Подготовка"}));
    keys.Key(Qt::Key_Up);
    EXPECT_EQ(Added(), kAddedHome) << "a button does not slide";

    Press("Подготовка");
    Finish(CPellimDlg::kPrepareStep);
    ASSERT_EQ(Buttons(), (Names{"Запустить"}));
    Press(kTakeLeft);
    Keys(kTakeRight, Qt::Key_Space);
    Keys(kPulley, Qt::Key_Up);
    EXPECT_EQ(Left(), kLeftHooked) << "no dragging after Prepare has moved a load";
    EXPECT_TRUE(dlg.RightHooked());
    EXPECT_EQ(Shown(IDC_S1), "1.618");
    EXPECT_EQ(Cursor(), Qt::ArrowCursor);
}

TEST_F(PellimKeysTest, AScreenReaderNamesTheApparatusAndReadsTheHintInEachStage)
{
    EXPECT_EQ(Drawn(), (std::vector<AccessibleControl>{{kPulley, QAccessible::Slider, true, "S1 = 1.618 м"},
                                                        {kHangLeft, QAccessible::Button, true, ""},
                                                        {kHangRight, QAccessible::Button, true, ""}}));
    Keys(kPulley, Qt::Key_End);
    Press(kHangLeft);
    EXPECT_EQ(Drawn(), (std::vector<AccessibleControl>{{kPulley, QAccessible::Slider, true, "S1 = 1.85 м"},
                                                        {kTakeLeft, QAccessible::Button, true, ""},
                                                        {kHangRight, QAccessible::Button, true, ""}}));
    EXPECT_EQ(Hint(), "Подготовьте установку, установив грузы на крючки или нажав кнопку `Подготовка'");

    Press("Подготовка");
    EXPECT_EQ(Hint(), "Подождите пока установка займет начальное положение");
    for (const AccessibleControl& control : Drawn())
        EXPECT_FALSE(control.available) << control.name << " while Prepare goes on";
    Finish(CPellimDlg::kPrepareStep);
    EXPECT_EQ(Drawn(), (std::vector<AccessibleControl>{{kPulley, QAccessible::Slider, false, "S1 = 1.85 м"},
                                                        {kTakeLeft, QAccessible::Button, false, ""},
                                                        {kTakeRight, QAccessible::Button, false, ""}}));
    EXPECT_EQ(Hint(), "Нажмите 'Запустить' для запуска опыта");

    // The counters drawn beside their labels are heard with them.
    const auto counter = [this](int label) { return testing_support::AccessibleOf(testing_support::ControlOf(dlg, label)).name; };
    EXPECT_EQ(counter(pellim::kRequiredRunsLabel), "Необходимо выполнить опытов : 5");
    EXPECT_EQ(counter(pellim::kDoneRunsLabel), "Выполнено на данный момент   : 0");
    StartAndFinishRun(0);
    EXPECT_EQ(Hint(), "Нажмите 'Повторить' для повтора опыта с другим грузом");
    EXPECT_EQ(counter(pellim::kDoneRunsLabel), "Выполнено на данный момент   : 1");
}

TEST_F(PellimKeysTest, KeysAreIgnoredWhileARunOrPrepareGoesOn)
{
    struct Case {
        const char* what;
        bool hungByKeys;  // first, else on the floor
        const char* button;
        std::chrono::milliseconds step;
    };
    const Case cases[] = {{"Prepare", false, "Подготовка", CPellimDlg::kPrepareStep},
                          {"a run", true, "Запустить", CPellimDlg::kRunStep}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PellimKeys fresh;
        if (c.hungByKeys) {
            fresh.Press(kHangLeft);
            fresh.Press(kHangRight);
            fresh.lab.random.Push({0});
        }
        fresh.Press(c.button);
        fresh.lab.time.Advance(c.step);
        ASSERT_TRUE(fresh.dlg.SequenceRunning());
        const std::array<shell::Rect, 4> before{fresh.Left(), fresh.Right(), fresh.Added(), fresh.dlg.m_pulley.DiscRect()};
        for (const char* control : {kPulley, c.hungByKeys ? kTakeLeft : kHangLeft, c.hungByKeys ? kTakeRight : kHangRight})
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_End}) {
                fresh.FocusOn(control);
                fresh.keys.Key(key);
            }
        EXPECT_EQ((std::array<shell::Rect, 4>{fresh.Left(), fresh.Right(), fresh.Added(), fresh.dlg.m_pulley.DiscRect()}),
                  before);
        fresh.Finish(c.step);
        EXPECT_EQ(fresh.Buttons(), (Names{"Запустить"}));
    }
}

}  // namespace
}  // namespace pellim_testing
