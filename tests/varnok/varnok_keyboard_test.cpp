#include "shell/core/format.h"
#include "tests/support/keyboard.h"
#include "varnok_fixture.h"

#include <array>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace varnok_testing {
namespace {

using testing_support::AccessibleControl;

// The drawn controls in the order of the view's table.
const std::array<std::string, 7> kNames{"Начать", "Продолжить", "Контрольные вопросы", "Сначала",
                                        "Выход",  "Насос",      "Клапан"};

// The target's two draws in each of five experiments: both signs, the least and the
// greatest deviation.
constexpr std::array<std::pair<int, int>, 5> kDraws{{{0, 3}, {99, 24}, {0, 0}, {99, 11}, {0, 24}}};

// What five experiments leave: the final table as the model keeps it and as the screen
// shows it with the dynamic table.
struct Results {
    std::array<int, 6> number;
    std::array<float, 6> h, h1, cp, cv, gamma;
    int handY;
    QImage finalTable, dynamicTable;
    bool operator==(const Results&) const = default;
};

struct VarnokKeys : VarnokTest {
    VarnokKeys() { keys.Activate(); }

    // Tabs to the control of this name and presses it.
    void Press(std::string_view name, Qt::Key key = Qt::Key_Space)
    {
        ASSERT_TRUE(keys.TabTo(name)) << name;
        keys.Key(key);
    }

    Results Recorded()
    {
        const QImage screen = Screen();
        const auto part = [&screen](const QRect& area) {
            return screen.copy(QRect(area.topLeft() * screen.devicePixelRatio(), area.size() * screen.devicePixelRatio()));
        };
        return {a().m_aNumber, a().m_aH,     a().m_aH1,   a().m_aCp,
                a().m_aCv,     a().m_aGamma, a().m_nHandY, part(QRect(100, 265, 531, 256)),
                part(QRect(380, 105, 249, 153))};
    }

    std::vector<AccessibleControl> Controls() const
    {
        return testing_support::AccessibleChildren(view, {QAccessible::Button});
    }
    std::string Hint()
    {
        view.UpdateWindow();
        return testing_support::AccessibleHint(view);
    }

