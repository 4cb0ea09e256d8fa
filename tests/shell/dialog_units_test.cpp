#include "shell/dialog_resource.h"

#include <gtest/gtest.h>

namespace {

TEST(DialogUnits, MapAsTheDialogFontsBaseUnits)
{
    // 1.5 pixels across and 1.625 down, each edge rounded, halves away from zero.
    EXPECT_EQ(shell::MapDialogSize(533, 356), (shell::Size{800, 579}));
    EXPECT_EQ(shell::MapDialogSize(531, 367), (shell::Size{797, 596}));
    EXPECT_EQ(shell::MapDialogRect({462, 159, 502, 173}), (shell::Rect{693, 258, 753, 281}));
    EXPECT_EQ(shell::MapDialogRect({1, 1, 3, 3}), (shell::Rect{2, 2, 5, 5}));
    EXPECT_EQ(shell::MapDialogRect({-1, -1, 0, 0}), (shell::Rect{-2, -2, 0, 0}));
}

}  // namespace
