#include "window.h"

#include "window_host.h"

namespace shell {

Window::Window(Services& services, double stepsPerSecond)
    : m_services(services), m_host(std::make_unique<WindowHost>(*this, stepsPerSecond))
{
}

Window::~Window() = default;

void Window::Attach(QWidget* widget)
{
    m_host->Attach(widget);
}

QWidget* Window::Widget() const
{
    return m_host->Widget();
}

void Window::InvalidateRect()
{
    if (Widget())
        Widget()->update();
}

void Window::UpdateWindow()
{
    if (Widget())
        Widget()->repaint();
}

Size Window::GetClientSize() const
{
    return Widget() ? Size{Widget()->width(), Widget()->height()} : Size{};
}

double Window::DevicePixelRatio() const
{
    return Widget() ? Widget()->devicePixelRatioF() : 1.0;
}

void Window::RequestStep()
{
    if (StepClock* steps = m_host->Steps())
        steps->Request();
}

bool Window::TakeStep()
{
    StepClock* steps = m_host->Steps();
    return steps != nullptr && steps->Take();
}

void Window::SetTimer(int id, int periodMs)
{
    KillTimer(id);
    m_host->Timers()[id] = m_services.scheduler.Start(std::chrono::milliseconds(periodMs), true, [this, id] { OnTimer(id); });
}

void Window::KillTimer(int id)
{
    auto& timers = m_host->Timers();
    if (const auto it = timers.find(id); it != timers.end()) {
        m_services.scheduler.Stop(it->second);
        timers.erase(it);
    }
}

Canvas& Window::Surface()
{
    InvalidateRect();
    return m_host->Surface();
}

void Window::OnPaint(Canvas&) {}
void Window::OnLButtonDown(Point) {}
void Window::OnMouseMove(Point) {}
void Window::OnLButtonUp(Point) {}
void Window::OnTimer(int) {}

}  // namespace shell
