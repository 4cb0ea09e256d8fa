#pragma once

// What a step of a lab's motion changed on its picture, against what it asked to repaint.

#include "manual_time.h"
#include "widgets.h"

#include <QImage>
#include <QRegion>

#include <algorithm>
#include <chrono>

namespace testing_support {

// The whole picture a lab would show now, drawn off-screen by its DrawFrame.
template <typename Lab>
QImage PictureOf(Lab& lab, shell::Size size)
{
    shell::Canvas surface(size);
    lab.DrawFrame(surface);
    return PixelsOf(surface).copy();
}

inline long long AreaOf(const QRegion& region)
{
    long long area = 0;
    for (const QRect& part : region)
        area += static_cast<long long>(part.width()) * part.height();
    return area;
}

// Pixels over some steps: what they changed, what they asked to repaint, and the changed
// ones they left out.
struct StepRepaints {
    int steps = 0;
    long long changed = 0;
    long long repainted = 0;
    long long uncovered = 0;
    long long mostRepainted = 0;  // by one step
};

// Paints what is pending, does `act`, and adds to `record` what that changed on the picture
// against what it asked to repaint.
template <typename Lab, typename Act>
void RecordRepaints(Lab& lab, shell::Size size, StepRepaints& record, Act act)
{
    lab.UpdateWindow();
    const QImage before = PictureOf(lab, size);
    act();
    const QRegion invalid = InvalidRegion(lab);
    const QImage after = PictureOf(lab, size);
    ++record.steps;
    record.repainted += AreaOf(invalid);
    record.mostRepainted = std::max(record.mostRepainted, AreaOf(invalid));
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y)) {
                ++record.changed;
                record.uncovered += invalid.contains(QPoint(x, y)) ? 0 : 1;
            }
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
