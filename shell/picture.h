#pragma once

#include "canvas.h"

namespace shell {

// A bitmap resource of the program by its numeric id, drawn at its own size in client
// pixels and at the given device pixel ratio. An unknown id gives a 1 × 1 white surface.
Canvas LoadBitmap(int id, double devicePixelRatio = 1.0);

}  // namespace shell
