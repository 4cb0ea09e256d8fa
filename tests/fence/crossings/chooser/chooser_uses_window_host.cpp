// The chooser reaching past the toolkit helpers into a window's host: the fence must name it.
#include "shell/qt/window_host.h"
