#include "shell/qt/caret_rest.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

int FlashTime()
{
    return QGuiApplication::styleHints()->cursorFlashTime();
}

// A focused field's caret rests after the wait, blinks again at the next key, rests again,
// and the desktop's flash time is back once the rest is gone.
TEST(CaretRest, RestsWhenIdleAndBlinksAgainAtAKey)
{
    const int desktop = FlashTime();
    ASSERT_GT(desktop, 0);
    QLineEdit field;
    field.show();
    field.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    {
        shell::CaretRest rest(*qApp, 100ms);
        EXPECT_EQ(FlashTime(), desktop);
        EXPECT_TRUE(QTest::qWaitFor([] { return FlashTime() == 0; }, 2000));
        QTest::keyClick(&field, Qt::Key_5);
        EXPECT_EQ(FlashTime(), desktop);
        EXPECT_EQ(field.text(), "5");  // the key still reaches the field
        EXPECT_TRUE(QTest::qWaitFor([] { return FlashTime() == 0; }, 2000));
    }
    EXPECT_EQ(FlashTime(), desktop);
}

}  // namespace
