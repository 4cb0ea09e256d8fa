#pragma once

#include <filesystem>
#include <string>

namespace packaging {

// Puts a program's icon into the hicolor theme under themeDir (share/icons/hicolor): the
// SVG as the scalable icon, and PNGs drawn from it at 48 and 256 pixels, named id.svg and
// id.png. Fails, naming the file, when the SVG cannot be read or a PNG cannot be written.
void WriteThemeIcons(const std::filesystem::path& svg, const std::string& id, const std::filesystem::path& themeDir);

}  // namespace packaging
