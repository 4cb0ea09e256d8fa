#include "window_host.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace shell {

namespace {

Point ClientPoint(QMouseEvent* event)
{
    const QPointF position = event->position();
    return {static_cast<int>(position.x()), static_cast<int>(position.y())};
}

// With FIZLAB_FIRST_FRAME_REPORT set, the program prints its peak memory once its first
// frame is painted and ends: the start-up measure of the benchmarks.
void ReportFirstFrame()
{
    if (std::getenv("FIZLAB_FIRST_FRAME_REPORT") == nullptr)
        return;
    long peakKb = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            peakKb = std::strtol(line.c_str() + 6, nullptr, 10);
    std::fprintf(stderr, "first frame painted; peak resident memory %ld kB\n", peakKb);
    std::_Exit(0);
}

}  // namespace

WindowHost::WindowHost(Window& window, double stepsPerSecond) : m_window(window)
{
    if (stepsPerSecond > 0)
        m_steps.emplace(window.GetServices().scheduler, stepsPerSecond, [this] {
            if (m_widget)
                m_widget->update();
        });
}

WindowHost::~WindowHost()
{
    for (const auto& [id, timer] : m_timers)
        m_window.GetServices().scheduler.Stop(timer);
}

void WindowHost::Attach(QWidget* widget)
{
    m_widget = widget;
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

void WindowHost::FitSurface()
{
    const Size size{m_widget->width(), m_widget->height()};
    const double ratio = m_widget->devicePixelRatioF();
    if (m_surface && m_surface->GetSize() == size && m_surface->DevicePixelRatio() == ratio)
        return;
    Canvas fitted(size, ratio);
    if (m_surface) {
        const Size old = m_surface->GetSize();
        fitted.BitBlt(0, 0, old.width, old.height, *m_surface, 0, 0);
    }
    m_surface = std::move(fitted);
}

Canvas& WindowHost::Surface()
{
    if (m_widget)
        FitSurface();
    else if (!m_surface)
        m_surface.emplace(Size{1, 1});
    return *m_surface;
}

void WindowHost::Paint()
{
    Canvas& surface = Surface();
    m_window.OnPaint(surface);
    QPainter painter(m_widget);
    painter.drawImage(QPointF(0, 0), surface.Image());
    if (!m_reportedFirstFrame) {
        m_reportedFirstFrame = true;
        ReportFirstFrame();
    }
}

void WindowHost::MousePress(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_window.OnLButtonDown(ClientPoint(event));
}

void WindowHost::MouseMove(QMouseEvent* event)
{
    m_window.OnMouseMove(ClientPoint(event));
}

void WindowHost::MouseRelease(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_window.OnLButtonUp(ClientPoint(event));
}

}  // namespace shell
