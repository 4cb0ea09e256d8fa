#include "shell/core/format.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogFloat, ShowsSixSignificantDigits)
{
    const std::pair<double, const char*> cases[] = {
        {1.0f, "1"}, {0.02f, "0.02"}, {0.15f, "0.15"}, {0.1234567f, "0.123457"}, {123456789.0, "1.23457e+08"}, {-2.5, "-2.5"}};
    for (const auto& [value, shown] : cases)
        EXPECT_EQ(shell::FormatDialogFloat(value), shown) << value;
}

TEST(DialogFloat, ReadsPointCommaAndBlanks)
{
    const std::pair<const char*, double> cases[] = {
        {"0.5", 0.5}, {"0,5", 0.5}, {"  1,25 ", 1.25}, {"+3", 3}, {"-0.1", -0.1}, {"2e-2", 0.02}};
    for (const auto& [text, value] : cases) {
        ASSERT_TRUE(shell::ParseDialogNumber(text).has_value()) << text;
        EXPECT_DOUBLE_EQ(*shell::ParseDialogNumber(text), value) << text;
    }
}

TEST(DialogFloat, RefusesWhatIsNotAFiniteNumber)
{
    for (const char* text : {"", " ", "abc", "1.2.3", "0,5 кг", "1 2", "inf", "nan", "1e999", ",", "--1"})
        EXPECT_FALSE(shell::ParseDialogNumber(text).has_value()) << text;
}

TEST(Printf, FormatsWithADecimalPoint)
{
    EXPECT_EQ(shell::Printf("m=%.2f N%d %s", 1.0, 3, "ок"), "m=1.00 N3 ок");
    EXPECT_EQ(shell::Printf("%f", 0.017), "0.017000");
}

TEST(HintLines, JoinTheLinesThatHoldWordsByBlanksAndMendBrokenWords)
{
    const std::string_view lines[] = {" Нажмите  кнопку ", "", "  ", " \"Старт\" и вы-", "  берите - или нет -", "ок"};
    EXPECT_EQ(shell::JoinHintLines(lines), "Нажмите кнопку \"Старт\" и выберите - или нет - ок");
    EXPECT_EQ(shell::JoinHintLines({}), "");
}

}  // namespace
