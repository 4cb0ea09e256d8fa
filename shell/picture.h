#pragma once

#include "canvas.h"

namespace shell {

// A bitmap resource of the program by its numeric id, at its own size in client pixels.
// It is drawn at the given device pixel ratio, and afresh at the ratio of any surface it is
// copied onto, so that it stays sharp at every scale. An unknown id gives a 1 × 1 white
// surface.
Canvas LoadBitmap(int id, double devicePixelRatio = 1.0);

}  // namespace shell
