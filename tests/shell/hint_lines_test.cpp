#include "shell/hint_lines.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using shell::HintLine;
using shell::Point;

TEST(HintLines, AColumnPutsEachLineItsSpacingBelowTheOneBeforeAndKeepsThePlaceOfAnEmptyOne)
{
    const std::array<std::string_view, 3> texts{"Нажмите", "", "кнопку"};
    const std::vector<HintLine> lines = shell::HintColumn({385, 455}, 20, texts);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].at, (Point{385, 455}));
    EXPECT_EQ(lines[1].at, (Point{385, 475}));
    EXPECT_EQ(lines[2].at, (Point{385, 495}));
    EXPECT_EQ(lines[2].text, "кнопку");
}

}  // namespace
