#pragma once

// What a step of a lab's motion changed on its picture, against what it asked to repaint, and
// whether repainting only that gives the picture a whole repaint gives.

#include "manual_time.h"
#include "widgets.h"

#include <QImage>
#include <QRegion>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace testing_support {

// The device pixel ratios the repaints are checked at: the screen's own and two of a scaled
// desktop, one of them fractional.
inline constexpr std::array<double, 3> kCheckedRatios{1.0, 1.5, 2.0};

// The whole picture a lab would show now, drawn off-screen by its DrawFrame.
template <typename Lab>
shell::Canvas WholePicture(Lab& lab, shell::Size size, double ratio = 1.0)
{
    shell::Canvas surface(size, ratio);
    lab.DrawFrame(surface);
    return surface;
}

template <typename Lab>
QImage PictureOf(Lab& lab, shell::Size size, double ratio = 1.0)
{
    return PixelsOf(WholePicture(lab, size, ratio)).copy();
}

// The picture `surface` held, brought up to date as a paint does: the lab draws its frame
// again once for each rectangle of `invalid`, clipped to it alone.
template <typename Lab>
QImage RepaintedIn(Lab& lab, shell::Canvas& surface, const QRegion& invalid)
{
    for (const QRect& part : invalid) {
        surface.Internal().ClipTo(QRegion(part));
        lab.DrawFrame(surface);
    }
    surface.Internal().Unclip();
    return PixelsOf(surface).copy();
}

inline long long AreaOf(const QRegion& region)
{
    long long area = 0;
    for (const QRect& part : region)
        area += static_cast<long long>(part.width()) * part.height();
    return area;
}

inline long long DifferingPixels(const QImage& one, const QImage& other)
{
    long long differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y) ? 1 : 0;
    return differing;
}

// Pixels over some steps: what they changed and what they asked to repaint (in client
// pixels), and the device pixels, at any of the checked ratios, where repainting only that
// left the picture other than a whole repaint draws it.
struct StepRepaints {
    int steps = 0;
    long long changed = 0;
    long long repainted = 0;
    long long uncovered = 0;
    long long mostRepainted = 0;  // by one step
};

// Paints what is pending, does `act`, and adds to `record` what that changed on the picture
// against what it asked to repaint, at every checked ratio.
template <typename Lab, typename Act>
void RecordRepaints(Lab& lab, shell::Size size, StepRepaints& record, Act act)
{
    lab.UpdateWindow();
    std::array<std::optional<shell::Canvas>, kCheckedRatios.size()> before;
    for (std::size_t at = 0; at < kCheckedRatios.size(); ++at)
        before[at].emplace(WholePicture(lab, size, kCheckedRatios[at]));
    const QImage unchanged = PixelsOf(*before[0]).copy();
    act();
    const QRegion invalid = InvalidRegion(lab);
    ++record.steps;
    record.repainted += AreaOf(invalid);
    record.mostRepainted = std::max(record.mostRepainted, AreaOf(invalid));
    record.changed += DifferingPixels(unchanged, PictureOf(lab, size));
    for (std::size_t at = 0; at < kCheckedRatios.size(); ++at)
        record.uncovered +=
            DifferingPixels(RepaintedIn(lab, *before[at], invalid), PictureOf(lab, size, kCheckedRatios[at]));
}

// Moves the clock on a millisecond at a time until the window asks for a repaint (a step, or
// the end of a wait; `longestMs` at most), and adds what changed to `record`.
template <typename Lab>
void TakeStep(Lab& lab, shell::Size size, ManualTime& time, StepRepaints& record, int longestMs = 3000)
{
    using namespace std::chrono_literals;
    RecordRepaints(lab, size, record, [&] {
        for (int ms = 0; ms < longestMs && InvalidRegion(lab).isEmpty(); ++ms)
            time.Advance(1ms);
    });
}

}  // namespace testing_support
