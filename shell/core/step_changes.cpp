#include "step_changes.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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
    constexpr int kPiece = 40;  // pixels along the line one box covers
    const int margin = width / 2 + 2;
    const int length = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    const int pieces = length / kPiece + 1;
    Point start = from;
    for (int piece = 1; piece <= pieces; ++piece) {
        const Point end{from.x + (to.x - from.x) * piece / pieces, from.y + (to.y - from.y) * piece / pieces};
        Changed({std::min(start.x, end.x) - margin, std::min(start.y, end.y) - margin,
                 std::max(start.x, end.x) + margin + 1, std::max(start.y, end.y) + margin + 1});
        start = end;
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
