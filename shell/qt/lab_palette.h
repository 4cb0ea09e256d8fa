#pragma once

#include <QPalette>

namespace shell {

// The labs' one palette, built from the system colours: black text on the grey face, white
// fields, whatever the desktop's theme. The labs' pictures are drawn for these colours.
QPalette LabPalette();

// Makes the lab palette the application's, in place of the desktop's: every window and
// dialog of a lab program, its menus and message boxes take it.
void UseLabPalette();

}  // namespace shell
