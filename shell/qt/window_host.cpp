#include "window_host.h"

#include "shell/qt/canvas_impl.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

QRect ToQRect(const Rect& rect)
{
    return QRect(rect.left, rect.top, rect.Width(), rect.Height());
}

QColor ToQColor(Color color)
{
    return QColor(color.r, color.g, color.b);
}

// How many rectangles a step repaints at most; what it changed is joined into so many.
constexpr std::size_t kMostRepaintedParts = 8;

}  // namespace

WindowHost::WindowHost(Window& window, double stepsPerSecond)
    : m_window(window),
      m_sequences(window.GetServices().scheduler, [this] { m_motion.Step(MotionReport::Kind::Sequence); }),
      m_frames(window.GetServices().scheduler, [this] { RequestFrame(); })
{
    if (stepsPerSecond > 0)
        m_steps.emplace(window.GetServices().scheduler, stepsPerSecond, [this](int steps) { TakeSteps(steps); });
}

WindowHost::~WindowHost()
{
    m_motion.EndAll();
    m_sequences.Stop();
    for (const auto& [id, timer] : m_timers)
        m_window.GetServices().scheduler.Stop(timer);
}

void WindowHost::TakeSteps(int steps)
{
    // The parts are joined after each step, the steps before it already joined: a join costs
    // the cube of the parts it is given, and a late tick at a fast pace brings dozens of
    // steps, which joined at once would hold up the motion it is to show.
    std::vector<Rect> joined;
    std::vector<Shape> shapes = m_window.MovingShapes();
    for (int step = 0; step < steps && m_steps->Running(); ++step) {
        m_motion.Step(MotionReport::Kind::Clock);
        StepChanges changes;
        for (const Rect& part : joined)
            changes.Changed(part);
        m_window.OnStep();
        std::vector<Shape> moved = m_window.MovingShapes();
        RecordShapeChanges(shapes, moved, m_measure, changes);
        shapes = std::move(moved);
        joined = changes.Joined(kMostRepaintedParts);
    }
    InvalidateParts(joined);
    m_motion.PrintTotalsEverySecond();
}

void WindowHost::Attach(QWidget* widget)
{
    m_widget = widget;
    widget->setMouseTracking(true);
    widget->setAttribute(Qt::WA_OpaquePaintEvent);
}

WindowHost::Placement WindowHost::Place() const
{
    if (!m_layout || !m_widget || m_layout->width <= 0 || m_layout->height <= 0)
        return {};
    const double scale = std::min(static_cast<double>(m_widget->width()) / m_layout->width,
                                  static_cast<double>(m_widget->height()) / m_layout->height);
    if (!(scale > 0))
        return {};
    // Whole pixels of the widget, so that the layout's pixels fall on the screen's.
    return {scale, QPointF(std::floor((m_widget->width() - m_layout->width * scale) / 2),
                           std::floor((m_widget->height() - m_layout->height * scale) / 2))};
}

Size WindowHost::ClientSize() const
{
    if (m_layout)
        return *m_layout;
    return m_widget ? Size{m_widget->width(), m_widget->height()} : Size{};
}

double WindowHost::Ratio() const
{
    return m_widget ? m_widget->devicePixelRatioF() : 1.0;
}

