#include "shell/canvas.h"

#include "canvas_impl.h"
#include "toolkit_text.h"
#include "toolkit_translations.h"
#include "shell/lab_text.h"
#include "typeface.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <vector>

namespace shell {

namespace {

QColor ToQColor(Color color)
{
    return QColor(color.r, color.g, color.b);
}

Color FromQRgb(QRgb rgb)
{
    return Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Limits a painter to a region; one rectangle is given as such, which the toolkit clips far
// faster than a region.
void ClipPainter(QPainter& painter, const QRegion& region)
{
    if (region.rectCount() == 1)
        painter.setClipRect(region.boundingRect());
    else
        painter.setClipRegion(region);
}

// Coordinates beyond this, in either direction, lie far off any screen; they are clamped
// here so that no edge arithmetic can overflow.
constexpr int kFarthest = 1 << 20;

int Clamp(int coordinate)
{
    return std::clamp(coordinate, -kFarthest, kFarthest);
}

QPoint ClampedPoint(int x, int y)
{
    return {Clamp(x), Clamp(y)};
}

// Normalised bounding box: the platform swaps reversed corners.
QRect BoundingBox(int left, int top, int right, int bottom)
{
    left = Clamp(left);
    top = Clamp(top);
    right = Clamp(right);
    bottom = Clamp(bottom);
    return QRect(QPoint(std::min(left, right), std::min(top, bottom)), QPoint(std::max(left, right) - 1, std::max(top, bottom) - 1));
}

// A pen's width in client pixels as drawn at a ratio: at least one device pixel, so that a
// picture scaled below its size keeps every thin line.
double Thickness(int width, double ratio)
{
    return std::max(static_cast<double>(std::max(1, width)), 1.0 / ratio);
}

// Starts a painter in client pixels on an image at its ratio. The toolkit maps a painter to
// the image's ratio by itself only above 1; below, as where a window is scaled down to fit
// its screen, the canvas does.
void BeginInClientPixels(QPainter& painter, QImage& image)
{
    painter.begin(&image);
    if (image.devicePixelRatio() < 1)
        painter.scale(image.devicePixelRatio(), image.devicePixelRatio());
}

QImage BlankImage(Size size, double ratio, Color fill)
{
    QImage image(static_cast<int>(std::ceil(size.width * ratio)), static_cast<int>(std::ceil(size.height * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(ToQColor(fill));
    return image;
}

QFont QtFont(const Font& font)
{
    if (font.height == 0 && font.weight == 400)
        return SurfaceFont();
    // The height asked for is the character cell; the face's cell is about 1.3 em.
    const int cell = font.height != 0 ? std::abs(font.height) : SurfaceFont().pixelSize() * 13 / 10;
    QFont qfont = UiFont(std::max(1, static_cast<int>(std::lround(cell / 1.3))), font.weight);
    if (font.width > 0) {
        const int natural = QFontMetrics(qfont).averageCharWidth();
        if (natural > 0)
            qfont.setStretch(std::clamp(font.width * 100 / natural, 50, 200));
    }
    return qfont;
}

}  // namespace

QPainter* Canvas::Impl::Painter(const QRect& area)
{
    if (Hidden(area))
        return nullptr;
    touched |= area;
    if (target != nullptr)
        return target;
    // Drawing on a picture makes it a plain image of its own.
    Rendered();
    render = nullptr;
    if (!painter.isActive()) {
        BeginInClientPixels(painter, image);
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (clip)
            ClipPainter(painter, *clip);
    }
    return &painter;
}

void Canvas::Impl::Finish()
{
    if (painter.isActive())
        painter.end();
}

void Canvas::Impl::BindTo(QPainter& window, Size clientSize, double ratio, const QRegion& paintable)
{
    Finish();
    target = &window;
    targetRatio = ratio;
    targetClip = paintable;
    clip = paintable;
    ownSize = std::exchange(size, clientSize);
    ClipPainter(window, paintable);
    window.setRenderHint(QPainter::Antialiasing, false);
}

void Canvas::Impl::ClipTo(const QRegion& region)
{
    if (target != nullptr) {
        clip = targetClip.intersected(region);
        ClipPainter(*target, *clip);
        return;
    }
    Finish();
    clip = region;
}

void Canvas::Impl::Unclip()
{
    if (target != nullptr) {
        clip = targetClip;
        ClipPainter(*target, targetClip);
        return;
    }
    Finish();
    clip.reset();
}

void Canvas::Impl::Unbind()
{
    target = nullptr;
    clip.reset();
    size = ownSize;
}

void Canvas::Impl::SetFont(const QFont& font)
{
    qfont = font;
    fontKey = font.key().toStdString() + '\x1f';
    fontHeight = QFontMetrics(font).height();
}

void Canvas::Impl::SelectMade(const Font& font)
{
    auto made = std::find_if(madeFonts.begin(), madeFonts.end(), [&](const MadeFont& m) { return m.font == font; });
    if (made == madeFonts.end()) {
        SetFont(QtFont(font));
        madeFonts.push_back({font, qfont, fontKey, fontHeight});
        return;
    }
    qfont = made->qfont;
    fontKey = made->key;
    fontHeight = made->height;
}

bool Canvas::Impl::Hidden(const QRect& area) const
{
    return clip && !clip->intersects(area);
}

Canvas::Impl::TextExtent Canvas::Impl::Measured(std::string_view text)
{
    // The labs measure and draw the same few captions every frame: each is measured once
    // per font.
    constexpr std::size_t kMostKept = 512;
    std::string key = fontKey;
    key += text;
    if (const auto it = textExtents.find(key); it != textExtents.end())
        return it->second;
    if (textExtents.size() >= kMostKept)
        textExtents.clear();
    const QFontMetrics metrics(qfont);
    const TextExtent extent{metrics.horizontalAdvance(ToQString(text)), metrics.height()};
    textExtents.emplace(std::move(key), extent);
    return extent;
}

const QImage& Canvas::Impl::TextPixels(std::string_view text, TextExtent extent)
{
    // Large glyphs miss the toolkit's glyph cache and are drawn from their outlines each
    // time: a caption is drawn once per font, colour and ratio, then copied.
    constexpr qsizetype kMostBytes = 8 << 20;
    const double ratio = Ratio();
    std::string key = fontKey;
    key += std::to_string(ToQColor(textColor).rgb()) + '\x1f' + std::to_string(ratio) + '\x1f';
    key += text;
    if (const auto it = textPixels.find(key); it != textPixels.end())
        return it->second;
    if (textPixelBytes >= kMostBytes) {
        textPixels.clear();
        textPixelBytes = 0;
    }
    const QSizeF cell(extent.width + 2 * kTextMargin, extent.height + 2 * kTextMargin);
    QImage pixels((cell * ratio).toSize() + QSize(1, 1), QImage::Format_ARGB32_Premultiplied);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(Qt::transparent);
    QPainter painter;
    BeginInClientPixels(painter, pixels);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(qfont);
    painter.setPen(ToQColor(textColor));
    QStaticText layout(ToQString(text));
    layout.setTextFormat(Qt::PlainText);
    layout.prepare(QTransform(), qfont);
    painter.drawStaticText(QPointF(kTextMargin, kTextMargin), layout);
    painter.end();
    textPixelBytes += pixels.sizeInBytes();
    return textPixels.emplace(std::move(key), std::move(pixels)).first->second;
}

void Canvas::Impl::Rendered()
{
    if (render && image.isNull())
        RenderAt(pictureRatio);
}

void Canvas::Impl::RenderAt(double ratio)
{
    image = render(ratio);
    image.setDevicePixelRatio(ratio);
    pictureRatio = ratio;
}

const QImage& Canvas::Impl::Pixels()
{
    Finish();
    Rendered();
    return image;
}

const QImage& Canvas::Impl::PixelsAt(double ratio)
{
    Finish();
    if (render && (image.isNull() || ratio != Ratio()))
        RenderAt(ratio);
    return image;
}

// Fills a rectangle of client pixels with the selected brush (hatching over the
// background colour unless the background is transparent).
void Canvas::Impl::FillRect(const QRectF& rect)
{
    if (brush.style == BrushStyle::Hollow)
        return;
    QPainter* p = Painter(rect.toAlignedRect());
    if (p == nullptr)
        return;
    if (brush.style == BrushStyle::BackDiagonalHatch && bkMode == BkMode::Opaque)
        p->fillRect(rect, ToQColor(bkColor));
    p->fillRect(rect, brush.style == BrushStyle::Solid ? QBrush(ToQColor(brush.color)) : QtBrush());
}

QPen Canvas::Impl::QtPen() const
{
    if (pen.style == PenStyle::Null)
        return Qt::NoPen;
    QPen qpen(ToQColor(pen.color), Thickness(pen.width, Ratio()));
    qpen.setCapStyle(Qt::FlatCap);
    qpen.setJoinStyle(Qt::MiterJoin);
    return qpen;
}

QBrush Canvas::Impl::QtBrush() const
{
    switch (brush.style) {
    case BrushStyle::Hollow:
        return Qt::NoBrush;
    case BrushStyle::Solid:
        return QBrush(ToQColor(brush.color));
    case BrushStyle::BackDiagonalHatch: {
        // An 8-pixel cell crossed by one line rising to the right, drawn at the surface's
        // ratio so that cells and lines keep their client size on high-density surfaces.
        const int ratio = std::max(1, static_cast<int>(std::lround(Ratio())));
        QImage cell(8 * ratio, 8 * ratio, QImage::Format_ARGB32_Premultiplied);
        cell.fill(Qt::transparent);
        for (int i = 0; i < 8; ++i)
            for (int dy = 0; dy < ratio; ++dy)
                for (int dx = 0; dx < ratio; ++dx)
                    cell.setPixelColor((7 - i) * ratio + dx, i * ratio + dy, ToQColor(brush.color));
        cell.setDevicePixelRatio(ratio);
        return QBrush(cell);
    }
    }
    return Qt::NoBrush;
}

// One line from a to b without its end pixel.
void Canvas::Impl::Line(QPoint a, QPoint b)
{
    if (pen.style == PenStyle::Null || a == b)
        return;
    const int width = std::max(1, pen.width);
    // Both ends' pixels with the pen and its smoothing around them: the end pixel is left
    // out, but the smoothing of the pixel before it reaches into it.
    const QRect ends(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())), QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
    QPainter* p = Painter(ends.adjusted(-width - 1, -width - 1, width + 1, width + 1));
    if (p == nullptr)
        return;
    const int before = (width - 1) / 2;
    const double thickness = Thickness(pen.width, Ratio());
    if (a.y() == b.y() || a.x() == b.x()) {
        // Axis-aligned lines are exact pixel runs: from a up to, not including, b. Widened to
        // a device pixel, a run stays centred on its client pixels.
        const double side = before + (thickness - width) / 2;
        QRectF run;
        if (a.y() == b.y()) {
            const int from = a.x() < b.x() ? a.x() : b.x() + 1;
            run = QRectF(from, a.y() - side, std::abs(b.x() - a.x()), thickness);
        } else {
            const int from = a.y() < b.y() ? a.y() : b.y() + 1;
            run = QRectF(a.x() - side, from, thickness, std::abs(b.y() - a.y()));
        }
        p->fillRect(run, ToQColor(pen.color));
        return;
    }
    // A slanting line is smoothed on a picture of its own, in whole device pixels, and copied:
    // the toolkit cuts a line to the clip before smoothing it, so a line drawn straight under
    // the clip of a repaint that crosses it would be smoothed otherwise than drawn whole.
    const QTransform clientToDevice = p->deviceTransform();
    const QTransform deviceToClient = clientToDevice.inverted();
    QPoint origin;
    const std::vector<QImage>& bands = LineSprite(clientToDevice, p->device()->devicePixelRatio(), a, b, origin);
    p->save();
    p->resetTransform();
    // Untransformed, the painter still maps to the device by its ratio and, on a widget, by
    // the widget's place in its window: each band goes where that puts its device pixels.
    const QTransform deviceToPainter = p->deviceTransform().inverted();
    for (const QImage& band : bands) {
        const QRect onDevice(origin + band.offset(), band.size());
        if (!Hidden(deviceToClient.mapRect(QRectF(onDevice)).toAlignedRect().adjusted(-1, -1, 1, 1)))
            p->drawImage(deviceToPainter.map(QPointF(onDevice.topLeft())), band);
    }
    p->restore();
}

const std::vector<QImage>& Canvas::Impl::LineSprite(const QTransform& device, double deviceRatio, QPoint a, QPoint b,
                                                   QPoint& origin)
{
    constexpr std::size_t kMostKept = 64;
    constexpr int kBandRows = 32;
    const QLineF line = device.map(QLineF(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5)));
    const double scale = std::hypot(device.m11(), device.m12());
    const double reach = Thickness(pen.width, Ratio()) * scale / 2 + 2;
    const QRect area = QRectF(line.p1(), line.p2()).normalized().adjusted(-reach, -reach, reach, reach).toAlignedRect();
    origin = area.topLeft();
    // The same line at the same place within its whole device pixels is the same picture.
    const double fields[] = {device.m11(), device.m12(), device.m21(), device.m22(),
                             line.x1() - area.x(), line.y1() - area.y(), line.x2() - area.x(), line.y2() - area.y(),
                             static_cast<double>(pen.width), static_cast<double>(ToQColor(pen.color).rgb()), Ratio(),
                             deviceRatio};
    // Keyed by the fields' exact bits: cheaper to make than text, and never two lines in one.
    std::string key(reinterpret_cast<const char*>(fields), sizeof fields);
    if (const auto it = lineSprites.find(key); it != lineSprites.end())
        return it->second;
    if (lineSprites.size() >= kMostKept)
        lineSprites.clear();
    // Smoothed whole on the kept scratch picture, so that a moving line costs no fresh
    // memory at every step; only the part of each band of rows that the line reaches is kept.
    if (lineScratch.width() < area.width() || lineScratch.height() < area.height())
        lineScratch = QImage(area.size().expandedTo(lineScratch.size()), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < area.height(); ++y)
        std::fill_n(reinterpret_cast<QRgb*>(lineScratch.scanLine(y)), area.width(), QRgb{0});
    {
        QPainter painter(&lineScratch);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
        painter.setPen(QtPen());
        painter.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
    }
    std::vector<QImage> bands;
    for (int top = 0; top < area.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, area.height() - top);
        int left = area.width();
        int right = -1;
        for (int y = top; y < top + rows; ++y) {
            const QRgb* row = reinterpret_cast<const QRgb*>(lineScratch.constScanLine(y));
            int first = 0;
            while (first < area.width() && row[first] == 0)
                ++first;
            if (first == area.width())
                continue;
            int last = area.width() - 1;
            while (row[last] == 0)
                --last;
            left = std::min(left, first);
            right = std::max(right, last);
        }
        if (right < left)
            continue;
        QImage band = lineScratch.copy(left, top, right - left + 1, rows);
        band.setDevicePixelRatio(deviceRatio);
        band.setOffset({left, top});
        bands.push_back(std::move(band));
    }
    return lineSprites.emplace(std::move(key), std::move(bands)).first->second;
}

Canvas::Canvas(Size size, double devicePixelRatio) : m_impl(std::make_unique<Impl>())
{
    m_impl->size = size;
    m_impl->image = BlankImage(size, devicePixelRatio > 0 ? devicePixelRatio : 1.0, Rgb(255, 255, 255));
    m_impl->SetFont(SurfaceFont());
}

Canvas::~Canvas()
{
    if (m_impl)
        m_impl->Finish();
}

Canvas::Canvas(Canvas&&) noexcept = default;
Canvas& Canvas::operator=(Canvas&&) noexcept = default;

Canvas PictureCanvas(Size size, std::function<QImage(double ratio)> render, double ratio)
{
    Canvas canvas(Size{1, 1});
    Canvas::Impl& impl = canvas.Internal();
    // The picture is drawn when first shown, at the ratio of the surface that shows it.
    impl.size = size;
    impl.image = QImage();
    impl.pictureRatio = ratio;
    impl.render = std::move(render);
    return canvas;
}

Size Canvas::GetSize() const
{
    return m_impl->size;
}

double Canvas::DevicePixelRatio() const
{
    return m_impl->Ratio();
}

void Canvas::Resize(Size size, double devicePixelRatio, Color background)
{
    const double ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    if (size == m_impl->size && ratio == m_impl->Ratio())
        return;
    QImage resized = BlankImage(size, ratio, background);
    {
        QPainter copy;
        BeginInClientPixels(copy, resized);
        copy.drawImage(QPointF(0, 0), m_impl->Pixels());
    }
    m_impl->image = std::move(resized);
    m_impl->size = size;
    m_impl->render = nullptr;
}

Pen Canvas::SelectPen(const Pen& pen)
{
    return std::exchange(m_impl->pen, pen);
}

Brush Canvas::SelectBrush(const Brush& brush)
{
    return std::exchange(m_impl->brush, brush);
}

Font Canvas::SelectFont(const Font& font)
{
    m_impl->SelectMade(font);
    return std::exchange(m_impl->font, font);
}

Color Canvas::SetTextColor(Color color)
{
    return std::exchange(m_impl->textColor, color);
}

Color Canvas::SetBkColor(Color color)
{
    return std::exchange(m_impl->bkColor, color);
}

BkMode Canvas::SetBkMode(BkMode mode)
{
    return std::exchange(m_impl->bkMode, mode);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    const QRect box = BoundingBox(left, top, right, bottom);
    if (box.isEmpty())
        return;
    if (m_impl->pen.style == PenStyle::Null) {
        m_impl->FillRect(QRectF(box.x(), box.y(), box.width() - 1, box.height() - 1));
        return;
    }
    m_impl->FillRect(QRectF(box));
    const int reach = m_impl->pen.width;  // a wide pen's half that lies outside the box
    QPainter* p = m_impl->Painter(box.adjusted(-reach, -reach, reach, reach));
    if (p == nullptr)
        return;
    p->setPen(m_impl->QtPen());
    p->setBrush(Qt::NoBrush);
    p->drawRect(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 1, box.height() - 1));
}

void Canvas::Impl::EllipseShape(QPainter& p, const QRect& box) const
{
    p.setRenderHint(QPainter::Antialiasing, true);
    if (brush.style == BrushStyle::BackDiagonalHatch && bkMode == BkMode::Opaque) {
        p.setPen(Qt::NoPen);
        p.setBrush(ToQColor(bkColor));
        p.drawEllipse(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 1, box.height() - 1));
    }
    p.setBrush(QtBrush());
    p.setPen(QtPen());
    if (pen.style == PenStyle::Null)
        p.drawEllipse(QRectF(box.x(), box.y(), box.width() - 1, box.height() - 1));
    else
        p.drawEllipse(QRectF(box.x() + 0.5, box.y() + 0.5, box.width() - 1, box.height() - 1));
    p.setRenderHint(QPainter::Antialiasing, false);
}

