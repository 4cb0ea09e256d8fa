#include "picture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace shell {

Canvas LoadBitmap(int id, double devicePixelRatio)
{
    QSvgRenderer renderer(QString(":/bitmaps/%1.svg").arg(id));
    if (!renderer.isValid())
        return Canvas(Size{1, 1}, devicePixelRatio);
    const QSize size = renderer.defaultSize();
    QImage image(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                 static_cast<int>(std::ceil(size.height() * devicePixelRatio)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, image.width(), image.height()));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return Canvas::FromImage(image);
}

}  // namespace shell
