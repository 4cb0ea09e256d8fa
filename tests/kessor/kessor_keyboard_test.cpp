#include "kessor_fixture.h"
#include "shell/core/format.h"
#include "tests/support/keyboard.h"
#include "tests/support/step_repaints.h"

#include <array>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kessor_testing {
namespace {

using testing_support::AccessibleControl;

// A keyed control's keys: each key, so many times.
using Keys = std::vector<std::pair<Qt::Key, int>>;

struct KessorKeys : KessorTest {
    KessorKeys() { keys.Activate(); }

    // Tabs to the control of this name and gives it keys.
    void Give(std::string_view name, const Keys& given)
    {
        ASSERT_TRUE(keys.TabTo(name)) << name;
        for (const auto& [key, times] : given)
            keys.Key(key, times);
    }
    void Press(std::string_view name) { Give(name, {{Qt::Key_Space, 1}}); }

    // Presses Выбор удара and answers the dialog by its keys, where the focus starts on the
    // elastic impact: Down to the inelastic one, Enter for OK, Tab twice and Space for Cancel.
    void ChooseByKeys(Answer answer)
    {
        ASSERT_TRUE(keys.TabTo("Выбор удара"));
        QTimer::singleShot(0, [answer] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << "the choice of impact is open";
            // The dialog takes the focus once it is shown; closed by its close box if not.
            if (!QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); })) {
                ADD_FAILURE() << "the choice of impact has no focus";
                dialog->close();
                return;
            }
            const auto key = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
            if (answer == Answer::Inelastic)
                key(Qt::Key_Down);
            if (answer == Answer::Cancel) {
                key(Qt::Key_Tab);
                key(Qt::Key_Tab);
                key(Qt::Key_Space);
            } else {
                key(Qt::Key_Return);
            }
        });
        keys.Key(Qt::Key_Space);
    }

    std::vector<AccessibleControl> Drawn() const
    {
        return testing_support::AccessibleChildren(view, {QAccessible::Button, QAccessible::Slider});
    }
    std::string Value(std::string_view name) const
    {
        for (const AccessibleControl& control : Drawn())
            if (control.name == name)
                return control.value;
        return "no " + std::string(name);
    }
    // The drawn controls a screen reader reads as available now.
    Names Available() const
    {
        Names available;
        for (const AccessibleControl& control : Drawn())
            if (control.available)
                available.insert(control.name);
        return available;
    }
    // The hint a screen reader reads once the view has painted.
    std::string Hint()
    {
        view.UpdateWindow();
        return testing_support::AccessibleHint(view);
    }

    testing_support::KeyboardDriver keys{view};
};

// One run of the procedure: φ1 moved by so many steps of the electromagnet (up: larger),
// the masses to set, the run's deviations in hundredths.
struct LabRun {
    int phi1Steps, mass1, mass2, e1, e2;
};

// Both signs of m1 − m2 and equal masses, φ1 at both its ends, the heaviest ball; the
// electromagnet is driven against its lower limit but never past the upper one, where a
// drag to the left lowers it again.
constexpr LabRun kRuns[] = {
    {1, 20, 20, 0, 0}, {4, 120, 60, 5, 3}, {-11, 80, 400, 19, 0}, {5, 400, 126, 7, 11}, {3, 250, 250, 2, 2},
};

// What a series leaves: the table as the model holds it and as it is drawn.
struct Series {
    std::array<float, 5> phi1, phi1After, phi2After;
    std::array<int, 5> mass1, mass2;
    QImage table;
};

Series SeriesOf(KessorStand& stand)
{
    const kessor::CollisionModel& a = stand.view.m_apparatus;
    return {a.m_aPhi1, a.m_aPhi1After, a.m_aPhi2After, a.m_aMass1, a.m_aMass2, stand.Screen().copy(320, 255, 461, 266)};
}

