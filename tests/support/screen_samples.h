#pragma once

// Samples of a window's picture at client points, whatever its device pixel ratio.

#include <QImage>
#include <QRect>

#include <algorithm>

namespace testing_support {

inline QColor At(const QImage& screen, int x, int y)
{
    return screen.pixelColor(QPoint(x, y) * screen.devicePixelRatio());
}

// The darkest red component within a client rectangle.
inline int Darkest(const QImage& screen, const QRect& area)
{
    int darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            darkest = std::min(darkest, At(screen, x, y).red());
    return darkest;
}

}  // namespace testing_support
