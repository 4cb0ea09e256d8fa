#include "shell/dialog.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kMass = 10, kLength = 11, kName = 12, kCheck = 13, kFirstRadio = 14, kSecondRadio = 15, kSlider = 16, kHidden = 17;

// A dialog with one field of every kind the labs exchange.
class FieldsDialog final : public shell::Dialog {
public:
    explicit FieldsDialog(shell::Services& services) : Dialog(Resource(), services) {}

    float mass = 1.0f;
    float length = 0.15f;
    std::string name = "Петров";
    bool checked = true;
    int radio = 1;
    std::vector<int> sliderPositions;

protected:
    void OnHScroll(int id, int position) override
    {
        if (id == kSlider)
            sliderPositions.push_back(position);
    }

    void DoDataExchange(shell::DataExchange& exchange) override
    {
        exchange.Float(kMass, mass);
        exchange.Float(kLength, length, 0.1f, 0.2f);
        exchange.Text(kName, name);
        exchange.Check(kCheck, checked);
        exchange.Radio(kFirstRadio, radio);
    }

private:
    static shell::DialogResource Resource()
    {
        using shell::ControlKind;
        return {.caption = "Поля",
                .cx = 200,
                .cy = 100,
                .controls = {{kMass, ControlKind::Edit, "", 10, 10, 40, 14},
                             {kLength, ControlKind::Edit, "", 10, 30, 40, 14},
                             {kName, ControlKind::Edit, "", 10, 50, 80, 14},
                             {kCheck, ControlKind::CheckBox, "Гравитация", 100, 10, 80, 10},
                             {kFirstRadio, ControlKind::RadioButton, "Упругий", 100, 30, 80, 10, shell::kGroupStart},
                             {kSecondRadio, ControlKind::RadioButton, "Неупругий", 100, 45, 80, 10},
                             {kSlider, ControlKind::Slider, "", 10, 70, 100, 15},
                             {kHidden, ControlKind::PushButton, "Сначала", 120, 70, 50, 14, shell::kHidden}}};
    }
};

struct DataExchangeTest : ::testing::Test {
    DataExchangeTest() { dialog.Create(); }

    void Type(int id, const char* text) { dialog.GetDlgItem(id).SetWindowText(text); }
    std::string Shown(int id) const { return dialog.GetDlgItem(id).GetWindowText(); }

    testing_support::TestServices lab;
    FieldsDialog dialog{lab.services};
};

TEST_F(DataExchangeTest, WritesEveryKindOfField)
{
    dialog.mass = 0.1234567f;
    dialog.UpdateData(false);
    EXPECT_EQ(Shown(kMass), "0.123457");
    EXPECT_EQ(Shown(kLength), "0.15");
    EXPECT_EQ(Shown(kName), "Петров");
    EXPECT_TRUE(dialog.GetDlgItem(kCheck).GetCheck());
    EXPECT_FALSE(dialog.GetDlgItem(kFirstRadio).GetCheck());
    EXPECT_TRUE(dialog.GetDlgItem(kSecondRadio).GetCheck());
}

TEST_F(DataExchangeTest, ReadsCommasAndClicks)
{
    Type(kMass, "0,5");
    Type(kLength, " 0.2 ");
    Type(kName, "Иванова");
    QTest::mouseClick(testing_support::ControlOf(dialog, kCheck), Qt::LeftButton);
    QTest::mouseClick(testing_support::ControlOf(dialog, kFirstRadio), Qt::LeftButton);
    ASSERT_TRUE(dialog.UpdateData(true));
    EXPECT_FLOAT_EQ(dialog.mass, 0.5f);
    EXPECT_FLOAT_EQ(dialog.length, 0.2f);
    EXPECT_EQ(dialog.name, "Иванова");
    EXPECT_FALSE(dialog.checked);
    EXPECT_EQ(dialog.radio, 0);
    EXPECT_FALSE(dialog.GetDlgItem(kSecondRadio).GetCheck()) << "radio buttons of a group exclude each other";
    EXPECT_TRUE(lab.platform.messages.empty());
}

