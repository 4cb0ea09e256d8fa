#pragma once

#include <string>
#include <string_view>

namespace chooser {

// The chooser's program, and the name the suite goes by in its window and in the menu.
inline constexpr std::string_view kProgram = "fizlab";
inline constexpr std::string_view kSuiteTitle = "Физический практикум";
inline constexpr std::string_view kSuiteComment = "Выбор одной из пяти лабораторных работ по физике";

// The name a program of the suite has on the desktop: its menu entry, its icon and its
// windows (on Wayland) are known by it.
inline std::string DesktopId(std::string_view program)
{
    return "ru.fizlab." + std::string(program);
}

}  // namespace chooser
