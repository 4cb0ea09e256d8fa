#include "screen_fit.h"

#include <algorithm>

namespace shell {

double ScaleToFit(QSize client, QMargins frame, QSize available)
{
    if (client.isEmpty() || available.isEmpty())
        return 1.0;
    const double across = static_cast<double>(available.width() - frame.left() - frame.right()) / client.width();
    const double down = static_cast<double>(available.height() - frame.top() - frame.bottom()) / client.height();
    const double scale = std::min({1.0, across, down});
    // A frame larger than the screen leaves nothing sensible to fit; keep the size then.
    return scale > 0 ? scale : 1.0;
}

QPoint KeptOnScreen(const QRect& frame, const QRect& available)
{
    const int x = std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width()));
    const int y = std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height()));
    return {x, y};
}

}  // namespace shell
