#include "dravin_fixture.h"
#include "tests/support/files.h"
#include "tests/support/keyboard.h"
#include "tests/support/student_dialog_answer.h"

#include "shell/core/format.h"

namespace dravin_testing {
namespace {

using testing_support::AccessibleControl;

// Types text into a widget key by key, as a keyboard with the right layout would.
void TypeKeys(QWidget* widget, const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Answers the registration dialog by keys once it is open: the surname in the field that has
// the focus, Tab, the group, Tab to OK and Space.
void AnswerStudentDialogByKeys(const QString& surname, const QString& group)
{
    QTimer::singleShot(0, [=] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        // The window manager makes the new dialog the active window; its first field takes the focus.
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
        TypeKeys(QApplication::focusWidget(), surname);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        TypeKeys(QApplication::focusWidget(), group);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    });
}

// The table as the lab has it: per row the records it draws and the strings typed into it.
std::vector<std::string> Table(const DravinLab& lab)
{
    const PendulumModel& p = lab.dlg.m_pendulum;
    std::vector<std::string> rows;
    for (int row = 1; row <= PendulumModel::kMaxRuns; ++row)
        rows.push_back(shell::Printf("%.9g %.9g %.9g %.9g %.9g | ", p.m_aMass[row], p.m_aDistance[row], p.m_aRadius[row],
                                     p.m_aT1[row], p.m_aT2[row]) +
                       lab.Shown(kT10Ids[row]) + " " + lab.Shown(kT20Ids[row]) + " " + lab.Shown(kTsrIds[row]) + " " +
                       lab.Shown(kJIds[row]));
    return rows;
}

std::string JournalBytes(const DravinLab& lab)
{
    return testing_support::ReadBytes(lab.lab.platform.fizikaDir / "Dravin" / "results.txt");
}

struct DravinKeys : DravinTest {
    DravinKeys() { keys.Activate(); }

    // Tabs to the control of this name and presses Space on it.
    void Press(std::string_view name)
    {
        ASSERT_TRUE(keys.TabTo(name)) << name;
        keys.Key(Qt::Key_Space);
    }

    // Tabs to a field and types over what it shows.
    void TypeInto(int id, const QString& text)
    {
        keys.Activate();
        QWidget* field = testing_support::ControlOf(dlg, id);
        for (int tab = 0; tab < 64 && QApplication::focusWidget() != field; ++tab)
            keys.Tab();
        ASSERT_EQ(QApplication::focusWidget(), field) << id;
        keys.Key(Qt::Key_A, 1, Qt::ControlModifier);
        TypeKeys(field, text);
    }

    // Tabs to the load and presses these keys on it.
    void KeysOnTheLoad(const std::vector<Qt::Key>& pressed)
    {
        ASSERT_TRUE(keys.TabTo("Груз"));
        for (const Qt::Key key : pressed)
            keys.Key(key);
    }

    AccessibleControl Load() const { return testing_support::AccessibleChildren(dlg, {QAccessible::Slider}).at(0); }

    // The hint a screen reader reads once the window has painted.
    std::string Hint()
    {
        dlg.UpdateWindow();
        return testing_support::AccessibleHint(dlg);
    }

