#include "step_changes.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace shell {

namespace {

long long Area(const Rect& rect)
{
    return static_cast<long long>(rect.Width()) * rect.Height();
}

Rect Bounds(const Rect& a, const Rect& b)
{
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

// The first multiple of `step` beyond `at`.
int NextGridLine(int at, int step)
{
    const int below = at / step - (at % step < 0 ? 1 : 0);
    return (below + 1) * step;
}

}  // namespace

void StepChanges::Moved(const Rect& before, const Rect& after)
{
    Changed(before);
    Changed(after);
}

void StepChanges::Changed(const Rect& part)
{
    if (part.Width() > 0 && part.Height() > 0)
        m_parts.push_back(part);
}

void StepChanges::Line(Point from, Point to, int width)
{
    // The boxes are cut where the line crosses a grid of kPiece pixels along its longer
    // extent, so that lines that run alike (a thread before and after a step, two threads
    // side by side) give boxes with the same edges: the toolkit keeps a repaint as bands of
    // rectangles, and boxes that share their edges break into few.
    constexpr int kPiece = 40;
    const bool steep = std::abs(to.y - from.y) >= std::abs(to.x - from.x);
    // Along: the longer extent; across: the other, where a slanting line's width spreads by
    // up to 1.5 times its own.
    const auto along = [steep](Point p) { return steep ? p.y : p.x; };
    const auto across = [steep](Point p) { return steep ? p.x : p.y; };
    if (along(from) > along(to))
        std::swap(from, to);
    const int start = along(from), end = along(to);
    const int reach = width / 2 + 2;
    const int spread = (3 * width + 3) / 4 + 2;
    const auto acrossAt = [&](int at) {
        return end == start ? across(from) : across(from) + (across(to) - across(from)) * (at - start) / (end - start);
    };
    int first = start;
    while (first <= end) {
        const int next = std::min(end, NextGridLine(first, kPiece));
        const int low = std::min(acrossAt(first), acrossAt(next)) - spread;
        const int high = std::max(acrossAt(first), acrossAt(next)) + spread + 1;
        const int begin = first == start ? first - reach : first;
        const int stop = next == end ? next + reach + 1 : next;
        Changed(steep ? Rect{low, begin, high, stop} : Rect{begin, low, stop, high});
        if (next == end)
            break;
        first = next;
    }
}

std::vector<Rect> StepChanges::Joined(std::size_t most) const
{
    std::vector<Rect> parts = m_parts;
    most = std::max<std::size_t>(most, 1);
    for (;;) {
        // The pair whose bounding box adds the least area to what the two cover; a pair
        // that overlaps or touches adds nothing worth a rectangle of its own.
        long long leastWaste = std::numeric_limits<long long>::max();
        std::size_t first = 0, second = 0;
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (std::size_t j = i + 1; j < parts.size(); ++j) {
                const long long waste = Area(Bounds(parts[i], parts[j])) - Area(parts[i]) - Area(parts[j]);
                if (waste < leastWaste) {
                    leastWaste = waste;
                    first = i;
                    second = j;
                }
            }
        if (parts.size() <= most && leastWaste > 0)
            return parts;
        if (parts.size() < 2)
            return parts;
        parts[first] = Bounds(parts[first], parts[second]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(second));
    }
}

}  // namespace shell
