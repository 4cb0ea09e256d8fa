// A lab that reaches for one of the toolkit helpers: the fence must name it.
#include "shell/qt/typeface.h"
