#pragma once

#include "desktop_program.h"

#include <string>

namespace packaging {

enum class ManLanguage { English, Russian };

// The manual page of a program in section 1, in troff: its name with its title, the options,
// and as its description the program's own answer to --help (the Russian page) or the English
// text kept beside it (the English page). A usage block of the help keeps its lines.
std::string ManPage(const DesktopProgram& program, ManLanguage language, const std::string& version, const std::string& date);

}  // namespace packaging
