#include "shell/dialog.h"
#include "shell/view.h"
#include "tests/support/lab_fixture.h"
#include "tests/support/widgets.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using testing_support::WidgetOf;

namespace {

constexpr int kField = 10, kReading = 11;

// A main dialog that may hold unsaved results.
class MainDialog final : public shell::Dialog {
public:
    explicit MainDialog(shell::Services& services)
        : Dialog({.caption = "Лаборатория",
                  .cx = 150,
                  .cy = 80,
                  .controls = {{kField, shell::ControlKind::Edit, "", 10, 10, 40, 14},
                               {kReading, shell::ControlKind::Edit, "", 10, 30, 40, 14, shell::kReadOnly}}},
                 services)
    {
    }

    bool HasUnsavedResults() const override { return unsaved; }

    bool unsaved = false;
    int initialisations = 0;

protected:
    void OnInitDialog() override
    {
        ++initialisations;
        Dialog::OnInitDialog();
    }
};

struct MainDialogTest : ::testing::Test {
    MainDialogTest()
    {
        dialog.MakeMainWindow();
        dialog.Create();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(dialog)));
    }

    bool Open() const { return WidgetOf(dialog)->isVisible(); }

    testing_support::TestServices lab;
    MainDialog dialog{lab.services};
};

TEST_F(MainDialogTest, EscapeInAFieldKeepsTheLabOpen)
{
    dialog.unsaved = true;
    QWidget* field = testing_support::ControlOf(dialog, kField);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_TRUE(Open());
    EXPECT_TRUE(lab.platform.questions.empty()) << "Escape does not even ask";
}

TEST_F(MainDialogTest, TheCloseBoxAsksOnlyWhileResultsAreUnsaved)
{
    dialog.unsaved = true;
    lab.platform.answers = {false};
    WidgetOf(dialog)->close();
    EXPECT_TRUE(Open()) << "Нет keeps the lab as it was";
    ASSERT_EQ(lab.platform.questions.size(), 1u);
    EXPECT_EQ(lab.platform.questions[0], "Результаты не сохранены. Закрыть программу?");

    lab.platform.answers = {true};
    WidgetOf(dialog)->close();
    EXPECT_FALSE(Open()) << "Да closes";
}

TEST_F(MainDialogTest, TheCloseBoxClosesAtOnceWithNothingToLose)
{
    WidgetOf(dialog)->close();
    EXPECT_FALSE(Open());
    EXPECT_TRUE(lab.platform.questions.empty());
}

TEST_F(MainDialogTest, AReadOnlyEditShowsButTakesNoTyping)
{
    auto* reading = qobject_cast<QLineEdit*>(testing_support::ControlOf(dialog, kReading));
    ASSERT_NE(reading, nullptr);
    dialog.GetDlgItem(kReading).SetWindowText("1.23");
    QTest::keyClicks(reading, "9");
    EXPECT_EQ(dialog.GetDlgItem(kReading).GetWindowText(), "1.23");
}

TEST(Dialogs, AModalDialogIsInitialisedEveryTimeItIsShown)
{
    testing_support::TestServices lab;
    MainDialog dialog(lab.services);
    for (int shown = 1; shown <= 2; ++shown) {
        QTimer::singleShot(0, [&] { dialog.EndDialog(shell::IDOK); });
        EXPECT_EQ(dialog.DoModal(), shell::IDOK);
        EXPECT_EQ(dialog.initialisations, shown);
    }
}

// A view holding a dialog it shows over itself, as the labs' choice dialogs are held.
class ViewWithDialog final : public shell::View {
public:
    explicit ViewWithDialog(shell::Services& services) : View(services, 0), choice(services) {}
    MainDialog choice;
};

TEST(Dialogs, ADialogHeldByAViewOutlivesTheFrameSafely)
{
    testing_support::TestServices lab;
    auto view = std::make_unique<ViewWithDialog>(lab.services);
    {
        QMainWindow frame;
        frame.setCentralWidget(WidgetOf(*view));
        frame.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        QTimer::singleShot(0, [&] { view->choice.EndDialog(shell::IDCANCEL); });
        EXPECT_EQ(view->choice.DoModal(), shell::IDCANCEL);
    }
    // The frame has gone first, with the view's widget; the view and its dialog go now.
    EXPECT_EQ(WidgetOf(*view), nullptr);
    view.reset();
}

}  // namespace
