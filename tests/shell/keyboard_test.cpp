#include "shell/dialog.h"
#include "shell/qt/focus_frame.h"
#include "shell/view.h"
#include "tests/support/keyboard.h"
#include "tests/support/lab_fixture.h"

#include <QPainter>
#include <gtest/gtest.h>

#include <utility>

using namespace std::chrono_literals;
using testing_support::AccessibleControl;
using testing_support::KeyboardDriver;
using testing_support::ScreenOf;
using testing_support::WidgetOf;

namespace {

constexpr int kRealButton = 10, kDrawnButton = 1, kDrawnSlider = 2;
const QColor kFocusColour(0, 84, 180);
const QColor kGrey(200, 200, 200);

// A picture with a drawn button at the top left, a real button to its right and lower down,
// and a drawn slider under both. The slider's thumb moves by keys; the button is available
// while `buttonWorks`.
template <typename Base>
class Sketch final : public Base {
public:
    template <typename... Args>
    explicit Sketch(Args&&... args) : Base(std::forward<Args>(args)...)
    {
    }

    std::vector<std::pair<int, shell::ControlKey>> keys;
    int thumb = 20;
    bool buttonWorks = true;

    std::vector<shell::DrawnControl> DrawnControls() const override
    {
        return {{kDrawnButton, {10, 10, 60, 30}, shell::ControlRole::Button, "Пуск", buttonWorks, ""},
                {kDrawnSlider, {thumb, 120, thumb + 10, 140}, shell::ControlRole::Slider, "Масса", true,
                 "m = " + std::to_string(thumb) + " г", double(thumb), 20, 200, 20}};
    }
    std::string hint;
    std::string HintText() const override { return hint; }
    // A table of two rows, the second of which shows a value once `recorded`, and is still
    // being measured while `measuring`.
    bool recorded = false;
    bool measuring = false;
    std::vector<shell::DrawnTable> DrawnTables() const override
    {
        return {{.name = "Опыты",
                 .area = {10, 150, 200, 190},
                 .columns = {"t, с", "n"},
                 .rowHeading = "опыт",
                 .rows = {"1", "2"},
                 .cells = {{"1.5", "10"}, {recorded ? "2.5" : "", ""}},
                 .recordedRows = measuring ? 1u : 2u}};
    }
    std::optional<shell::ControlRef> stage;
    std::optional<shell::ControlRef> StageControl() const override { return stage; }

protected:
    void OnControlKey(int id, shell::ControlKey key) override
    {
        keys.emplace_back(id, key);
        if (id == kDrawnSlider && key == shell::ControlKey::Increase) {
            thumb += 20;
            this->InvalidateRect();
        }
    }
    void OnPaint(shell::Canvas& surface) override
    {
        surface.SelectBrush(shell::SolidBrush(shell::Rgb(200, 200, 200)));
        surface.PatBlt(0, 0, 300, 200);
    }
};

using SketchDialog = Sketch<shell::Dialog>;
using SketchView = Sketch<shell::View>;

shell::DialogResource Template()
{
    return {.caption = "Клавиши",
            .cx = 200,
            .cy = 120,
            .controls = {{kRealButton, shell::ControlKind::PushButton, "Выход", 100, 30, 40, 14}}};
}

struct KeyboardTest : ::testing::Test {
    KeyboardTest()
    {
        dialog.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dialog)));
        keyboard.Activate();
    }

    QColor At(int x, int y) const { return ScreenOf(dialog).pixelColor(x, y); }

    testing_support::TestServices lab;
    SketchDialog dialog{Template(), lab.services};
    KeyboardDriver keyboard{dialog};
};

TEST_F(KeyboardTest, TabGoesOverRealAndDrawnControlsInReadingOrder)
{
    ASSERT_TRUE(keyboard.TabTo("Пуск"));
    std::vector<std::string> forward;
    for (int i = 0; i < 3; ++i, keyboard.Tab())
        forward.push_back(keyboard.Focused());
    EXPECT_EQ(forward, (std::vector<std::string>{"Пуск", "Выход", "Масса"}));
    EXPECT_EQ(keyboard.Focused(), "Пуск") << "the round begins again";
    keyboard.BackTab();
    EXPECT_EQ(keyboard.Focused(), "Масса");
}

