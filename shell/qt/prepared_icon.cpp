#include "toolkit_text.h"

#include <QImage>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>

#include <optional>
#include <utility>

namespace shell {

namespace {

// An icon drawn from its SVG, but for its normal pictures at the sizes drawn when the
// program was built (fizlab_icon_pixmaps), which it reads instead. The window manager is
// sent a window's icon at four sizes as the window is made; drawn from the SVG they took
// about 1 ms of the start, 2 ms at twice the scale, and loaded the toolkit's module of SVG
// icons besides.
class PreparedIconEngine final : public QIconEngine {
public:
    explicit PreparedIconEngine(QString svg) : m_svg(std::move(svg)) {}

    // As the SVG's icon paints: its picture at the rectangle's size in the device's pixels.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const double ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (const std::optional<QPixmap> prepared = Prepared(rect.size() * ratio, mode))
            painter->drawPixmap(rect, *prepared);
        else
            Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (std::optional<QPixmap> prepared = Prepared(size, mode))
            return *prepared;
        return Drawn().pixmap(size, 1.0, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return Prepared(size, mode) ? size : Drawn().actualSize(size, mode, state);
    }
    // The SVG's icon names no sizes of its own either: it is drawn at any.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {}; }
    QString key() const override { return "fizlab prepared icon"; }
    QIconEngine* clone() const override { return new PreparedIconEngine(m_svg); }

private:
    // The normal picture at the size, where it was drawn when the program was built. Stored
    // as they are, its pixels are read where they lie in the program's image, which lasts as
    // long as the program.
    std::optional<QPixmap> Prepared(const QSize& size, QIcon::Mode mode) const
    {
        const int side = size.width();
        if (mode != QIcon::Normal || size.height() != side || side < 1)
            return std::nullopt;
        const QResource prepared(PreparedFile(side));
        if (!prepared.isValid() || prepared.compressionAlgorithm() != QResource::NoCompression ||
            prepared.size() != qint64{side} * side * 4)
            return std::nullopt;
        return QPixmap::fromImage(QImage(prepared.data(), side, side, side * 4, QImage::Format_ARGB32_Premultiplied));
    }

    // The pixels drawn when the program was built (fizlab_icon_pixmaps): :/icons/128.svg's
    // at 16 pixels are :/icons/128/16.argb.
    QString PreparedFile(int size) const
    {
        return QString("%1/%2.argb").arg(m_svg.chopped(4)).arg(size);
    }

    const QIcon& Drawn()
    {
        if (!m_drawn)
            m_drawn.emplace(m_svg);
        return *m_drawn;
    }

    QString m_svg;
    std::optional<QIcon> m_drawn;
};

}  // namespace

QIcon PreparedIcon(const QString& svg)
{
    return QIcon(new PreparedIconEngine(svg));
}

}  // namespace shell