    testing_support::KeyboardDriver keys{view};
};

TEST_F(VarnokKeys, FiveExperimentsByKeysRecordWhatTheMouseRecords)
{
    Press("Начать", Qt::Key_Return);
    for (std::size_t n = 0; n < kDraws.size(); ++n) {
        DoExperiment(kDraws[n].first, kDraws[n].second, [this](varnok::Control c) { Press(varnok::ControlName(c)); });
        if (n + 1 < kDraws.size())
            Press("Продолжить");
    }
    const Results keyed = Recorded();
    EXPECT_EQ(keyed.number, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(keyed.handY, 330);
    EXPECT_EQ(Hint(), "Лабораторная работа завершена. Внимательно изучите данные в таблице. Для повторения "
                      "лабораторной работы нажмите кнопку \"Сначала\". Для выхода из программы нажмите кнопку "
                      "\"Выход\".");

    lab.platform.answers = {true};
    ClickAt(Button::Restart);
    ClickAt(Button::Start);
    for (std::size_t n = 0; n < kDraws.size(); ++n) {
        DoExperiment(kDraws[n].first, kDraws[n].second);
        if (n + 1 < kDraws.size())
            ClickAt(Button::Continue);
    }
    EXPECT_TRUE(Recorded() == keyed);
    EXPECT_EQ(lab.random.Remaining(), 0u);
}

TEST_F(VarnokKeys, ScreenReadersSeeEachControlAvailableWhileAClickOnItActs)
{
    const auto buttons = [](std::array<bool, 7> available) {
        std::vector<AccessibleControl> controls;
        for (std::size_t i = 0; i < kNames.size(); ++i)
            controls.push_back({kNames[i], QAccessible::Button, available[i], ""});
        return controls;
    };
    EXPECT_EQ(Controls(), buttons({true, false, true, true, true, false, false}));
    EXPECT_EQ(Hint(), "");
    MoveTo(Centre(Button::Start));
    EXPECT_EQ(Hint(), "Начать Нажмите на эту кнопку для начала эксперимента.") << "the explanation on the screen";

    Press("Начать");
    EXPECT_EQ(Controls(), buttons({false, false, true, true, true, true, false}));
    EXPECT_EQ(Hint(), "Активируйте насос, щелкнув на нём левой кнопкой мыши.");

    Press("Насос");
    Run(200ms);
    EXPECT_EQ(Controls(), buttons({false, false, false, true, true, false, false})) << "pumping";
    EXPECT_EQ(Hint(), "Подождите пока насос закончит накачивать воздух в балон.");

    ASSERT_TRUE(RunUntil([&] { return !a().m_bRunning; }));
    EXPECT_EQ(Controls(), buttons({false, false, true, true, true, false, true})) << "waiting for the valve";
    EXPECT_EQ(Hint(), "Нажмите на кнопку клапана (на крышке балона синим цветом), щелкнув на ней левой кнопкой мыши.");
}

TEST_F(VarnokKeys, AKeyOnAControlItsStageIgnoresChangesNothing)
{
    const auto state = [this] {
        const varnok::Apparatus& m = a();
        return std::tuple(m.m_bStarted, m.m_bRunning, m.m_bPumping, m.m_nPistonY, m.m_bValvePressed, m.m_nValveY,
                          m.m_bFinished, m.m_nDone, m.m_nHandY);
    };
    const auto pressChangesNothing = [&](std::string_view name) {
        ASSERT_TRUE(keys.TabTo(name)) << name;
        const auto before = state();
        const QImage screen = Screen();
        keys.Key(Qt::Key_Space);
        EXPECT_EQ(state(), before) << name;
        EXPECT_TRUE(Screen() == screen) << name;
    };
    for (const char* name : {"Продолжить", "Насос", "Клапан"})
        pressChangesNothing(name);
    Press("Начать");
    for (const char* name : {"Начать", "Продолжить", "Клапан"})
        pressChangesNothing(name);
    Press("Насос");
    Run(200ms);
    for (const char* name : {"Начать", "Продолжить", "Насос", "Клапан"})
        pressChangesNothing(name);
    EXPECT_FALSE(WithQuestions([&] { Press("Контрольные вопросы"); })) << "not while the pump works";
    ASSERT_TRUE(RunUntil([&] { return !a().m_bRunning; }));
    for (const char* name : {"Начать", "Продолжить", "Насос"})
        pressChangesNothing(name);
}

TEST_F(VarnokKeys, TheQuestionsOpenAndCloseByKeys)
{
    bool closedByKey = false;
    ASSERT_TRUE(WithQuestions([&] { Press("Контрольные вопросы", Qt::Key_Return); },
                              [&] {
                                  const testing_support::KeyboardDriver dialogKeys(view.m_questions);
                                  ASSERT_TRUE(dialogKeys.TabTo("OK"));
                                  dialogKeys.Key(Qt::Key_Space);
                                  closedByKey = !WidgetOf(view.m_questions)->isVisible();
                              }));
    EXPECT_TRUE(closedByKey);
}

TEST_F(VarnokKeys, TheTablesAndTheQuestionsAreReadAndAFinishedExperimentIsAnnounced)
{
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Начать") << "the first focus is what the hint asks for";
    EXPECT_EQ(testing_support::AccessibleTable(view, "Динамические данные"),
              (std::vector<std::vector<std::string>>{{"", "мм.вод.ст."}, {"h", "0"}, {"h₁", "0"}}));
    Press("Начать");
    DoExperiment(kDraws[0].first, kDraws[0].second, [this](varnok::Control c) { Press(varnok::ControlName(c)); });
    QCoreApplication::processEvents();
    const auto results = testing_support::AccessibleTable(view, "Итоговые данные");
    ASSERT_EQ(results.size(), 6u);
    EXPECT_EQ(results[0][1], "h, мм.вод.ст.");
    EXPECT_EQ(results[1], (std::vector<std::string>{"№ Эксп-та 1", "600", shell::Printf("%.0f", a().m_aH1[1] * 1000),
                                                    "", "", ""}));
    EXPECT_EQ(results[2][1], "") << "no second experiment yet";
    EXPECT_EQ(testing_support::AnnouncedRow(view), "№ Эксп-та 1: h, мм.вод.ст. 600; h₁, мм.вод.ст. " + results[1][2]);
    EXPECT_EQ(keys.Focused(), "Продолжить");

    std::vector<std::vector<std::string>> questions;
    ASSERT_TRUE(WithQuestions([&] { Press("Контрольные вопросы"); },
                              [&] {
                                  questions = testing_support::AccessibleTable(view.m_questions, "Контрольные вопросы");
                                  view.m_questions.EndDialog(shell::IDOK);
                              }));
    ASSERT_EQ(questions.size(), 13u);
    EXPECT_EQ(questions[1], (std::vector<std::string>{"1", "Сформулируйте определение теплоёмкости."}));
    EXPECT_EQ(questions[3], (std::vector<std::string>{"3", "Сформулируйте первое начало термодинамики и напишите его в "
                                                           "применении к изопроцессам."}));
    EXPECT_EQ(questions[12], (std::vector<std::string>{"12", "Приведите вывод рабочей формулы."}));
}

}  // namespace
}  // namespace varnok_testing