TEST_F(KeyboardTest, KeysReachTheFocusedControlByTheirMeaning)
{
    ASSERT_TRUE(keyboard.TabTo("Масса"));
    const std::pair<Qt::Key, shell::ControlKey> cases[] = {
        {Qt::Key_Return, shell::ControlKey::Press},         {Qt::Key_Space, shell::ControlKey::Press},
        {Qt::Key_Right, shell::ControlKey::Increase},       {Qt::Key_Up, shell::ControlKey::Increase},
        {Qt::Key_Left, shell::ControlKey::Decrease},        {Qt::Key_Down, shell::ControlKey::Decrease},
        {Qt::Key_PageUp, shell::ControlKey::IncreaseMore},  {Qt::Key_PageDown, shell::ControlKey::DecreaseMore},
        {Qt::Key_Home, shell::ControlKey::ToMinimum},       {Qt::Key_End, shell::ControlKey::ToMaximum},
    };
    for (const auto& [key, meaning] : cases) {
        dialog.keys.clear();
        keyboard.Key(key);
        EXPECT_EQ(dialog.keys, (std::vector<std::pair<int, shell::ControlKey>>{{kDrawnSlider, meaning}})) << key;
    }
    dialog.keys.clear();
    keyboard.Key(Qt::Key_Escape);
    keyboard.Key(Qt::Key_A);
    EXPECT_TRUE(dialog.keys.empty()) << "other keys go on to the dialog";
}

TEST_F(KeyboardTest, KeysStandForTheMouseAndAreDroppedWithIt)
{
    ASSERT_TRUE(keyboard.TabTo("Пуск"));
    for (const unsigned ignored : {unsigned{shell::kDropMouse}, unsigned{shell::kDropCommands}}) {
        dialog.RunSequence(shell::Sequence().Pause(1000ms), ignored);
        keyboard.Key(Qt::Key_Space);
        dialog.StopSequence();
    }
    EXPECT_TRUE(dialog.keys.empty());
    dialog.RunSequence(shell::Sequence().Pause(1000ms), shell::kDropTimers);
    keyboard.Key(Qt::Key_Space);
    EXPECT_EQ(dialog.keys.size(), 1u);
}

TEST_F(KeyboardTest, TheFrameShowsAfterTabFollowsItsControlAndGoesWithTheMouse)
{
    EXPECT_EQ(At(11, 7), kGrey);
    ASSERT_TRUE(keyboard.TabTo("Масса"));
    keyboard.Tab(3);  // round to the slider by Tab, however the focus came there first
    ASSERT_EQ(keyboard.Focused(), "Масса");
    EXPECT_EQ(At(25, 117), kFocusColour) << "above the thumb at x 20";
    EXPECT_EQ(At(7, 7), kGrey) << "the button has no frame";

    keyboard.Key(Qt::Key_Right);
    EXPECT_EQ(At(45, 117), kFocusColour) << "the frame went with the thumb";
    EXPECT_EQ(At(17, 130), kGrey) << "and left nothing behind";

    QTest::mouseMove(WidgetOf(dialog), QPoint(150, 150));
    EXPECT_EQ(At(45, 117), kGrey) << "no frame while the mouse is in use";
    keyboard.Key(Qt::Key_Right);
    EXPECT_EQ(At(65, 117), kGrey) << "not even after a key";
    keyboard.BackTab();
    keyboard.Tab();
    EXPECT_EQ(At(65, 117), kFocusColour) << "until the next Tab";
}

TEST_F(KeyboardTest, AClickThatDisablesItsButtonMovesTheFocusWithoutAFrame)
{
    QTest::mouseClick(testing_support::ControlOf(dialog, kRealButton), Qt::LeftButton);
    ASSERT_EQ(keyboard.Focused(), "Выход");
    dialog.GetDlgItem(kRealButton).EnableWindow(false);
    ASSERT_EQ(keyboard.Focused(), "Масса") << "the toolkit passed the focus on";
    EXPECT_EQ(At(25, 117), kGrey) << "the mouse is in use";
    keyboard.BackTab();
    keyboard.Tab();
    EXPECT_EQ(At(25, 117), kFocusColour);
}