const QImage* Canvas::Impl::EllipseSprite(const QTransform& device, double deviceRatio, const QRect& box, int margin)
{
    // A smoothed ellipse costs far more to draw than to copy, and the labs draw the same few
    // again and again in new places. A copy moved by whole device pixels is the same picture,
    // so at a fractional ratio each sub-pixel phase of the box has a picture of its own; a
    // hatch depends on where it lies, so it is always drawn. Only shapes that fit on a screen
    // are kept.
    constexpr int kLargestKept = 1024;
    if (brush.style == BrushStyle::BackDiagonalHatch || box.width() > kLargestKept || box.height() > kLargestKept)
        return nullptr;
    constexpr std::size_t kMostKept = 64;
    const QRectF placed = device.mapRect(QRectF(box.adjusted(-margin, -margin, margin, margin)));
    const QRect area = placed.toAlignedRect();
    const bool whole = Ratio() == std::floor(Ratio()) && placed.topLeft() == QPointF(area.topLeft());
    // One within twice its pen is all outline, its pixels half covered by pen and fill at
    // once: at a fractional ratio a copy would blend them a level apart from the ellipse
    // drawn in place, so it is drawn, which costs little at that size.
    const int outline = pen.style == PenStyle::Null ? 0 : 2 * pen.width;
    if (!whole && (box.width() <= outline || box.height() <= outline))
        return nullptr;
    const double fields[] = {device.m11(), device.m12(), device.m21(), device.m22(),
                             placed.x() - area.x(), placed.y() - area.y(),
                             static_cast<double>(box.width()), static_cast<double>(box.height()),
                             static_cast<double>(margin), static_cast<double>(pen.style), static_cast<double>(pen.width),
                             static_cast<double>(ToQColor(pen.color).rgb()), static_cast<double>(brush.style),
                             static_cast<double>(ToQColor(brush.color).rgb()), Ratio(), deviceRatio};
    // Keyed by the fields' exact bits: cheaper to make than text, and never two ellipses in one.
    std::string key(reinterpret_cast<const char*>(fields), sizeof fields);
    if (const auto it = ellipseSprites.find(key); it != ellipseSprites.end()) {
        it->second.setOffset(area.topLeft());
        return &it->second;
    }
    if (ellipseSprites.size() >= kMostKept)
        ellipseSprites.clear();
    QImage sprite(area.size(), QImage::Format_ARGB32_Premultiplied);
    sprite.fill(Qt::transparent);
    {
        // Each is smoothed as it would be drawn on the device: at a whole ratio on whole device
        // pixels about its own corner, as the surfaces of a whole ratio draw it; otherwise at
        // its place on the device.
        QPainter painter(&sprite);
        painter.setTransform(whole ? QTransform(device.m11(), device.m12(), device.m21(), device.m22(), 0, 0)
                                   : device * QTransform::fromTranslate(-area.x(), -area.y()));
        EllipseShape(painter, whole ? QRect(QPoint(margin, margin), box.size()) : box);
    }
    sprite.setDevicePixelRatio(deviceRatio);
    QImage& kept = ellipseSprites.emplace(std::move(key), std::move(sprite)).first->second;
    kept.setOffset(area.topLeft());
    return &kept;
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    const QRect box = BoundingBox(left, top, right, bottom);
    if (box.isEmpty())
        return;
    const int margin = std::max(1, m_impl->pen.width);
    QPainter* p = m_impl->Painter(box.adjusted(-margin, -margin, margin, margin));
    if (p == nullptr)
        return;
    const QImage* sprite = m_impl->EllipseSprite(p->deviceTransform(), p->device()->devicePixelRatio(), box, margin);
    if (sprite == nullptr) {
        m_impl->EllipseShape(*p, box);
        return;
    }
    p->save();
    p->resetTransform();
    p->drawImage(p->deviceTransform().inverted().map(QPointF(sprite->offset())), *sprite);
    p->restore();
}

