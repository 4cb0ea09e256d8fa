#pragma once

class QWidget;

namespace shell {

// The start-up measure: when FIZLAB_FIRST_FRAME_REPORT=1, once the window has painted its
// first frame, the program prints on standard error how long it took from its start and its
// peak memory, and ends.
void WatchFirstFrame(QWidget* window);

}  // namespace shell