// The keys that set a mass: End for 400 g, otherwise Home, then Page Up by 20 g and Right by 2 g.
Keys MassKeys(int grams)
{
    if (grams == 400)
        return {{Qt::Key_End, 1}};
    return {{Qt::Key_Home, 1}, {Qt::Key_PageUp, (grams - 20) / 20}, {Qt::Key_Right, grams % 20 / 2}};
}

TEST_F(KessorKeys, BothSeriesDoneByKeysAloneEqualTheSameDoneWithTheMouse)
{
    std::vector<Series> keyed;
    for (const Answer impact : {Answer::Elastic, Answer::Inelastic}) {
        lab.platform.answers = {true};
        ChooseByKeys(impact);
        for (const LabRun& run : kRuns) {
            Give("Электромагнит", {{run.phi1Steps > 0 ? Qt::Key_Up : Qt::Key_Down, std::abs(run.phi1Steps)}});
            Give("Правый шар, m1", MassKeys(run.mass1));
            Give("Левый шар, m2", MassKeys(run.mass2));
            lab.random.Push({run.e1, run.e2});
            Press("Подготовить");
            Press("Пуск");
            SwingToTheEnd();
        }
        keyed.push_back(SeriesOf(*this));
    }
    EXPECT_EQ(keyed[0].mass2[2], 400);
    EXPECT_EQ(shell::Printf("%.1f %.1f", keyed[0].phi1[1], keyed[0].phi1[2]), "10.4 5.3");

    KessorStand mouse;
    std::vector<Series> moused;
    for (const Answer impact : {Answer::Elastic, Answer::Inelastic}) {
        mouse.lab.platform.answers = {true};
        mouse.Choose(impact);
        for (const LabRun& run : kRuns) {
            // One pixel sideways per event, to the right for a larger φ1.
            mouse.GrabMagnet();
            mouse.Move(mouse.magnetAt);
            for (int step = 1; step <= std::abs(run.phi1Steps); ++step)
                mouse.Move(mouse.magnetAt + QPoint(run.phi1Steps > 0 ? step : -step, 0));
            mouse.Release(mouse.magnetAt);
            const CKessorView& v = mouse.view;
            mouse.DragBy(QPoint(v.m_rcThumb1.left + 7, 160), (run.mass1 - v.m_apparatus.m_nMass1) / 2);
            mouse.DragBy(QPoint(v.m_rcThumb2.left + 7, 218), (run.mass2 - v.m_apparatus.m_nMass2) / 2);
            mouse.DoRun(run.e1, run.e2);
        }
        moused.push_back(SeriesOf(mouse));
    }
    for (std::size_t series = 0; series < 2; ++series) {
        const char* impact = series == 0 ? "elastic" : "inelastic";
        EXPECT_EQ(keyed[series].phi1, moused[series].phi1) << impact;
        EXPECT_EQ(keyed[series].phi1After, moused[series].phi1After) << impact;
        EXPECT_EQ(keyed[series].phi2After, moused[series].phi2After) << impact;
        EXPECT_EQ(keyed[series].mass1, moused[series].mass1) << impact;
        EXPECT_EQ(keyed[series].mass2, moused[series].mass2) << impact;
        EXPECT_TRUE(keyed[series].table == moused[series].table) << impact << ": the table as drawn";
    }
}