void Canvas::MoveTo(int x, int y)
{
    m_impl->position = ClampedPoint(x, y);
}

void Canvas::LineTo(int x, int y)
{
    const QPoint end = ClampedPoint(x, y);
    m_impl->Line(m_impl->position, end);
    m_impl->position = end;
}

void Canvas::TextOut(int x, int y, std::string_view lab)
{
    const std::string text = LabText(lab);
    if (text.empty())
        return;
    x = Clamp(x);
    y = Clamp(y);
    constexpr int margin = Canvas::Impl::kTextMargin;
    // A line takes the rows of its font's cell from its start rightwards: where none of that
    // can be seen, it is not even measured.
    const QRect rows(QPoint(x - margin, y - margin), QPoint(kFarthest, y + m_impl->fontHeight + margin - 1));
    if (m_impl->Hidden(rows))
        return;
    const Canvas::Impl::TextExtent extent = m_impl->Measured(text);
    const QRect area(x, y, extent.width, extent.height);
    QPainter* p = m_impl->Painter(area.adjusted(-margin, -margin, margin, margin));
    if (p == nullptr)
        return;
    if (m_impl->bkMode == BkMode::Opaque)
        p->fillRect(area, ToQColor(m_impl->bkColor));
    p->drawImage(QPointF(x - margin, y - margin), m_impl->TextPixels(text, extent));
}

