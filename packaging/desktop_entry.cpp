#include "desktop_entry.h"

namespace packaging {

std::string DesktopEntry(const DesktopProgram& program)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" + program.name + "\n"
           "GenericName=" + program.genericName + "\n"
           "Comment=" + program.comment + "\n"
           "Exec=" + program.program + (program.menuOption.empty() ? "" : " " + program.menuOption) + "\n"
           "TryExec=" + program.program + "\n"
           "Icon=" + program.id + "\n"
           "Terminal=false\n"
           "StartupNotify=true\n"
           // On X11 a dock matches windows by their class, which the toolkit takes from the
           // program's name; on Wayland by the desktop file name the program sets.
           "StartupWMClass=" + program.program + "\n"
           "Categories=Education;Physics;\n"
           "Keywords=" + program.keywords + "\n";
}

}  // namespace packaging
