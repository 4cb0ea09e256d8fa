#pragma once

// The core measuring text with the shell's canvas: it would reach outside the core.
#include "shell/canvas.h"
