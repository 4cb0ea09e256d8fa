#include "shell/core/cp1251.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowsText, EncodesCyrillicWithCrLf)
{
    EXPECT_EQ(shell::EncodeWindowsText("\nИванов, группа Ф-11\n"),
              "\r\n\xC8\xE2\xE0\xED\xEE\xE2, \xE3\xF0\xF3\xEF\xEF\xE0 \xD4-11\r\n");
    EXPECT_EQ(shell::EncodeWindowsText("ёЁ№"), "\xB8\xA8\xB9");
}

TEST(WindowsText, MarksWhatTheCodePageLacks)
{
    EXPECT_EQ(shell::EncodeWindowsText("a中b"), "a?b");
    EXPECT_EQ(shell::EncodeWindowsText("x😀y"), "x?y");
    EXPECT_EQ(shell::EncodeWindowsText("broken\xD0"), "broken?");
    EXPECT_EQ(shell::EncodeWindowsText(""), "");
    EXPECT_EQ(shell::EncodeWindowsText("\xE0\x80\x80z"), "???z") << "an overlong sequence";
}

TEST(WindowsText, TellsWhetherATextFits)
{
    EXPECT_TRUE(shell::FitsWindowsText("Иванов Ф-11 «№5»"));
    EXPECT_FALSE(shell::FitsWindowsText("Жұмабаев"));
    EXPECT_FALSE(shell::FitsWindowsText("李"));
}

}  // namespace
