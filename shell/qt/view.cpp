#include "shell/view.h"

#include "window_host.h"

#include <QWidget>

namespace shell {

namespace {

// The toolkit widget behind a View.
class ViewWidget final : public QWidget {
public:
    explicit ViewWidget(WindowHost& host) : m_host(host) {}

protected:
    void showEvent(QShowEvent*) override { m_host.Shown(); }
    void paintEvent(QPaintEvent* event) override { m_host.Paint(event); }
    void mousePressEvent(QMouseEvent* event) override { m_host.MousePress(event); }
    void mouseMoveEvent(QMouseEvent* event) override { m_host.MouseMove(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { m_host.MouseRelease(event); }

private:
    WindowHost& m_host;
};

}  // namespace

View::View(Services& services, double stepsPerSecond, Size layout) : Window(services, stepsPerSecond)
{
    if (layout.width > 0 && layout.height > 0)
        Host().SetLayoutSize(layout);
    Host().Attach(new ViewWidget(Host()));
    Host().PaintInPlace();
}

View::~View()
{
    // The frame may have deleted the widget already, with itself; otherwise it goes here.
    delete Host().Widget();
}

void View::OnInitialUpdate() {}

bool View::SavesResults() const
{
    return false;
}

void View::OnSaveResults() {}

void View::OnDraw(Canvas&) {}

void View::OnPaint(Canvas& surface)
{
    OnDraw(surface);
}

}  // namespace shell
