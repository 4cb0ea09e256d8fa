#pragma once

#include "canvas.h"
#include "step_clock.h"
#include "window.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>

class QMouseEvent;

namespace shell {

// The toolkit side of a Window: owns its surface and step clock and turns the widget's
// events into the lab's handlers. The widget classes of dialogs and views forward to it.
class WindowHost {
public:
    WindowHost(Window& window, double stepsPerSecond);
    ~WindowHost();

    void Attach(QWidget* widget);
    QWidget* Widget() const { return m_widget; }

    void Paint();
    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);

    Canvas& Surface();
    StepClock* Steps() { return m_steps ? &*m_steps : nullptr; }
    std::map<int, Scheduler::TimerId>& Timers() { return m_timers; }

private:
    void FitSurface();

    Window& m_window;
    QPointer<QWidget> m_widget;
    std::optional<Canvas> m_surface;
    std::optional<StepClock> m_steps;
    std::map<int, Scheduler::TimerId> m_timers;
    bool m_reportedFirstFrame = false;
};

}  // namespace shell