TEST_F(KeyboardTest, AScreenReaderNamesTheControlsAndReadsTheHint)
{
    const auto drawn = [this] {
        return testing_support::AccessibleChildren(dialog, {QAccessible::Button, QAccessible::Slider});
    };
    EXPECT_EQ(drawn(), (std::vector<AccessibleControl>{{"Выход", QAccessible::Button, true, ""},
                                                         {"Пуск", QAccessible::Button, true, ""},
                                                         {"Масса", QAccessible::Slider, true, "m = 20 г"}}));
    dialog.buttonWorks = false;
    dialog.thumb = 40;
    EXPECT_EQ(drawn()[1], (AccessibleControl{"Пуск", QAccessible::Button, false, ""}));
    EXPECT_EQ(drawn()[2].value, "m = 40 г");

    // A press through the screen reader is the key's press.
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(WidgetOf(dialog))->child(2);
    ASSERT_NE(slider->actionInterface(), nullptr);
    slider->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(dialog.keys, (std::vector<std::pair<int, shell::ControlKey>>{{kDrawnSlider, shell::ControlKey::Increase}}));

    EXPECT_EQ(testing_support::AccessibleHint(dialog), "");
    dialog.hint = "Нажмите кнопку";
    EXPECT_EQ(testing_support::AccessibleHint(dialog), "Нажмите кнопку");
}

TEST_F(KeyboardTest, TabPassesOverADrawnControlThatDoesNotWorkNow)
{
    dialog.buttonWorks = false;
    EXPECT_FALSE(keyboard.TabReaches("Пуск"));
    ASSERT_TRUE(keyboard.TabTo("Выход"));
    keyboard.Tab();
    EXPECT_EQ(keyboard.Focused(), "Масса");
    keyboard.Tab();
    EXPECT_EQ(keyboard.Focused(), "Выход");
    dialog.buttonWorks = true;
    EXPECT_TRUE(keyboard.TabReaches("Пуск")) << "at once, without a repaint";
}

TEST_F(KeyboardTest, APressThroughAScreenReaderComesAfterItsAnswer)
{
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(WidgetOf(dialog))->child(1);
    ASSERT_EQ(button->text(QAccessible::Name), "Пуск");
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(dialog.keys.empty()) << "a press that opened a modal dialog would keep the answer";
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.keys, (std::vector<std::pair<int, shell::ControlKey>>{{kDrawnButton, shell::ControlKey::Press}}));
}

TEST_F(KeyboardTest, ADrawnSliderHasAValueItsTravelAndItsReadingAsDescription)
{
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(WidgetOf(dialog))->child(2);
    ASSERT_NE(slider->valueInterface(), nullptr);
    const auto value = [slider] {
        QAccessibleValueInterface* face = slider->valueInterface();
        return std::vector<double>{face->currentValue().toDouble(), face->minimumValue().toDouble(),
                                   face->maximumValue().toDouble(), face->minimumStepSize().toDouble()};
    };
    EXPECT_EQ(value(), (std::vector<double>{20, 20, 200, 20}));
    EXPECT_EQ(slider->text(QAccessible::Description), "m = 20 г");
    ASSERT_TRUE(keyboard.TabTo("Масса"));
    keyboard.Key(Qt::Key_Right);
    EXPECT_EQ(value()[0], 40);
    EXPECT_EQ(slider->text(QAccessible::Description), "m = 40 г");
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(WidgetOf(dialog))->child(1);
    EXPECT_EQ(button->valueInterface(), nullptr) << "a button has no value";
}

TEST_F(KeyboardTest, ADrawnTableIsReadCellByCellAndANewRowIsAnnounced)
{
    EXPECT_EQ(testing_support::AccessibleTable(dialog, "Опыты"),
              (std::vector<std::vector<std::string>>{{"", "t, с", "n"}, {"опыт 1", "1.5", "10"}, {"опыт 2", "", ""}}));
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::AnnouncedRow(dialog), "") << "what shows at first is no news";
    dialog.recorded = dialog.measuring = true;
    dialog.InvalidateRect();
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::AccessibleTable(dialog, "Опыты")[2], (std::vector<std::string>{"опыт 2", "2.5", ""}));
    EXPECT_EQ(testing_support::AnnouncedRow(dialog), "") << "a row being measured is no record yet";
    dialog.measuring = false;
    dialog.InvalidateRect();
    QCoreApplication::processEvents();
    EXPECT_EQ(testing_support::AnnouncedRow(dialog), "опыт 2: t, с 2.5");
}

