#pragma once

namespace shell {

// The sizes a program's icon is drawn at when it is built: those a window sends the window
// manager (16 to 128 pixels, twice as many at twice the scale).
inline constexpr int kPreparedIconSizes[] = {16, 32, 64, 128, 256};

}  // namespace shell
