#pragma once

#include <QRect>

class QWidget;

namespace shell {

// Where a rectangle of the widget (in its own logical pixels) lies on the screen in the
// screen's own pixels, as the display server and screen readers count them: the toolkit's
// global positions are logical, and under a scale factor they fall short of the screen's.
QRect ScreenPixels(const QWidget& widget, const QRect& area);

}  // namespace shell
