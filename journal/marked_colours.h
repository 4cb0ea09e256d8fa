#pragma once

#include <QColor>

namespace journal {

// The colours that show a marked value, a result out of range or a lab not done, chosen
// together: a light tint behind and near-black text on it, whatever the desktop's theme (its
// own text colour may be light), so the text keeps a contrast of 11:1 at least. A selected
// row takes the theme's selection colours.
struct MarkedColours {
    // Behind a marked value in the block's records, here and in print.
    static constexpr unsigned kValueTint = 0xFFC7CE;
    // Behind a block that holds marked values, and behind a lab a student has not done.
    static constexpr unsigned kRowTint = 0xFFE4E4;
    // Behind a result outside the range the apparatus gives (not a mark: the arithmetic holds).
    static constexpr unsigned kOutsideTint = 0xFFE9B3;
    // The text on any of the tints.
    static constexpr unsigned kText = 0x1A1A1A;

    static QColor Value() { return QColor::fromRgb(kValueTint); }
    static QColor Row() { return QColor::fromRgb(kRowTint); }
    static QColor Outside() { return QColor::fromRgb(kOutsideTint); }
    static QColor Text() { return QColor::fromRgb(kText); }
};

}  // namespace journal
