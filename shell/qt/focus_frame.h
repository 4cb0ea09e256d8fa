#pragma once

#include <QRect>

class QPainter;

namespace shell {

// The focus frame of every drawn control, in one style: a band two pixels wide in the focus
// colour with a white line inside it, a pixel clear of the control. Its edges lie on whole
// device pixels, so it is sharp at any ratio.

// What the frame around `control` covers, in widget pixels.
QRect FocusFrameBounds(const QRect& control);
// Paints the frame around `control` (widget pixels) on a painter of that widget.
void PaintFocusFrame(QPainter& painter, const QRect& control, double ratio);

}  // namespace shell
