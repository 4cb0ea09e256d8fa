#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace packaging {

// A program of the suite as the desktop's menu and the software centre show it.
struct DesktopProgram {
    std::string program;      // the file in bin/, "Dravin"
    std::string menuOption;   // what the menu starts it with besides, if anything
    std::string id;           // its menu entry and icon are named so
    std::string name;         // Russian, as the chooser shows it
    std::string genericName;  // Russian: what kind of program it is
    std::string comment;      // Russian: one line of what it does
    std::string englishName;  // for the software centre's English description
    std::string keywords;     // Russian search words, each ending in ';'
    std::filesystem::path icon;  // the SVG its icons are made from
};

// The chooser first, then the labs in the order of the course, then the teachers' journal. Fails, naming the lab, when
// a lab has no menu words here yet.
std::vector<DesktopProgram> SuitePrograms(const std::filesystem::path& sourceDir);

}  // namespace packaging