    testing_support::KeyboardDriver keys{dlg};
};

TEST_F(DravinKeys, FiveRunsAndASaveByKeysAloneGiveWhatTheMouseGives)
{
    // Each run: how the load is raised by keys, and by the mouse in drags of moves of 6
    // pixels; its scripted numbers (k's noise, d, parity; t1's and t2's noise); its frames.
    const struct {
        std::vector<Qt::Key> keys;
        std::vector<int> dragsUp;
        std::vector<int> random;
        int toFirstFix, toSecondFix;
    } runs[] = {
        {std::vector<Qt::Key>(19, Qt::Key_Up), {114}, {10, 20, 1, 40, 7}, 250, 200},
        {{Qt::Key_End}, {180}, {99, 0, 0, 99, 0}, 300, 300},
        {{Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Right}, {66}, {0, 50, 1, 5, 95}, 150, 100},
        {{Qt::Key_End, Qt::Key_Down, Qt::Key_Left}, {180, -12}, {3, 3, 0, 60, 60}, 250, 250},
        {{Qt::Key_Up}, {6}, {7, 70, 1, 1, 2}, 20, 30},
    };

    std::vector<float> raisedByKeys, raisedByMouse;
    TypeInto(IDC_MASS, "0,5");
    Press("Обновить");
    for (int run = 0; run < 5; ++run) {
        if (run == 2)
            TypeInto(IDC_DISTANCE, "0.2");
        lab.random.Push(runs[run].random);
        KeysOnTheLoad(runs[run].keys);
        raisedByKeys.push_back(dlg.m_pendulum.m_fAngle);
        Press("Начать");
        Frames(runs[run].toFirstFix);
        Press("Зафиксировать время");
        Frames(runs[run].toSecondFix);
        keys.Key(Qt::Key_Space);
        ASSERT_EQ(dlg.m_pendulum.m_nRuns, run + 1);
    }
    TypeInto(kT10Ids[1], "1,94");
    TypeInto(kJIds[5], "0.031");
    ASSERT_TRUE(keys.TabTo("Cохранить результат"));
    AnswerStudentDialogByKeys("Иванов", "Ф-11");
    keys.Key(Qt::Key_Space);

    DravinLab mouse;
    mouse.Type(IDC_MASS, "0,5");
    mouse.Click(IDC_UPDATE);
    for (int run = 0; run < 5; ++run) {
        if (run == 2)
            mouse.Type(IDC_DISTANCE, "0.2");
        mouse.lab.random.Push(runs[run].random);
        for (const int up : runs[run].dragsUp)
            mouse.DragLoadUp(up, std::abs(up) / 6);
        raisedByMouse.push_back(mouse.dlg.m_pendulum.m_fAngle);
        mouse.Click(IDC_START);
        mouse.Frames(runs[run].toFirstFix);
        mouse.Click(IDC_FIX_TIME);
        mouse.Frames(runs[run].toSecondFix);
        mouse.Click(IDC_FIX_TIME);
    }
    mouse.Type(kT10Ids[1], "1,94");
    mouse.Type(kJIds[5], "0.031");
    testing_support::AnswerStudentDialog("Иванов", "Ф-11");
    mouse.Click(IDC_SAVE_RESULTS);

    EXPECT_EQ(raisedByKeys, raisedByMouse);
    const std::string journal = JournalBytes(*this);
    EXPECT_EQ(journal, JournalBytes(mouse));
    EXPECT_EQ(Table(*this), Table(mouse));
    EXPECT_EQ(Buttons(), mouse.Buttons());
    // The keyed procedure did what it says: five rows of its own, the names and the typed results.
    EXPECT_NE(journal.find("\xC8\xE2\xE0\xED\xEE\xE2, \xE3\xF0\xF3\xEF\xEF\xE0 \xD4-11"), std::string::npos) << journal;
    EXPECT_NE(journal.find("N1 | m=0.50 L=0.15"), std::string::npos) << journal;
    EXPECT_NE(journal.find("N3 | m=0.50 L=0.20"), std::string::npos) << journal;
    EXPECT_NE(journal.find("T10=1,94 T20= Tsr= J=\r\nN2"), std::string::npos) << journal;
    EXPECT_NE(journal.find("N5 | m=0.50 L=0.20 r=0.02 t1="), std::string::npos) << journal;
    EXPECT_NE(journal.find("J=0.031\r\n"), std::string::npos) << journal;
    EXPECT_NE(dlg.m_pendulum.m_aT1[4], dlg.m_pendulum.m_aT1[1]) << "the runs differ";
    EXPECT_FALSE(dlg.HasUnsavedResults());
}

TEST_F(DravinKeys, ArrowsMoveTheLoadAsFarAsTheDragLets)
{
    const struct {
        std::vector<Qt::Key> pressed;
        const char* value;
    } cases[] = {
        {{Qt::Key_Down}, "угол наклона 0.0°"},  // a press on the resting load, as a click
        {{Qt::Key_Up}, "угол наклона 2.1°"},
        {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}, "угол наклона 6.2°"},  // not back below 0.3 rad
        {{Qt::Key_PageUp}, "угол наклона 10.3°"},
        {{Qt::Key_End}, "угол наклона 55.7°"},  // one radian at most
        {{Qt::Key_End, Qt::Key_Up, Qt::Key_PageUp}, "угол наклона 55.7°"},
        {{Qt::Key_End, Qt::Key_Home}, "угол наклона 18.6°"},
        {{Qt::Key_End, Qt::Key_PageDown, Qt::Key_Left}, "угол наклона 43.3°"},
    };
    Press("Обновить");
    for (const auto& c : cases) {
        dlg.m_pendulum.SetAngle(static_cast<float>(PendulumModel::kBottom));
        KeysOnTheLoad(c.pressed);
        EXPECT_EQ(Load().value, c.value) << c.value;
        EXPECT_EQ(dlg.m_pendulum.m_rcLoad, PendulumModel::LoadRect(dlg.m_pendulum.m_fAngle));
        EXPECT_EQ(dlg.m_nStage, Stage::ReadyToStart) << c.value;
        EXPECT_EQ(Buttons(), (Names{"Начать"})) << c.value;
    }
}

TEST_F(DravinKeys, ScreenReadersReadTheLoadAndTheHintOfEachStage)
{
    const AccessibleControl calculator{"Калькулятор", QAccessible::Button, true, ""};
    EXPECT_EQ(testing_support::AccessibleChildren(dlg, {QAccessible::Slider, QAccessible::Button}).back(), calculator);
    EXPECT_EQ(Load(), (AccessibleControl{"Груз", QAccessible::Slider, false, "угол наклона 0.0°"})) << "not before Обновить";
    EXPECT_EQ(Hint(), "Задайте значения m, L, r После нажмите \"Обновить\"");
    KeysOnTheLoad({Qt::Key_Up});
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForConstants) << "a key on the load does nothing a drag could not do";

