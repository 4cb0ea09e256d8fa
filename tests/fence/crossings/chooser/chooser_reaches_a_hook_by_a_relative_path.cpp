// The chooser reaching the same hook by a path from its own folder: the fence must name it
// as it names the plain spelling.
#include "../shell/qt/window_host.h"