TEST_F(KeyboardTest, WhatOneMomentChangesIsSpokenAsOneAnnouncementTheRowBeforeTheHintAndNotOverTheLast)
{
    const auto settle = [this](std::chrono::milliseconds wait) {
        QCoreApplication::processEvents();
        lab.time.Advance(wait);
        QCoreApplication::processEvents();
    };
    dialog.hint = "Запишите время.";
    dialog.InvalidateRect();
    settle(200ms);
    EXPECT_EQ(testing_support::Spoken(dialog), "Запишите время.") << "read from 200 ms to 2700 ms";
    // The row, and in the next step the hint: both within the moment.
    dialog.recorded = true;
    dialog.InvalidateRect();
    settle(50ms);
    dialog.hint = "Нажмите Пуск.";
    dialog.InvalidateRect();
    settle(200ms);
    EXPECT_EQ(testing_support::Spoken(dialog), "Запишите время.") << "nothing spoken over it while it is read";
    settle(2249ms);
    EXPECT_EQ(testing_support::Spoken(dialog), "Запишите время.");
    settle(1ms);
    EXPECT_EQ(testing_support::Spoken(dialog), "опыт 2: t, с 2.5. Нажмите Пуск.");
    dialog.Announce("Результаты записаны в журнал.");
    settle(200ms);
    EXPECT_EQ(testing_support::Spoken(dialog), "опыт 2: t, с 2.5. Нажмите Пуск.") << "read for 5 s";
    // A key stops the screen reader's speech, so nothing is left to wait for.
    keyboard.Key(Qt::Key_Shift);
    settle(200ms);
    EXPECT_EQ(testing_support::Spoken(dialog), "Результаты записаны в журнал.");
}

TEST(KeyboardStage, TheFocusGoesWhereTheStageAsksFirstAndWhenAnActionStrandsIt)
{
    testing_support::TestServices lab;
    SketchDialog dialog{Template(), lab.services};
    dialog.stage = shell::ControlRef::Drawn(kDrawnSlider);
    dialog.Create();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dialog)));
    KeyboardDriver keyboard{dialog};
    keyboard.Activate();
    EXPECT_EQ(keyboard.Focused(), "Масса");

    // An action on the focused real button disables it; the stage now asks for the drawn button.
    ASSERT_TRUE(keyboard.TabTo("Выход"));
    dialog.stage = shell::ControlRef::Drawn(kDrawnButton);
    dialog.GetDlgItem(kRealButton).EnableWindow(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(keyboard.Focused(), "Пуск");

    // The focused drawn control stops working, and the stage asks for the real button again.
    dialog.GetDlgItem(kRealButton).EnableWindow(true);
    dialog.stage = shell::ControlRef::Real(kRealButton);
    dialog.buttonWorks = false;
    dialog.InvalidateRect();
    QCoreApplication::processEvents();
    EXPECT_EQ(keyboard.Focused(), "Выход");
}

// A main window with a button and a field that records its commands.
class Commands final : public shell::Dialog {
public:
    explicit Commands(shell::Services& services)
        : shell::Dialog({.cx = 120,
                         .cy = 60,
                         .enterIsOk = true,
                         .controls = {{20, shell::ControlKind::Edit, "", 5, 5, 40, 14},
                                      {kRealButton, shell::ControlKind::PushButton, "Обновить", 5, 25, 40, 14},
                                      {shell::IDOK, shell::ControlKind::DefPushButton, "Выход", 60, 25, 40, 14}}},
                        services)
    {
    }
    std::vector<int> commands;

protected:
    void OnCommand(int id) override { commands.push_back(id); }
};

TEST(KeyboardEnter, PressesTheFocusedButtonAndEndsNothingInAField)
{
    testing_support::TestServices lab;
    Commands dialog(lab.services);
    dialog.MakeMainWindow();
    dialog.Create();
    KeyboardDriver keyboard{dialog};
    ASSERT_TRUE(keyboard.TabTo("Обновить"));
    keyboard.Key(Qt::Key_Return);
    EXPECT_EQ(dialog.commands, std::vector<int>{kRealButton});
    testing_support::ControlOf(dialog, 20)->setFocus();
    keyboard.Key(Qt::Key_Return);
    EXPECT_EQ(dialog.commands, std::vector<int>{kRealButton}) << "Enter in a field is no Выход";
}