    Press("Обновить");
    EXPECT_EQ(Load(), (AccessibleControl{"Груз", QAccessible::Slider, true, "угол наклона 0.0°"}));
    EXPECT_EQ(Hint(), "Нажмите левой кнопкой мыши на груз и не отпуская установите угол наклона");
    KeysOnTheLoad(std::vector(19, Qt::Key_Up));
    EXPECT_EQ(Load().value, "угол наклона 39.2°");
    EXPECT_EQ(Hint(), "Нажмите \"Начать\" что бы начать опыт. Приготовтесь нажимать \"Фиксировать время\" при 10ти и 20ти колебаниях");

    lab.random.Push({0, 0, 0, 0, 0});
    Press("Начать");
    Frames(40);
    const float swinging = dlg.m_pendulum.m_fAngle;
    const AccessibleControl load = Load();
    EXPECT_EQ(load.name, "Груз");
    EXPECT_FALSE(load.available) << "not while it swings";
    EXPECT_NE(load.value, "угол наклона 39.2°") << "the value follows the swing";
    KeysOnTheLoad({Qt::Key_Up, Qt::Key_End});
    EXPECT_EQ(dlg.m_pendulum.m_fAngle, swinging);
    EXPECT_EQ(dlg.m_nStage, Stage::FixingTimes);

    Press("Зафиксировать время");
    keys.Key(Qt::Key_Space);
    EXPECT_EQ(Load(), (AccessibleControl{"Груз", QAccessible::Slider, true, "угол наклона 0.0°"})) << "hanging down again";
    EXPECT_EQ(Hint(), "Установите угол наклона груза. Для этого нажмите мышью на груз и тяните его до требуемой высоты.");
}

TEST_F(DravinKeys, TheCalculatorStartsFromTheKeyboardInEveryStage)
{
    Press("Калькулятор");
    Press("Обновить");
    KeysOnTheLoad({Qt::Key_End});
    lab.random.Push({0, 0, 0});
    Press("Начать");
    Frames(5);
    Press("Калькулятор");
    keys.Key(Qt::Key_Return);
    keys.Key(Qt::Key_Up);
    EXPECT_EQ(lab.platform.calculatorStarts, 3);
}

TEST_F(DravinKeys, TabGoesInReadingOrder)
{
    for (int id : {IDC_START, IDC_RESTART, IDC_SAVE_RESULTS, IDC_FIX_TIME})
        dlg.GetDlgItem(id).EnableWindow(true);
    dlg.m_nStage = Stage::WaitingForLoad;  // the load works
    ASSERT_TRUE(keys.TabTo("Калькулятор"));
    std::vector<std::string> order;
    for (int i = 0; i < 14; ++i, keys.Tab())
        order.push_back(keys.Focused());
    EXPECT_EQ(order, (std::vector<std::string>{"Калькулятор", "Начать", "Сначала", "Cохранить результат", "Груз",
                                               "Зафиксировать время", "масса m груза", "Расстояние между осями, L",
                                               "радиус r груза", "Обновить", "T10, опыт 1", "T20, опыт 1",
                                               "Tср, опыт 1", "Jo, опыт 1"}));
}

TEST_F(DravinKeys, EnterPressesAButtonAndTheFocusGoesWhereTheHintPoints)
{
    EXPECT_EQ(keys.Focused(), "масса m груза") << "the constants come first, not the load that does not work yet";
    ASSERT_TRUE(keys.TabTo("Обновить"));
    keys.Key(Qt::Key_Return);
    EXPECT_EQ(dlg.m_nStage, Stage::WaitingForLoad) << "Enter pressed Обновить";
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Груз") << "Обновить no longer works; the hint speaks of the load";
    keys.Key(Qt::Key_Up, 3);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Груз");
    lab.random.Push({10, 20, 1, 40, 7});
    ASSERT_TRUE(keys.TabTo("Начать"));
    keys.Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Зафиксировать время");
    EXPECT_EQ(testing_support::AccessibleTable(dlg, "Секундомеры"),
              (std::vector<std::vector<std::string>>{
                  {"", "Время"}, {"10 колебаний", "0 мин. 0 сек."}, {"20 колебаний", "0 мин. 0 сек."}}));
    keys.Key(Qt::Key_Space, 2);
    QCoreApplication::processEvents();
    const auto table = testing_support::AccessibleTable(dlg, "Таблица результатов");
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[1][0], "№ опыта 1");
    EXPECT_EQ(table[1][6], "10");
    EXPECT_EQ(testing_support::AnnouncedRow(dlg).rfind("№ опыта 1: m, кг " + table[1][1] + "; L, м ", 0), 0u);
    EXPECT_EQ(keys.Focused(), "Груз") << "the next run starts at the load";
}

}  // namespace
}  // namespace dravin_testing