Size Canvas::GetTextExtent(std::string_view text) const
{
    const Canvas::Impl::TextExtent extent = m_impl->Measured(LabText(text));
    return {extent.width, extent.height};
}

bool Canvas::FloodFill(int x, int y, Color border)
{
    if (m_impl->target != nullptr)
        return false;
    m_impl->Finish();
    m_impl->Rendered();
    QImage& image = m_impl->image;
    const double ratio = m_impl->Ratio();
    const QPoint seed(static_cast<int>((Clamp(x) + 0.5) * ratio), static_cast<int>((Clamp(y) + 0.5) * ratio));
    if (!image.rect().contains(seed))
        return false;
    const QRgb borderRgb = ToQColor(border).rgb();
    const QRgb start = image.pixel(seed);
    // A pixel stops the fill when it is nearer the border colour than the colour the fill
    // started on, or when it is a blend of the two a quarter of the way or more towards the
    // border: the smoothed edge of a thin line, whose pixels may each hold less than half
    // of it. Other colours are filled over, as the border is all that bounds the fill.
    const auto distance = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    const int span = distance(start, borderRgb);
    if (span == 0)
        return false;
    constexpr int kBlendRounding = 6;
    const auto isBorder = [&](QRgb pixel) {
        const int fromStart = distance(pixel, start);
        const int toBorder = distance(pixel, borderRgb);
        return toBorder < fromStart || (4 * fromStart >= span && fromStart + toBorder <= span + kBlendRounding);
    };

    // Mark the region first, then paint it with the brush (which may be a pattern).
    QImage mask(image.size(), QImage::Format_Alpha8);
    mask.fill(0);
    std::vector<QPoint> stack{seed};
    QRect filled;  // in device pixels
    while (!stack.empty()) {
        const QPoint point = stack.back();
        stack.pop_back();
        if (!image.rect().contains(point) || mask.constScanLine(point.y())[point.x()] != 0 || isBorder(image.pixel(point)))
            continue;
        mask.scanLine(point.y())[point.x()] = 255;
        filled |= QRect(point, QSize(1, 1));
        stack.push_back({point.x() + 1, point.y()});
        stack.push_back({point.x() - 1, point.y()});
        stack.push_back({point.x(), point.y() + 1});
        stack.push_back({point.x(), point.y() - 1});
    }
    // Only the filled part is painted and copied: images of the whole surface would cost
    // far more, and the toolkit would spread their conversion over a pool of threads.
    const QPointF offset = QPointF(filled.topLeft()) / ratio;
    const QRectF area(offset, QSizeF(filled.size()) / ratio);
    QImage fill(filled.size(), QImage::Format_ARGB32_Premultiplied);
    fill.setDevicePixelRatio(ratio);
    fill.fill(Qt::transparent);
    {
        QPainter fillPainter(&fill);
        // In the surface's coordinates, so that a hatch lies as it does on the whole of it.
        fillPainter.translate(-offset);
        if (m_impl->brush.style == BrushStyle::BackDiagonalHatch && m_impl->bkMode == BkMode::Opaque)
            fillPainter.fillRect(area, ToQColor(m_impl->bkColor));
        fillPainter.fillRect(area, m_impl->QtBrush());
        fillPainter.resetTransform();
        fillPainter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        QImage alpha = mask.copy(filled).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        alpha.setDevicePixelRatio(ratio);
        fillPainter.drawImage(QPointF(0, 0), alpha);
    }
    if (QPainter* p = m_impl->Painter(area.toAlignedRect()))
        p->drawImage(offset, fill);
    return true;
}

