#include "screen_pixels.h"

#include <QScreen>
#include <QWidget>

namespace shell {

QRect ScreenPixels(const QWidget& widget, const QRect& area)
{
    if (area.isNull())
        return {};
    const QScreen* screen = widget.screen();
    // The toolkit scales about each screen's top-left corner, which keeps its place.
    const QPointF origin = screen != nullptr ? QPointF(screen->geometry().topLeft()) : QPointF();
    const double ratio = widget.devicePixelRatioF();
    const QPointF topLeft = (QPointF(widget.mapToGlobal(area.topLeft())) - origin) * ratio + origin;
    return QRectF(topLeft, QSizeF(area.size()) * ratio).toAlignedRect();
}

}  // namespace shell