TEST_F(KessorKeys, AScreenReaderNamesEveryDrawnControlWithItsStateAndValue)
{
    using enum QAccessible::Role;
    EXPECT_EQ(Drawn(), (std::vector<AccessibleControl>{
                           {"Пуск", Button, false, ""},
                           {"Подготовить", Button, false, ""},
                           {"Выбор удара", Button, true, ""},
                           {"Выход", Button, true, ""},
                           {"Калькулятор", Button, true, ""},
                           {"Электромагнит", Slider, false, "φ1 = 9.0°"},
                           {"Правый шар, m1", Slider, false, "m1 = 20 гр."},
                           {"Левый шар, m2", Slider, false, "m2 = 20 гр."},
                       }));

    ChooseByKeys(Answer::Inelastic);
    Give("Электромагнит", {{Qt::Key_Up, 1}});
    Give("Правый шар, m1", {{Qt::Key_PageUp, 5}});
    Give("Левый шар, m2", {{Qt::Key_End, 1}});
    EXPECT_EQ(Drawn(), (std::vector<AccessibleControl>{
                           {"Пуск", Button, false, ""},
                           {"Подготовить", Button, true, ""},
                           {"Выбор удара", Button, false, ""},
                           {"Выход", Button, true, ""},
                           {"Калькулятор", Button, true, ""},
                           {"Электромагнит", Slider, true, "φ1 = 9.5°"},
                           {"Правый шар, m1", Slider, true, "m1 = 120 гр."},
                           {"Левый шар, m2", Slider, true, "m2 = 400 гр."},
                       }));
}

TEST_F(KessorKeys, EachControlIsAvailableExactlyWhenItsStageLetsTheMouseAct)
{
    EXPECT_EQ(Available(), (Names{"Выбор удара", "Выход", "Калькулятор"})) << "first stage";
    // Keys on what the stage holds do nothing, as clicks and drags there do nothing.
    Press("Пуск");
    Press("Подготовить");
    Give("Электромагнит", {{Qt::Key_Up, 1}});
    Give("Правый шар, m1", {{Qt::Key_End, 1}});
    EXPECT_EQ(Controls(), (Names{"Выбор удара"}));
    EXPECT_EQ(Value("Электромагнит"), "φ1 = 9.0°");
    EXPECT_EQ(Value("Правый шар, m1"), "m1 = 20 гр.");
    EXPECT_EQ(view.m_nThumb1X, 545);
    Press("Калькулятор");
    EXPECT_EQ(lab.platform.calculatorStarts, 1);
    ChooseByKeys(Answer::Cancel);
    EXPECT_EQ(Controls(), (Names{"Выбор удара"})) << "Cancel by keys leaves the first stage";

    ChooseByKeys(Answer::Elastic);
    EXPECT_EQ(Available(),
              (Names{"Подготовить", "Выход", "Калькулятор", "Электромагнит", "Правый шар, m1", "Левый шар, m2"}))
        << "setup";
    lab.random.Push({0, 0});
    Press("Пуск");
    EXPECT_FALSE(view.m_apparatus.m_bRunning) << "Пуск waits for Подготовить";
    Press("Подготовить");
    EXPECT_EQ(Available(), (Names{"Пуск", "Выход", "Калькулятор"})) << "ready";
    Give("Правый шар, m1", {{Qt::Key_End, 1}});
    EXPECT_EQ(Value("Правый шар, m1"), "m1 = 20 гр.") << "locked while ready";
    Press("Пуск");
    EXPECT_EQ(Available(), (Names{"Выход", "Калькулятор", "Электромагнит", "Правый шар, m1", "Левый шар, m2"}))
        << "swinging";
    SwingToTheEnd();
    for (int run = 1; run < 5; ++run) {
        lab.random.Push({0, 0});
        Press("Подготовить");
        Press("Пуск");
        SwingToTheEnd();
    }
    EXPECT_EQ(Available(),
              (Names{"Выбор удара", "Выход", "Калькулятор", "Электромагнит", "Правый шар, m1", "Левый шар, m2"}))
        << "after five runs";
}