Point WindowHost::ToClient(QPointF position) const
{
    const Placement place = Place();
    // The pixel under the pointer is where its centre falls.
    const QPointF point = (position + QPointF(0.5, 0.5) - place.origin) / place.scale;
    return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

QRect WindowHost::WidgetRect(const Rect& rect) const
{
    const Placement place = Place();
    const QRectF mapped(place.origin.x() + rect.left * place.scale, place.origin.y() + rect.top * place.scale,
                        rect.Width() * place.scale, rect.Height() * place.scale);
    return mapped.toAlignedRect();
}

bool WindowHost::BetweenDevicePixels() const
{
    const double devicePerClient = Ratio() * Place().scale;
    return devicePerClient != std::round(devicePerClient) || Ratio() != std::round(Ratio());
}

QRect WindowHost::RepaintRect(const Rect& rect) const
{
    const QRect covering = m_layout ? WidgetRect(rect) : ToQRect(rect);
    // Where the client's pixels fall between the screen's, the toolkit rounds a rectangle's
    // edges to device pixels one way when it clips and another when it fills: a pixel more
    // on each side holds every device pixel the rectangle's drawing touches.
    return BetweenDevicePixels() ? covering.adjusted(-1, -1, 1, 1) : covering;
}

QRect WindowHost::SceneOnDevice(const QTransform& toDevice) const
{
    const Placement place = Place();
    const Size client = ClientSize();
    const QRectF scene = toDevice.mapRect(QRectF(place.origin, QSizeF(client.width * place.scale, client.height * place.scale)));
    // The pixels whose centres the scene covers, as the toolkit fills a rectangle.
    return QRect(QPoint(qRound(scene.left()), qRound(scene.top())), QPoint(qRound(scene.right()) - 1, qRound(scene.bottom()) - 1));
}

void WindowHost::RepaintWidgetArea(const QRect& area)
{
    if (!m_widget)
        return;
    if (!m_inPlace) {
        // The surface holds the whole picture: showing it again is enough.
        m_widget->update(area);
        return;
    }
    // In place, the lab draws the part again on its background.
    const Placement place = Place();
    const QRectF client((QPointF(area.topLeft()) - place.origin) / place.scale, QSizeF(area.size()) / place.scale);
    const QRect covering = client.toAlignedRect();
    Invalidate(Rect{covering.left(), covering.top(), covering.right() + 1, covering.bottom() + 1}, true);
}

Canvas& WindowHost::FittedSurface()
{
    const Size size = ClientSize().width > 0 && ClientSize().height > 0 ? ClientSize() : Size{1, 1};
    const double ratio = Ratio() * Place().scale;
    if (!m_surface) {
        m_surface.emplace(size, ratio);
        m_surface->Internal().image.fill(ToQColor(m_window.BackgroundColor()));
        m_invalid = QRegion(0, 0, size.width, size.height);
    } else if (m_surface->GetSize() != size || m_surface->DevicePixelRatio() != ratio) {
        m_surface->Resize(size, ratio, m_window.BackgroundColor());
        m_invalid = QRegion(0, 0, size.width, size.height);
    }
    return *m_surface;
}

void WindowHost::Invalidate(const std::optional<Rect>& rect, bool erase)
{
    const Size client = ClientSize();
    const Rect area = rect.value_or(Rect{0, 0, client.width, client.height});
    m_invalid += ToQRect(area);
    m_keyboard.StateMayHaveChanged();
    if (erase)
        m_erase += ToQRect(area);
    Show(RepaintRect(area));
}

void WindowHost::InvalidateParts(const std::vector<Rect>& parts)
{
    if (parts.empty())
        return;
    for (const Rect& part : parts)
        m_invalid += ToQRect(part);
    m_keyboard.StateMayHaveChanged();
    ShowParts(parts);
}

void WindowHost::ShowChangesOf(const std::function<void()>& action)
{
    const std::vector<Shape> before = m_window.MovingShapes();
    action();
    StepChanges changes;
    RecordShapeChanges(before, m_window.MovingShapes(), m_measure, changes);
    InvalidateParts(changes.Parts());
}

void WindowHost::ShowParts(const std::vector<Rect>& parts)
{
    // One request of the widget for all the parts: each request adds to the region it waits
    // to repaint at a cost that grows with that region, and a fast sequence makes dozens of
    // drawings, or a late tick dozens of steps, before a paint.
    QRegion shown;
    for (const Rect& part : parts)
        shown += RepaintRect(part);
    Show(shown);
}

void WindowHost::Show(const QRegion& shown)
{
    if (!m_widget || shown.isEmpty())
        return;
    // While the window moves, its frames follow the screen's refresh: what the steps between
    // two frames change is shown in one. At rest, and at the end of a motion, a change is
    // shown at once, with what still waited.
    m_unshown += shown;
    if (!(m_steps && m_steps->Running()) && !m_sequences.Running()) {
        m_frames.Stop();
        RequestFrame();
        return;
    }
    if (const QScreen* screen = m_widget->screen())
        m_frames.SetRefreshRate(screen->refreshRate());
    m_frames.Ask();
}

void WindowHost::RequestFrame()
{
    if (m_widget && !m_unshown.isEmpty())
        m_widget->update(std::exchange(m_unshown, QRegion()));
}

void WindowHost::Update()
{
    if (!m_widget || m_invalid.isEmpty())
        return;
    // What waits for the next frame is painted now with the rest.
    const QRegion unshown = std::exchange(m_unshown, QRegion());
    if (!m_layout) {
        m_widget->repaint(m_invalid + unshown);
        return;
    }
    const QRect bounds = m_invalid.boundingRect();
    m_widget->repaint(unshown + RepaintRect({bounds.left(), bounds.top(), bounds.right() + 1, bounds.bottom() + 1}));
}

Canvas& WindowHost::SurfaceOutsidePaint()
{
    if (m_inPlace) {
        // From now on the window keeps a surface, which begins with the whole picture.
        m_inPlace = false;
        Canvas& surface = FittedSurface();
        PaintOnSurface(surface);
    }
    return FittedSurface();
}

void WindowHost::DrawOutsidePaint(const std::function<void(Canvas&)>& draw)
{
    Canvas& surface = SurfaceOutsidePaint();
    QRect& touched = surface.Internal().touched;
    touched = QRect();
    draw(surface);
    // Only what was drawn goes to the screen, so that the controls elsewhere stay as they are.
    if (!touched.isEmpty())
        ShowParts({Rect{touched.left(), touched.top(), touched.right() + 1, touched.bottom() + 1}});
}

void WindowHost::DrawOutsidePaint(const std::function<void(Canvas&, StepChanges&)>& draw)
{
    StepChanges shown;
    draw(SurfaceOutsidePaint(), shown);
    ShowParts(shown.Parts());
}

void WindowHost::RunOnPaint(Canvas& surface, const QRegion& invalid)
{
    const QRegion erase = std::exchange(m_erase, QRegion());
    if (!erase.isEmpty()) {
        const Brush brush = surface.SelectBrush(SolidBrush(m_window.BackgroundColor()));
        for (const QRect& part : erase)
            surface.PatBlt(part.x(), part.y(), part.width(), part.height());
        surface.SelectBrush(brush);
    }
    // One rectangle at a time: a clip of several rectangles sends every drawing through the
    // toolkit's slow path of spans (and its pool of threads), a plain rectangle does not.
    m_painted = m_window.MovingShapes();
    for (const QRect& part : invalid) {
        surface.Internal().ClipTo(QRegion(part));
        m_window.OnPaint(surface);
    }
    m_painted.reset();
    surface.Internal().Unclip();
}

void WindowHost::PaintOnSurface(Canvas& surface)
{
    const QRegion invalid = std::exchange(m_invalid, QRegion());
    if (!invalid.isEmpty())
        RunOnPaint(surface, invalid);
}

void WindowHost::Paint(QPaintEvent* event)
{
    m_motion.Painted();
    m_frames.Painted();
    QPainter painter(m_widget);
    // The scene and its margins are laid on the backing store's own pixels, which at a
    // fractional scale lie between the widget's: every device pixel the paint may change is
    // either the scene's or a margin's, and each paint writes all it may change.
    const QTransform toDevice = painter.deviceTransform();
    const QRect scene = SceneOnDevice(toDevice);
    QRegion damaged = painter.paintEngine()->systemClip();
    if (damaged.isEmpty())
        damaged = toDevice.map(event->region());
    painter.save();
    if (m_inPlace)
        PaintExposed(painter, event->region());
    else
        CopySurface(painter, FittedSurface(), scene, damaged.intersected(scene));
    painter.restore();
    painter.save();
    painter.setWorldTransform(toDevice.inverted());
    for (const QRect& margin : damaged.subtracted(scene))
        painter.fillRect(margin, ToQColor(m_window.BackgroundColor()));
    painter.restore();
    m_keyboard.PaintFrame(painter);
}

void WindowHost::CopySurface(QPainter& painter, Canvas& surface, const QRect& scene, const QRegion& shown)
{
    PaintOnSurface(surface);
    // The surface's pixels are the screen's, one for one, copied a rectangle at a time,
    // each under a clip of that rectangle alone: under the paint's own region of several
    // rectangles the toolkit would blend the copy span by span, over its pool of threads.
    const QImage& pixels = surface.Internal().Pixels();
    painter.setWorldTransform(painter.deviceTransform().inverted());
    for (const QRect& part : shown) {
        painter.setClipRect(part);
        painter.drawImage(QRectF(scene.topLeft(), QSizeF(pixels.size())), pixels, QRectF(QPointF(0, 0), QSizeF(pixels.size())));
    }
}

void WindowHost::PaintExposed(QPainter& painter, const QRegion& exposed)
{
    // The toolkit's backing store keeps what was painted before; this paint draws the parts
    // of the client area the toolkit asks for, straight onto it.
    const Placement place = Place();
    // Between device pixels, a client pixel more on each side, and past the client area's
    // edges: the toolkit rounds a clip's edges to device pixels otherwise than the widget's,
    // and what is drawn past the scene's edges the margins cover.
    const int more = BetweenDevicePixels() ? 1 : 0;
    const QRect clientArea = QRect(0, 0, ClientSize().width, ClientSize().height).adjusted(-more, -more, more, more);
    QRegion client;
    for (const QRect& part : exposed) {
        const QRectF area((QRectF(part).topLeft() - place.origin) / place.scale, QSizeF(part.size()) / place.scale);
        client += area.toAlignedRect().adjusted(-more, -more, more, more).intersected(clientArea);
    }
    // A paint nobody asked for (the window shown or resized) starts on the background, as
    // the window's class brush would erase it.
    if (std::exchange(m_invalid, QRegion()).isEmpty())
        m_erase = client;
    if (client.isEmpty())
        return;
    if (!m_surface)
        m_surface.emplace(Size{1, 1});
    painter.translate(place.origin);
    painter.scale(place.scale, place.scale);
    Canvas::Impl& surface = m_surface->Internal();
    surface.BindTo(painter, ClientSize(), Ratio() * place.scale, client);
    RunOnPaint(*m_surface, client);
    surface.Unbind();
}

void WindowHost::MousePress(QMouseEvent* event)
{
    m_keyboard.MouseUsed();
    if (event->button() == Qt::LeftButton && (m_ignored & kDropMouse) == 0)
        m_window.OnLButtonDown(ToClient(event->position()));
}

void WindowHost::MouseMove(QMouseEvent* event)
{
    m_keyboard.MouseUsed();
    if ((m_ignored & kDropMouse) == 0)
        m_window.OnMouseMove(ToClient(event->position()));
}

void WindowHost::MouseRelease(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && (m_ignored & kDropMouse) == 0)
        m_window.OnLButtonUp(ToClient(event->position()));
}

}  // namespace shell
