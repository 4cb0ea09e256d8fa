#include "shell/window.h"

#include "shell/core/translation.h"
#include "window_host.h"

#include <QCursor>

namespace shell {

Window::Window(Services& services, double stepsPerSecond)
    : m_services(services), m_host(std::make_unique<WindowHost>(*this, stepsPerSecond))
{
}

Window::~Window() = default;

void Window::InvalidateRect(bool erase)
{
    m_host->Invalidate(std::nullopt, erase);
}

void Window::InvalidateRect(const Rect& rect, bool erase)
{
    m_host->Invalidate(rect, erase);
}

void Window::ShowChangesOf(const std::function<void()>& action)
{
    m_host->ShowChangesOf(action);
}

void Window::UpdateWindow()
{
    m_host->Update();
}

Size Window::GetClientSize() const
{
    return m_host->ClientSize();
}

double Window::DevicePixelRatio() const
{
    return m_host->Ratio();
}

Color Window::BackgroundColor() const
{
    return Rgb(255, 255, 255);
}

void Window::DrawOutsidePaint(const std::function<void(Canvas& surface)>& draw)
{
    m_host->DrawOutsidePaint(draw);
}

void Window::DrawOutsidePaint(const std::function<void(Canvas& surface, StepChanges& shown)>& draw)
{
    m_host->DrawOutsidePaint(draw);
}

void Window::StartMotion()
{
    StepClock* steps = m_host->Steps();
    if (steps == nullptr || steps->Running())
        return;
    m_host->Motion().ClockStarted();
    steps->Start();
}

void Window::StopMotion()
{
    if (StepClock* steps = m_host->Steps())
        steps->Stop();
    m_host->Motion().EndRun(MotionReport::Kind::Clock);
    m_host->Keyboard().StateMayHaveChanged();
}

bool Window::InMotion() const
{
    const StepClock* steps = m_host->Steps();
    return steps != nullptr && steps->Running();
}

void Window::RunSequence(Sequence sequence, unsigned ignored)
{
    m_host->Motion().EndRun(MotionReport::Kind::Sequence);
    m_host->Ignored() = ignored;
    m_host->Sequences().Start(std::move(sequence), [this] {
        m_host->Ignored() = kTakeAllInput;
        m_host->Motion().EndRun(MotionReport::Kind::Sequence);
    });
}

void Window::StopSequence()
{
    m_host->Sequences().Stop();
    m_host->Motion().EndRun(MotionReport::Kind::Sequence);
    m_host->Ignored() = kTakeAllInput;
}

bool Window::SequenceRunning() const
{
    return m_host->Sequences().Running();
}

bool Window::Ignores(BusyInput input) const
{
    return (m_host->Ignored() & input) != 0;
}

void Window::SetTimer(int id, int periodMs)
{
    KillTimer(id);
    m_host->Timers()[id] = m_services.scheduler.Start(std::chrono::milliseconds(periodMs), true, [this, id] {
        if (!Ignores(kDropTimers))
            OnTimer(id);
    });
}

void Window::KillTimer(int id)
{
    auto& timers = m_host->Timers();
    if (const auto it = timers.find(id); it != timers.end()) {
        m_services.scheduler.Stop(it->second);
        timers.erase(it);
    }
}

void Window::SetCursor(Cursor cursor)
{
    if (QWidget* widget = m_host->Widget())
        widget->setCursor(cursor == Cursor::No ? Qt::ForbiddenCursor : Qt::ArrowCursor);
}

bool Window::HasUnsavedResults() const
{
    return false;
}

bool Window::MayClose()
{
    return !HasUnsavedResults() || m_services.platform.AskYesNo(QT_TRANSLATE_NOOP("Lab", "Результаты не сохранены. Закрыть программу?"));
}

void Window::Announce(std::string text)
{
    m_host->Keyboard().Speak(std::move(text));
}

std::vector<DrawnControl> Window::DrawnControls() const
{
    return {};
}

std::string Window::HintText() const
{
    return {};
}

std::vector<DrawnTable> Window::DrawnTables() const
{
    return {};
}

std::optional<ControlRef> Window::StageControl() const
{
    return std::nullopt;
}

void Window::OnPaint(Canvas&) {}
std::vector<Shape> Window::MovingShapes() const
{
    return {};
}

void Window::DrawMovingShapes(Canvas& surface) const
{
    if (const std::vector<Shape>* painted = m_host->PaintedShapes())
        DrawShapes(surface, *painted);
    else
        DrawShapes(surface, MovingShapes());
}

void Window::OnStep() {}
void Window::OnLButtonDown(Point) {}
void Window::OnMouseMove(Point) {}
void Window::OnLButtonUp(Point) {}
void Window::OnTimer(int) {}
void Window::OnControlKey(int, ControlKey) {}

}  // namespace shell
