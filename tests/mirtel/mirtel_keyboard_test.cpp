#include "mirtel_fixture.h"
#include "tests/support/keyboard.h"

namespace mirtel_testing {
namespace {

struct MirtelKeys : MirtelTest {
    MirtelKeys() { keys.Activate(); }

    // Tabs to the control of this name and presses Space on it.
    void Press(std::string_view name)
    {
        ASSERT_TRUE(keys.TabTo(name)) << name;
        keys.Key(Qt::Key_Space);
    }

    // The hint a screen reader reads once the window has painted.
    std::string Hint()
    {
        dlg.UpdateWindow();
        return testing_support::AccessibleHint(dlg);
    }

    testing_support::KeyboardDriver keys{dlg};
};

TEST_F(MirtelKeys, ARunDoneByKeysAloneRecordsWhatTheMouseRecords)
{
    ASSERT_TRUE(keys.TabTo("масса груза m ="));
    keys.Key(Qt::Key_A, 1, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "0.5");
    Press("Обновить");
    EXPECT_EQ(dlg.m_nStage, 1);
    EXPECT_EQ(Hint(), "Нажмите \"Подготовить\" для подготовки установки для следующего опыта.");

    Press("Подготовить");
    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.m_bWinding; }));
    Press("Старт");
    EXPECT_EQ(Hint(), "Следите за протеканием опыта.");
    ASSERT_TRUE(RunUntil([this] { return !dlg.m_model.Moving(); }));
    const std::string keyed[] = {Shown(IDC_MASS), Shown(kRIds[1]), Shown(kTIds[1])};

    Click(IDC_RESTART);
    Type(IDC_MASS, "0.5");
    Click(IDC_UPDATE);
    DoRun();
    EXPECT_EQ(keyed[0], "0.5");
    EXPECT_EQ(keyed[1], Shown(kRIds[2]));
    EXPECT_EQ(keyed[2], Shown(kTIds[2]));
}

TEST_F(MirtelKeys, TheCalculatorIsAButtonOnTheKeyboard)
{
    EXPECT_EQ(testing_support::AccessibleChildren(dlg, {QAccessible::Button}).back(),
              (testing_support::AccessibleControl{"Калькулятор", QAccessible::Button, true, ""}));
    Press("Калькулятор");
    keys.Key(Qt::Key_Return);
    EXPECT_EQ(lab.platform.calculatorStarts, 2);
}

}  // namespace
}  // namespace mirtel_testing

namespace mirtel_testing {
namespace {

TEST_F(MirtelKeys, TheFocusFollowsTheProcedureAndTabReadsTheButtonsBeforeTheTable)
{
    EXPECT_EQ(keys.Focused(), "масса груза m =") << "the first thing the hint asks for";
    for (int id : {IDC_START, IDC_PREPARE, IDC_RESTART})
        dlg.GetDlgItem(id).EnableWindow(true);
    std::vector<std::string> order;
    for (int i = 0; i < 9; ++i, keys.Tab())
        order.push_back(keys.Focused());
    EXPECT_EQ(order, (std::vector<std::string>{"масса груза m =", "Радиус шкива", "Обновить", "Калькулятор", "Старт",
                                               "Подготовить", "Сначала", "n1, опыт 1", "n2, опыт 1"}));
    for (int id : {IDC_START, IDC_PREPARE, IDC_RESTART})
        dlg.GetDlgItem(id).EnableWindow(false);

    Press("Обновить");
    ASSERT_TRUE(keys.TabTo("Подготовить"));
    keys.Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Старт") << "never Сначала, where a second key would reset the lab";
}

}  // namespace
}  // namespace mirtel_testing