TEST_F(DataExchangeTest, RefusedValueStopsTheExchangeAndChangesNothing)
{
    struct Case {
        const char* mass;
        const char* length;
        const char* message;
        float massAfter;
    };
    const Case cases[] = {
        {"abc", "0.12", "Введите число.", 1.0f},
        {"", "0.12", "Введите число.", 1.0f},
        {"2", "0.25", "Введите число от 0.1 до 0.2.", 2.0f},
        {"2", "0,05", "Введите число от 0.1 до 0.2.", 2.0f},
        {"2", "много", "Введите число.", 2.0f},
    };
    for (const Case& c : cases) {
        dialog.mass = 1.0f;
        dialog.length = 0.15f;
        dialog.name = "Петров";
        lab.platform.messages.clear();
        Type(kMass, c.mass);
        Type(kLength, c.length);
        Type(kName, "Сидоров");
        EXPECT_FALSE(dialog.UpdateData(true)) << c.mass << " " << c.length;
        ASSERT_EQ(lab.platform.messages.size(), 1u);
        EXPECT_EQ(lab.platform.messages[0], c.message);
        EXPECT_FLOAT_EQ(dialog.mass, c.massAfter) << "fields before the refused one are read";
        EXPECT_FLOAT_EQ(dialog.length, 0.15f) << "the refused value is not taken";
        EXPECT_EQ(dialog.name, "Петров") << "fields after the refused one are not read";
        EXPECT_EQ(Shown(kLength), c.length) << "what the student typed stays to be corrected";
    }
}

TEST_F(DataExchangeTest, SliderReportsWhereTheStudentMovesIt)
{
    shell::DialogItem slider = dialog.GetDlgItem(kSlider);
    slider.SetRange(10, 30);
    slider.SetPos(10);
    EXPECT_TRUE(dialog.sliderPositions.empty()) << "setting it from the program is no notification";
    testing_support::ControlOf(dialog, kSlider)->setFocus();
    QTest::keyClick(testing_support::ControlOf(dialog, kSlider), Qt::Key_Right);
    QTest::keyClick(testing_support::ControlOf(dialog, kSlider), Qt::Key_End);
    EXPECT_EQ(dialog.sliderPositions, (std::vector<int>{11, 30}));
    EXPECT_EQ(slider.GetPos(), 30);
}

TEST_F(DataExchangeTest, ControlsShowAndHide)
{
    shell::DialogItem button = dialog.GetDlgItem(kHidden);
    EXPECT_FALSE(button.IsWindowVisible());
    button.ShowWindow(true);
    EXPECT_TRUE(button.IsWindowVisible());
    button.SetWindowText("Повторить");
    EXPECT_EQ(button.GetWindowText(), "Повторить");
}

TEST_F(DataExchangeTest, APasteLongerThanAFieldHoldsIsRefusedWithAMessage)
{
    Type(kName, "Петров");
    auto* field = qobject_cast<QLineEdit*>(testing_support::ControlOf(dialog, kName));
    field->setCursorPosition(6);
    QApplication::clipboard()->setText(QString(32767 - 6 + 1, QChar('x')));
    field->paste();
    QApplication::processEvents();
    EXPECT_EQ(Shown(kName), "Петров") << "the field unchanged";
    ASSERT_EQ(lab.platform.messages.size(), 1u);
    EXPECT_NE(lab.platform.messages[0].find("32767"), std::string::npos) << lab.platform.messages[0];

    QApplication::clipboard()->setText(QString(32767 - 6, QChar('x')));
    field->paste();
    QApplication::processEvents();
    EXPECT_EQ(Shown(kName).size(), std::string("Петров").size() + 32767 - 6) << "what fits goes in whole";
    EXPECT_EQ(lab.platform.messages.size(), 1u);
}

}  // namespace
