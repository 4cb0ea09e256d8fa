#pragma once

#include "scheduler.h"

#include <functional>
#include <optional>

namespace shell {

// Spaces a moving window's frames at the screen's refresh. What is to be shown is asked of
// the screen at once when a refresh has passed since the last frame, and otherwise when it
// has: all that comes meanwhile, however many steps made it, is shown in that one frame.
// Until the frame asked for is painted, more is asked at once, into the same frame.
class FramePace {
public:
    // `request` asks the screen for a frame of what waits to be shown.
    FramePace(Scheduler& scheduler, std::function<void()> request);
    ~FramePace();
    FramePace(const FramePace&) = delete;
    FramePace& operator=(const FramePace&) = delete;

    // The screen's refresh, in frames a second of the wall clock (60 unless told).
    void SetRefreshRate(double framesPerSecond);
    // Something waits to be shown.
    void Ask();
    // A frame has been painted, asked for or not.
    void Painted();
    // Waits no longer: what waited is asked for by other means.
    void Stop();

private:
    // Time of the scheduler, in ms, between two frames.
    double PeriodMs() const;
    void WaitForRefresh();
    void Request();

    Scheduler& m_scheduler;
    std::function<void()> m_request;
    double m_framesPerSecond = 60;
    std::optional<std::chrono::milliseconds> m_lastFrame;
    bool m_requested = false;  // a frame is asked for and not yet painted
    std::optional<Scheduler::TimerId> m_wait;
};

}  // namespace shell
