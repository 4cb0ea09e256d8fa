#pragma once

#include <cstdint>
#include <string>

namespace shell {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

constexpr Color Rgb(int r, int g, int b)
{
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b)};
}

enum class PenStyle { Solid, Null };

// A pen: solid pens of any width; a null pen draws no outline.
struct Pen {
    PenStyle style = PenStyle::Solid;
    int width = 1;
    Color color{};
    friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle { Solid, BackDiagonalHatch, Hollow };

// A brush: solid, hatched with lines rising to the right, or hollow (no fill).
struct Brush {
    BrushStyle style = BrushStyle::Solid;
    Color color{255, 255, 255};
    friend bool operator==(const Brush&, const Brush&) = default;
};

inline Brush SolidBrush(Color color) { return {BrushStyle::Solid, color}; }
inline Brush HatchBrush(Color color) { return {BrushStyle::BackDiagonalHatch, color}; }

// The platform's stock objects.
namespace stock {
inline constexpr Pen kBlackPen{PenStyle::Solid, 1, Color{0, 0, 0}};
inline constexpr Pen kWhitePen{PenStyle::Solid, 1, Color{255, 255, 255}};
inline constexpr Pen kNullPen{PenStyle::Null, 1, Color{0, 0, 0}};
inline constexpr Brush kWhiteBrush{BrushStyle::Solid, Color{255, 255, 255}};
inline constexpr Brush kLightGrayBrush{BrushStyle::Solid, Color{192, 192, 192}};
inline constexpr Brush kGrayBrush{BrushStyle::Solid, Color{128, 128, 128}};
inline constexpr Brush kDarkGrayBrush{BrushStyle::Solid, Color{64, 64, 64}};
inline constexpr Brush kBlackBrush{BrushStyle::Solid, Color{0, 0, 0}};
inline constexpr Brush kHollowBrush{BrushStyle::Hollow, Color{0, 0, 0}};
}  // namespace stock

// The labs' system colours, from the one palette every lab window and its dialogs are drawn
// in, whatever the desktop's theme.
enum class SystemColor {
    InfoBackground,   // tooltips and hint panels
    InfoText,         // their text
    Face,             // dialogs and buttons
    ActiveBorder,     // the frame of the active window
    WindowFrame,      // thin window frames
    WindowText,       // labels and captions on the face
    Field,            // the inside of edit fields and lists
    FieldText,        // what is typed in them
    Highlight,        // selected text
    HighlightText,    // its letters
    GrayText,         // unavailable controls
    ButtonHighlight,  // the lit edge of a raised face
    ButtonShadow,     // its shaded edge
    ButtonDarkShadow, // its outer shaded edge
};

constexpr Color GetSysColor(SystemColor color)
{
    switch (color) {
    case SystemColor::InfoBackground:
        return Color{255, 255, 225};
    case SystemColor::Face:
    case SystemColor::ActiveBorder:
        return Color{192, 192, 192};
    case SystemColor::WindowFrame:
    case SystemColor::WindowText:
    case SystemColor::FieldText:
    case SystemColor::InfoText:
        return Color{0, 0, 0};
    case SystemColor::Field:
    case SystemColor::HighlightText:
    case SystemColor::ButtonHighlight:
        return Color{255, 255, 255};
    case SystemColor::Highlight:
        return Color{0, 0, 128};
    case SystemColor::GrayText:
    case SystemColor::ButtonShadow:
        return Color{128, 128, 128};
    case SystemColor::ButtonDarkShadow:
        return Color{64, 64, 64};
    }
    return Color{};
}

// A font request. Height is the character cell in pixels (0: the surface's default size),
// width the average character width (0: natural), weight 400 regular, 700 bold. The face
// is a wish: every font of the suite is drawn in the suite's one compact Cyrillic face.
struct Font {
    int height = 0;
    int width = 0;
    int weight = 400;
    std::string face;
    friend bool operator==(const Font&, const Font&) = default;
};

enum class BkMode { Opaque, Transparent };

// Raster operations of PatBlt.
enum class PatternOp { PatCopy, Whiteness, Blackness };

}  // namespace shell
