#include "focus_frame.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

constexpr int kClearance = 1;  // widget pixels between the control and the frame
constexpr int kLine = 1;       // the white line
constexpr int kBand = 2;       // the coloured band
constexpr QColor kFocusColour(0, 84, 180);

int DevicePixels(double logical, double ratio)
{
    return static_cast<int>(std::lround(logical * ratio));
}

// Fills the ring of `width` pixels just inside `outer`.
void FillRing(QPainter& painter, const QRect& outer, int width, const QColor& colour)
{
    const QRect inner = outer.adjusted(width, width, -width, -width);
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.bottom() + 1, outer.width(), width), colour);
    painter.fillRect(QRect(outer.left(), inner.top(), width, inner.height()), colour);
    painter.fillRect(QRect(inner.right() + 1, inner.top(), width, inner.height()), colour);
}

}  // namespace

QRect FocusFrameBounds(const QRect& control)
{
    constexpr int kReach = kClearance + kLine + kBand;
    return control.adjusted(-kReach, -kReach, kReach, kReach);
}

void PaintFocusFrame(QPainter& painter, const QRect& control, double ratio)
{
    const QRect bounds = FocusFrameBounds(control);
    // Drawn in device pixels, with widths rounded to whole ones.
    const QRect outer(QPoint(DevicePixels(bounds.left(), ratio), DevicePixels(bounds.top(), ratio)),
                      QPoint(DevicePixels(bounds.right() + 1, ratio) - 1, DevicePixels(bounds.bottom() + 1, ratio) - 1));
    const int band = std::max(1, DevicePixels(kBand, ratio));
    const int line = std::max(1, DevicePixels(kLine, ratio));
    painter.save();
    painter.resetTransform();
    painter.scale(1 / ratio, 1 / ratio);
    painter.setClipping(false);
    FillRing(painter, outer, band, kFocusColour);
    FillRing(painter, outer.adjusted(band, band, -band, -band), line, Qt::white);
    painter.restore();
}

}  // namespace shell
