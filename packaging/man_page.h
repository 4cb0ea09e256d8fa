#pragma once

#include "desktop_program.h"

#include <string>

namespace packaging {

// The manual page of a program in section 1, in troff: its name with the menu's title, the
// options, and as its description the program's own answer to --help.
std::string ManPage(const DesktopProgram& program, const std::string& version, const std::string& date);

}  // namespace packaging
