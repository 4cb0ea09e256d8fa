#include "desktop_entry.h"

namespace packaging {

namespace {

// A key in English, for every locale without its own, and in Russian.
std::string BothLanguages(const std::string& key, const std::string& english, const std::string& russian)
{
    return key + "=" + english + "\n" + key + "[ru]=" + russian + "\n";
}

}  // namespace

std::string DesktopEntry(const DesktopProgram& program)
{
    return "[Desktop Entry]\n"
           "Type=Application\n" +
           BothLanguages("Name", program.english.name, program.russian.name) +
           BothLanguages("GenericName", program.english.genericName, program.russian.genericName) +
           BothLanguages("Comment", program.english.comment, program.russian.comment) +
           "Exec=" + program.program + (program.menuOption.empty() ? "" : " " + program.menuOption) + "\n"
           "TryExec=" + program.program + "\n"
           "Icon=" + program.id + "\n"
           "Terminal=false\n"
           "StartupNotify=true\n"
           // On X11 a dock matches windows by their class, which the toolkit takes from the
           // program's name; on Wayland by the desktop file name the program sets.
           "StartupWMClass=" + program.program + "\n"
           "Categories=Education;Physics;\n" +
           BothLanguages("Keywords", program.english.keywords, program.russian.keywords);
}

}  // namespace packaging
