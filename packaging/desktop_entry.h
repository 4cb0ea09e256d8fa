#pragma once

#include "desktop_program.h"

#include <string>

namespace packaging {

// The program's menu entry, the text of share/applications/<id>.desktop, in English and in
// Russian.
std::string DesktopEntry(const DesktopProgram& program);

}  // namespace packaging
