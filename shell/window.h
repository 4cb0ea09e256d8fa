#pragma once

#include "canvas.h"
#include "geometry.h"
#include "services.h"

#include <memory>

class QWidget;

namespace shell {

class WindowHost;

// Base of every lab window: a persistent drawing surface that the shell presents on the
// screen in one piece, mouse events in client pixels, repaint requests, timers by id and
// the paced animation step.
//
// Animation: where a paint-driven lab would ask for the next paint to take the next step,
// it calls RequestStep(); the step clock then repaints the window at the lab's own rate, and
// that paint finds TakeStep() true once. Other repaints (a mouse move, an uncovered window)
// draw the scene without stepping.
class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Repaints the whole client area when the event queue is empty; nothing is erased.
    void InvalidateRect();
    // Paints now.
    void UpdateWindow();
    Size GetClientSize() const;
    // Device pixels per client pixel of the screen the window is on.
    double DevicePixelRatio() const;

    // Asks for one more animation step at the lab's pace.
    void RequestStep();
    // True once in the paint that a requested step has come due in.
    bool TakeStep();

    // A periodic timer: OnTimer(id) every period (milliseconds, paced by FIZLAB_SPEED).
    void SetTimer(int id, int periodMs);
    void KillTimer(int id);

    Services& GetServices() const { return m_services; }
    // The toolkit's widget, for the shell and for tests that click and type.
    QWidget* Widget() const;

protected:
    // stepsPerSecond: the pace of the lab's animation, one model step per tick.
    Window(Services& services, double stepsPerSecond);

    // The surface to draw on outside a paint; what is drawn is shown at the next repaint,
    // which this asks for.
    Canvas& Surface();

    virtual void OnPaint(Canvas& surface);
    virtual void OnLButtonDown(Point point);
    virtual void OnMouseMove(Point point);
    virtual void OnLButtonUp(Point point);
    virtual void OnTimer(int id);

    // For the derived shell classes: the toolkit side, and the widget once it exists.
    WindowHost& Host() const { return *m_host; }
    void Attach(QWidget* widget);

private:
    friend class WindowHost;
    Services& m_services;
    std::unique_ptr<WindowHost> m_host;
};

}  // namespace shell