TEST_F(KessorKeys, TheFocusFollowsTheStagesAndTheTableIsReadAndAnnouncedOnceARunEnds)
{
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Выбор удара") << "not the Пуск that does not work yet";
    ChooseByKeys(Answer::Elastic);
    keys.Activate();  // the window manager gives the window back its activation
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Подготовить");
    lab.random.Push({0, 0});
    keys.Key(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys.Focused(), "Пуск");
    keys.Key(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::AnnouncedRow(view), "") << "the row is measured while the balls swing";
    SwingToTheEnd();
    QCoreApplication::processEvents();
    const auto table = testing_support::AccessibleTable(view, "Абсолютно упругий удар");
    ASSERT_EQ(table.size(), 6u);
    EXPECT_EQ(table[0], (std::vector<std::string>{"", "φ1, град", "φ′1, град", "φ′2, град", "m1, гр.", "m2, гр."}));
    const kessor::CollisionModel& a = view.m_apparatus;
    EXPECT_EQ(table[1], (std::vector<std::string>{"№ 1", shell::Printf("%.1f", a.m_aPhi1[0]),
                                                  shell::Printf("%.2f", a.m_aPhi1After[0]),
                                                  shell::Printf("%.2f", a.m_aPhi2After[0]), "20", "20"}));
    EXPECT_EQ(testing_support::AnnouncedRow(view).rfind("№ 1: φ1, град " + table[1][1] + "; φ′1, град ", 0), 0u);
    EXPECT_EQ(testing_support::AccessibleTable(view, "Абсолютно неупругий удар")[1],
              (std::vector<std::string>{"№ 1", "", "", "", ""}))
        << "the table not shown is empty";
    EXPECT_EQ(keys.Focused(), "Подготовить") << "the next run";
}

TEST_F(KessorKeys, TheSlidersHaveTheirValuesAndTravel)
{
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(testing_support::WidgetOf(view));
    const auto travel = [top](const char* name) {
        for (int i = 0; i < top->childCount(); ++i)
            if (QAccessibleValueInterface* value = top->child(i)->valueInterface();
                value != nullptr && top->child(i)->text(QAccessible::Name) == name)
                return std::vector<double>{value->currentValue().toDouble(), value->minimumValue().toDouble(),
                                           value->maximumValue().toDouble(), value->minimumStepSize().toDouble()};
        return std::vector<double>{};
    };
    EXPECT_EQ(travel("Правый шар, m1"), (std::vector<double>{20, 20, 400, 2}));
    const std::vector<double> magnet = travel("Электромагнит");
    ASSERT_EQ(magnet.size(), 4u);
    EXPECT_NEAR(magnet[0], 9.0, 1e-5);
    EXPECT_NEAR(magnet[1], 5.32, 1e-5);
    EXPECT_NEAR(magnet[2], 10.38, 1e-5);
    EXPECT_NEAR(magnet[3], 0.1, 1e-9) << "read to the tenth of a degree its reading shows, not to a step's 0.46°";
}

