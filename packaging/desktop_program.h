#pragma once

#include "shell/core/translation.h"

#include <filesystem>
#include <string>
#include <vector>

namespace packaging {

// What the menu, the software centre and the manual page say of a program, in one language.
struct ProgramTexts {
    std::string name;         // as the chooser shows it
    std::string genericName;  // what kind of program it is
    std::string comment;      // one line of what it does
    std::string keywords;     // search words, each ending in ';'
    std::string help;         // the program's answer to --help
};

// A program of the suite as the desktop's menu and the software centre show it.
struct DesktopProgram {
    std::string program;      // the file in bin/, "Dravin"
    std::string menuOption;   // what the menu starts it with besides, if anything
    std::string id;           // its menu entry and icon are named so
    ProgramTexts russian;     // the texts as written
    ProgramTexts english;     // through the suite's English catalogue
    std::filesystem::path icon;  // the SVG its icons are made from
};

// The chooser first, then the labs in the order of the course, then the teachers' journal, their
// English texts through `english`. Fails, naming the lab, when a lab has no menu words here yet.
std::vector<DesktopProgram> SuitePrograms(const std::filesystem::path& sourceDir, const shell::Translate& english);

}  // namespace packaging
