#include "shell/picture.h"

#include "canvas_impl.h"
#include "toolkit_translations.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <memory>

namespace shell {

Canvas LoadBitmap(int id, double devicePixelRatio)
{
    // A picture with words has one of its own in the programs' language, where it was drawn.
    const QString translated = QString(":/bitmaps/%1.%2.svg").arg(id).arg(SuiteLanguage());
    auto renderer = std::make_shared<QSvgRenderer>(QFile::exists(translated) ? translated
                                                                              : QString(":/bitmaps/%1.svg").arg(id));
    if (!renderer->isValid())
        return Canvas(Size{1, 1}, devicePixelRatio);
    const QSize size = renderer->defaultSize();
    const auto render = [renderer, size](double ratio) {
        QImage image(static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio)),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer->render(&painter, QRectF(0, 0, image.width(), image.height()));
        return image;
    };
    return PictureCanvas({size.width(), size.height()}, render, devicePixelRatio);
}

}  // namespace shell