TEST_F(KessorKeys, KeysStepTheSlidersAndTheElectromagnetWithinTheirLimitsAndRepaintWhatTheyMove)
{
    ChooseByKeys(Answer::Elastic);
    struct Case {
        std::string_view control;
        Keys given;
        std::string_view value;
    };
    const Case cases[] = {
        {"Правый шар, m1", {{Qt::Key_Home, 1}, {Qt::Key_Left, 1}, {Qt::Key_PageDown, 1}}, "m1 = 20 гр."},
        {"Правый шар, m1", {{Qt::Key_Home, 1}, {Qt::Key_Up, 2}, {Qt::Key_Down, 1}}, "m1 = 22 гр."},
        {"Правый шар, m1", {{Qt::Key_End, 1}, {Qt::Key_Right, 1}, {Qt::Key_PageUp, 1}}, "m1 = 400 гр."},
        {"Правый шар, m1", {{Qt::Key_End, 1}, {Qt::Key_Left, 1}, {Qt::Key_PageDown, 1}}, "m1 = 378 гр."},
        // A large step that would cross an end is dropped whole, as a drag past it is.
        {"Правый шар, m1", {{Qt::Key_End, 1}, {Qt::Key_Down, 5}, {Qt::Key_PageUp, 1}}, "m1 = 390 гр."},
        {"Левый шар, m2", {{Qt::Key_Home, 1}, {Qt::Key_Right, 5}, {Qt::Key_PageDown, 1}}, "m2 = 30 гр."},
        {"Левый шар, m2", {{Qt::Key_End, 1}, {Qt::Key_Return, 1}, {Qt::Key_Home, 1}}, "m2 = 20 гр."},
        // Twelve angles from 5.3 to 10.4; a key at an end stays there.
        {"Электромагнит", {{Qt::Key_Down, 12}}, "φ1 = 5.3°"},
        {"Электромагнит", {{Qt::Key_Down, 12}, {Qt::Key_Right, 1}}, "φ1 = 5.8°"},
        {"Электромагнит", {{Qt::Key_Up, 12}}, "φ1 = 10.4°"},
        {"Электромагнит", {{Qt::Key_Up, 12}, {Qt::Key_Left, 3}}, "φ1 = 9.0°"},
        // Only the arrows move it.
        {"Электромагнит", {{Qt::Key_PageDown, 1}, {Qt::Key_Home, 1}, {Qt::Key_Space, 1}}, "φ1 = 9.0°"},
    };
    for (const Case& c : cases) {
        testing_support::StepRepaints repaints;
        testing_support::RecordRepaints(view, CKessorView::kLayout, repaints, [&] { Give(c.control, c.given); });
        EXPECT_EQ(repaints.uncovered, 0) << c.control << ": every pixel the keys change is repainted";
        EXPECT_EQ(Value(c.control), c.value) << c.control;
        const kessor::CollisionModel& a = view.m_apparatus;
        EXPECT_EQ(view.m_nThumb1X, 545 + (a.m_nMass1 - 20) / 2) << "thumbs stand at their masses";
        EXPECT_EQ(view.m_nThumb2X, 545 + (a.m_nMass2 - 20) / 2);
        EXPECT_EQ(view.m_rcThumb2.left, view.m_nThumb2X);
    }
    EXPECT_EQ(view.m_apparatus.m_nRadius1, 11) << "the ball has the mass the keys set";
}

TEST_F(KessorKeys, TheHintIsReadAsTheViewShowsIt)
{
    EXPECT_EQ(Hint(), "Проверка закона сохранения импульса. Щелкните левой кнопкой мыши на кнопке <Выбор удара> и "
                      "выберите вид удара : абсолютно упругий или абсолютно неупругий удар .");
    ChooseByKeys(Answer::Elastic);
    EXPECT_EQ(Hint(), "Установите начальное значение угла φ1 ( 5 --- 10 ) град., и значения масс шаров. Для этого "
                      "щелкните левой кнопкой мыши на эл.магните , и , удерживая её, перетащите эл.магнит на новый "
                      "угол, после чего отпустите кнопку мыши. Перетаскиванием ползунков установите необходимые "
                      "массы в поле 'Характеристики шаров'.");
    Move(kPrepare);
    EXPECT_EQ(Hint(), "Щелчком левой кнопки мыши на кнопке <Подготовить> отклоните правый шар на угол φ1 .");
    lab.random.Push({0, 0});
    Press("Подготовить");
    EXPECT_EQ(Hint(), "Щелчком левой кнопки мыши на кнопке <Пуск> приведите шары в движение.");
    Press("Пуск");
    EXPECT_EQ(Hint(), "") << "no hint during the swing";
}

struct KessorKeysExit : KessorKeys {
    KessorKeysExit() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(KessorKeysExit, ExitByKeysEndsTheProgramAtOnce)
{
    EXPECT_EXIT(Press("Выход"), ::testing::ExitedWithCode(1), "") << "first stage";
    ChooseByKeys(Answer::Elastic);
    lab.random.Push({0, 0});
    Press("Подготовить");
    Press("Пуск");
    EXPECT_EXIT(Give("Выход", {{Qt::Key_Return, 1}}), ::testing::ExitedWithCode(1), "") << "during the swing";
}

}  // namespace
}  // namespace kessor_testing