TEST(KeyboardFields, AFieldIsNamedByItsOwnNameOrTheLabelJustBeforeIt)
{
    testing_support::TestServices lab;
    shell::Dialog dialog({.cx = 100,
                          .cy = 60,
                          .controls = {{shell::IDC_STATIC, shell::ControlKind::Label, "масса m =", 5, 5, 40, 8},
                                       {20, shell::ControlKind::Edit, "", 50, 5, 40, 14},
                                       {21, shell::ControlKind::Edit, "", 50, 25, 40, 14},
                                       {23, shell::ControlKind::Edit, "", 50, 35, 40, 14, shell::kVisible, "T10, опыт 1"},
                                       {shell::IDC_STATIC, shell::ControlKind::Label, "Радиус", 5, 45, 40, 8},
                                       {22, shell::ControlKind::Slider, "", 50, 45, 40, 14}}},
                         lab.services);
    const auto name = [&dialog](int id) {
        return testing_support::AccessibleOf(testing_support::ControlOf(dialog, id)).name;
    };
    EXPECT_EQ(name(20), "масса m =");
    EXPECT_EQ(name(21), "") << "the label named the field before";
    EXPECT_EQ(name(23), "T10, опыт 1");
    EXPECT_EQ(name(22), "Радиус");
}

TEST(KeyboardFields, FieldsOutOfLineByAPixelReadAsOneRow)
{
    testing_support::TestServices lab;
    shell::Dialog dialog({.cx = 100,
                          .cy = 60,
                          .controls = {{shell::IDC_STATIC, shell::ControlKind::Label, "справа", 5, 5, 40, 8},
                                       {20, shell::ControlKind::Edit, "", 50, 5, 40, 14},
                                       {shell::IDC_STATIC, shell::ControlKind::Label, "слева", 5, 5, 40, 8},
                                       {21, shell::ControlKind::Edit, "", 5, 6, 40, 14},
                                       {shell::IDC_STATIC, shell::ControlKind::Label, "ниже", 5, 5, 40, 8},
                                       {22, shell::ControlKind::Edit, "", 5, 30, 40, 14}}},
                         lab.services);
    dialog.Create();
    KeyboardDriver keyboard(dialog);
    ASSERT_TRUE(keyboard.TabTo("слева"));
    std::vector<std::string> order;
    for (int i = 0; i < 3; ++i, keyboard.Tab())
        order.push_back(keyboard.Focused());
    EXPECT_EQ(order, (std::vector<std::string>{"слева", "справа", "ниже"}));
}

TEST(KeyboardView, TheFrameLeavesAViewPaintedInPlaceClean)
{
    testing_support::TestServices lab;
    SketchView view(lab.services, 0, shell::Size{300, 200});
    WidgetOf(view)->resize(300, 200);
    WidgetOf(view)->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(view)));
    KeyboardDriver keyboard(view);
    ASSERT_TRUE(keyboard.TabTo("Пуск"));
    keyboard.Tab(2);
    ASSERT_EQ(keyboard.Focused(), "Пуск");
    EXPECT_EQ(ScreenOf(view).pixelColor(11, 7), kFocusColour);
    QTest::mouseMove(WidgetOf(view), QPoint(150, 150));
    EXPECT_EQ(ScreenOf(view).pixelColor(11, 7), kGrey);
}

// The frame's device pixels: the focus colour, then white, then what was there, with no
// blend between them, at whole and broken ratios alike.
TEST(FocusFrame, LiesOnWholeDevicePixelsAtEveryRatio)
{
    for (const double ratio : {1.0, 1.5, 2.0}) {
        QImage image(QSize(60, 60) * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(kGrey);
        {
            QPainter painter(&image);
            shell::PaintFocusFrame(painter, QRect(20, 20, 20, 20), ratio);
        }
        std::vector<QColor> row;  // the colours along y 30, left of the control, each once
        for (int x = 0; x < static_cast<int>(20 * ratio); ++x)
            if (row.empty() || row.back() != image.pixelColor(x, static_cast<int>(30 * ratio)))
                row.push_back(image.pixelColor(x, static_cast<int>(30 * ratio)));
        EXPECT_EQ(row, (std::vector<QColor>{kGrey, kFocusColour, Qt::white, kGrey})) << ratio;
        EXPECT_EQ(image.pixelColor(QPoint(17, 30) * ratio), kFocusColour) << ratio;
        EXPECT_EQ(image.pixelColor(QPoint(18, 30) * ratio), QColor(Qt::white)) << ratio;
        EXPECT_EQ(image.pixelColor(QPoint(19, 30) * ratio), kGrey) << ratio;
    }
}

}  // namespace
