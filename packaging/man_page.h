#pragma once

#include "desktop_program.h"

#include <string>

namespace packaging {

enum class ManLanguage { English, Russian };

// The manual page of a program in section 1, in troff, in the language: its name with its title,
// the options, and as its description the program's answer to --help; `suite`, the chooser,
// names the suite in its header. A usage block of the help keeps its lines.
std::string ManPage(const DesktopProgram& program, const DesktopProgram& suite, ManLanguage language, const std::string& version,
                    const std::string& date);

}  // namespace packaging