void Canvas::PatBlt(int x, int y, int width, int height, PatternOp op)
{
    const QRectF rect(BoundingBox(x, y, x + Clamp(width), y + Clamp(height)));
    switch (op) {
    case PatternOp::PatCopy:
        m_impl->FillRect(rect);
        return;
    case PatternOp::Whiteness:
    case PatternOp::Blackness:
        if (QPainter* p = m_impl->Painter(rect.toAlignedRect()))
            p->fillRect(rect, op == PatternOp::Whiteness ? Qt::white : Qt::black);
        return;
    }
}

bool Canvas::MayShow(const Rect& area) const
{
    return !m_impl->Hidden(QRect(area.left, area.top, area.Width(), area.Height()));
}

void Canvas::BitBlt(int x, int y, int width, int height, const Canvas& source, int sourceX, int sourceY)
{
    StretchBlt(x, y, width, height, source, sourceX, sourceY, width, height);
}

void Canvas::StretchBlt(int x, int y, int width, int height, const Canvas& source, int sourceX, int sourceY,
                        int sourceWidth, int sourceHeight)
{
    x = Clamp(x);
    y = Clamp(y);
    width = Clamp(width);
    height = Clamp(height);
    QPainter* p = m_impl->Painter(QRect(x, y, width, height).normalized());
    if (p == nullptr)
        return;
    // A picture is drawn for the first time only where it shows.
    const QImage& pixels = source.m_impl->PixelsAt(m_impl->Ratio());
    const double ratio = source.DevicePixelRatio();
    p->setRenderHint(QPainter::SmoothPixmapTransform, width != sourceWidth || height != sourceHeight);
    p->drawImage(QRectF(x, y, width, height), pixels,
                QRectF(sourceX * ratio, sourceY * ratio, sourceWidth * ratio, sourceHeight * ratio));
}

Color Canvas::GetPixel(int x, int y) const
{
    if (m_impl->target != nullptr)
        return {};
    const QImage& image = m_impl->Pixels();
    const double ratio = m_impl->Ratio();
    const QPoint point(static_cast<int>((Clamp(x) + 0.5) * ratio), static_cast<int>((Clamp(y) + 0.5) * ratio));
    if (!image.rect().contains(point))
        return {};
    return FromQRgb(image.pixel(point));
}

}  // namespace shell
