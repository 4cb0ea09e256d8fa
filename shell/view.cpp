#include "view.h"

#include "window_host.h"

#include <QWidget>

namespace shell {

// The toolkit widget behind a View.
class ViewWidget final : public QWidget {
public:
    explicit ViewWidget(WindowHost& host) : m_host(host) {}

protected:
    void paintEvent(QPaintEvent*) override { m_host.Paint(); }
    void mousePressEvent(QMouseEvent* event) override { m_host.MousePress(event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_host.MouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_host.MouseRelease(event); }

private:
    WindowHost& m_host;
};

View::View(Services& services, double stepsPerSecond) : Window(services, stepsPerSecond)
{
    Attach(new ViewWidget(Host()));
}

View::~View()
{
    // The frame owns the widget once it holds it; a view never put in a frame deletes its own.
    if (QWidget* widget = Widget(); widget != nullptr && widget->parent() == nullptr)
        delete widget;
}

void View::OnInitialUpdate() {}

void View::OnDraw(Canvas&) {}

void View::OnPaint(Canvas& surface)
{
    OnDraw(surface);
}

}  // namespace shell
