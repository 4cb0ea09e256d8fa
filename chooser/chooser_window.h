#pragma once

// A small window listing the five labs by their Russian titles; the one picked is started
// from the folder of this program, and the chooser closes.
int RunLabChooser(int argc, char** argv);
