#pragma once

#include "shell/canvas.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QStaticText>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// The toolkit side of a Canvas: an image at the surface's device pixel ratio, a painter on
// it while drawing goes on, and the selections.
struct Canvas::Impl {
    QImage image;
    Size size;  // in client pixels
    QPainter painter;
    std::optional<QRegion> clip;  // in client pixels; none: the whole surface
    // While a window paints in place: the window's painter, already mapped to client pixels,
    // its ratio of device pixels, and the part it may paint.
    QPainter* target = nullptr;
    double targetRatio = 1.0;
    QRegion targetClip;
    Size ownSize;  // the image's size, while the window's is lent
    // For a picture: draws it afresh at another ratio, so that it stays sharp on any surface.
    // Until it is first shown its image is null and pictureRatio says at what ratio it stands.
    std::function<QImage(double ratio)> render;
    double pictureRatio = 1.0;
    // Draws a picture not yet drawn.
    void Rendered();
    void RenderAt(double ratio);

    Pen pen = stock::kBlackPen;
    Brush brush = stock::kWhiteBrush;
    Font font;
    QFont qfont;
    Color textColor{0, 0, 0};
    Color bkColor{255, 255, 255};
    BkMode bkMode = BkMode::Opaque;
    QPoint position;

    // A line of text measured in the selected font: its advance and cell height.
    struct TextExtent {
        int width;
        int height;
    };
    std::map<std::string, TextExtent, std::less<>> textExtents;
    std::string fontKey;  // what tells the selected font's texts from others
    int fontHeight = 0;   // the cell height of every line in the selected font
    void SetFont(const QFont& font);
    // The labs select the same few fonts over and over: each is made once per surface.
    struct MadeFont {
        Font font;
        QFont qfont;
        std::string key;
        int height;
    };
    std::vector<MadeFont> madeFonts;
    void SelectMade(const Font& font);
    // True when nothing drawn within `area` could be seen: it lies outside the clip.
    bool Hidden(const QRect& area) const;
    TextExtent Measured(std::string_view text);
    // A line of text drawn once in the text colour at the surface's ratio, on a transparent
    // image with kTextMargin client pixels around its cell for the glyphs that reach out.
    static constexpr int kTextMargin = 2;
    const QImage& TextPixels(std::string_view text, TextExtent extent);
    std::map<std::string, QImage, std::less<>> textPixels;
    qsizetype textPixelBytes = 0;

    // The painter for a drawing that reaches no farther than `area`, in client pixels; none
    // when nothing drawn there could be seen, so that a paint of a small part of a scene
    // costs only what meets that part.
    QPainter* Painter(const QRect& area);
    // Draws an ellipse in its bounding box with the selections.
    void EllipseShape(QPainter& painter, const QRect& box) const;
    // The ellipse in `box` smoothed once with the selections, with `margin` client pixels
    // around it for the pen, under the painter's `device` transform, on a picture of whole
    // device pixels whose offset is where it lies on the device; none where a copy would not
    // be the same picture.
    const QImage* EllipseSprite(const QTransform& device, double deviceRatio, const QRect& box, int margin);
    std::map<std::string, QImage, std::less<>> ellipseSprites;
    // The slanting line from a to b smoothed once with the selected pen, under the painter's
    // `device` transform, on pictures of whole device pixels (at the device's ratio): bands
    // of rows, each only as wide as the line in it, their offsets from `origin`, the device
    // pixel where the line's box begins.
    const std::vector<QImage>& LineSprite(const QTransform& device, double deviceRatio, QPoint a, QPoint b,
                                          QPoint& origin);
    std::map<std::string, std::vector<QImage>, std::less<>> lineSprites;
    QImage lineScratch;
    // What has been drawn since it was last emptied, in client pixels.
    QRect touched;
    void Finish();
    double Ratio() const
    {
        if (target != nullptr)
            return targetRatio;
        return image.isNull() ? pictureRatio : image.devicePixelRatio();
    }
    // Draws onto a window's painter instead of the image until Unbind; the selections stay.
    void BindTo(QPainter& painter, Size clientSize, double ratio, const QRegion& paintable);
    void Unbind();
    // Limits drawing to a region of client pixels (within what a bound window may paint).
    void ClipTo(const QRegion& region);
    void Unclip();
    // The pixels with all drawing done.
    const QImage& Pixels();
    // The pixels at a ratio: a picture is drawn afresh at it when it differs.
    const QImage& PixelsAt(double ratio);

    void FillRect(const QRectF& rect);
    QPen QtPen() const;
    QBrush QtBrush() const;
    void Line(QPoint a, QPoint b);
};

// A canvas holding a picture's pixels, drawn afresh by render whenever a surface of another
// ratio takes it.
Canvas PictureCanvas(Size size, std::function<QImage(double ratio)> render, double ratio);

}  // namespace shell
