#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace shell {

// The scale, at most 1, at which a window of this client size, in a frame of these margins,
// fits an available screen area; the same across and down, so that the layout keeps its
// proportions.
double ScaleToFit(QSize client, QMargins frame, QSize available);

// Where a window's frame goes so that it lies within the available area, as far as it can:
// moved as little as it must, its top-left corner kept visible when it is the larger.
QPoint KeptOnScreen(const QRect& frame, const QRect& available);

}  // namespace shell
