#pragma once

#include "shell/canvas.h"
#include "shell/core/frame_pace.h"
#include "shell/core/motion_report.h"
#include "shell/core/sequence.h"
#include "shell/core/step_clock.h"
#include "shell/window.h"
#include "keyboard_focus.h"

#include <QPointer>
#include <QRegion>
#include <QPointF>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class QMouseEvent;
class QPaintEvent;
class QPainter;
class QTransform;

namespace shell {

// The toolkit side of a Window: owns its surface, step clock, timers and sequences, and
// turns the widget's events into the lab's handlers. The widget classes of dialogs and
// views forward to it.
class WindowHost {
public:
    WindowHost(Window& window, double stepsPerSecond);
    ~WindowHost();

    void Attach(QWidget* widget);
    QWidget* Widget() const { return m_widget; }
    // A fixed layout in client pixels, scaled uniformly to fill the widget and centred; none:
    // the widget's pixels are the client area's.
    void SetLayoutSize(std::optional<Size> layout) { m_layout = layout; }
    // Paints straight onto the toolkit's backing store, with no surface of its own, until
    // something is drawn outside a paint.
    void PaintInPlace() { m_inPlace = true; }

    // The widget is being shown: its drawn controls join the keyboard focus.
    void Shown() { m_keyboard.Shown(m_widget); }
    void Paint(QPaintEvent* event);
    void MousePress(QMouseEvent* event);
    void MouseMove(QMouseEvent* event);
    void MouseRelease(QMouseEvent* event);

    // A rectangle of the layout (all of it when none) to paint again, erased first or not.
    void Invalidate(const std::optional<Rect>& rect, bool erase);
    // Rectangles of the layout to paint again, not erased, asked of the widget at once.
    void InvalidateParts(const std::vector<Rect>& parts);
    // Runs the action and paints again what it changed of the window's moving shapes.
    void ShowChangesOf(const std::function<void()>& action);
    void Update();
    // What the next paint draws again, in client pixels.
    const QRegion& Invalid() const { return m_invalid; }
    // The moving shapes the paint under way draws; none outside a paint.
    const std::vector<Shape>* PaintedShapes() const { return m_painted ? &*m_painted : nullptr; }
    Size ClientSize() const;
    double Ratio() const;
    void DrawOutsidePaint(const std::function<void(Canvas&)>& draw);
    void DrawOutsidePaint(const std::function<void(Canvas&, StepChanges&)>& draw);

    StepClock* Steps() { return m_steps ? &*m_steps : nullptr; }
    const StepClock* Steps() const { return m_steps ? &*m_steps : nullptr; }
    // What the motion measures are told of the steps and frames (FIZLAB_MOTION_REPORT=1).
    MotionReport& Motion() { return m_motion; }
    std::map<int, Scheduler::TimerId>& Timers() { return m_timers; }
    SequenceRunner& Sequences() { return m_sequences; }
    unsigned& Ignored() { return m_ignored; }

    // The widget's point as a point of the lab's client area.
    Point ToClient(QPointF position) const;
    // A rectangle of the lab's client area on the widget.
    QRect WidgetRect(const Rect& rect) const;
    // The part of the widget to repaint for a rectangle of the client area: all the device
    // pixels its drawing touches.
    QRect RepaintRect(const Rect& rect) const;
    // Paints this part of the widget again, the lab's picture under it too.
    void RepaintWidgetArea(const QRect& area);

    KeyboardFocus& Keyboard() { return m_keyboard; }
    void DeliverControlKey(int id, ControlKey key) { m_window.OnControlKey(id, key); }

private:
    // Where the layout lies on the widget: its scale and its top-left corner.
    struct Placement {
        double scale = 1.0;
        QPointF origin;
    };
    Placement Place() const;
    // Whether the client's pixels fall between the device's (a fractional scale or ratio).
    bool BetweenDevicePixels() const;
    // The backing store's pixels that show the client area; the rest of the widget is margin.
    QRect SceneOnDevice(const QTransform& toDevice) const;
    // The surface at the widget's present size and ratio; a new size makes all of it invalid.
    Canvas& FittedSurface();
    // Erases what is to be erased and runs the window's OnPaint clipped to `invalid`.
    void RunOnPaint(Canvas& surface, const QRegion& invalid);
    // The surface to draw on outside a paint; the first time, it begins with the whole picture.
    Canvas& SurfaceOutsidePaint();
    // Shows parts of the layout, drawn outside a paint or to be painted, in one request.
    void ShowParts(const std::vector<Rect>& parts);
    // Asks the widget to paint this part of it: at once at rest, at the next frame in motion.
    void Show(const QRegion& shown);
    // Asks the widget to paint what waits for the frame.
    void RequestFrame();
    // Brings the surface up to date and copies it to the scene's place on the backing store,
    // to these of its pixels.
    void CopySurface(QPainter& painter, Canvas& surface, const QRect& scene, const QRegion& shown);
    // Brings the surface up to date with what was invalidated.
    void PaintOnSurface(Canvas& surface);
    // Paints the exposed parts of the widget in place.
    void PaintExposed(QPainter& painter, const QRegion& exposed);
    // Takes the steps that have come due and repaints what they changed.
    void TakeSteps(int steps);

    Window& m_window;
    QPointer<QWidget> m_widget;
    std::optional<Size> m_layout;
    std::optional<Canvas> m_surface;
    QRegion m_invalid;  // what the next paint draws again, in client pixels
    QRegion m_erase;    // what it fills with the background first
    MotionReport m_motion;
    std::optional<StepClock> m_steps;
    std::map<int, Scheduler::TimerId> m_timers;
    SequenceRunner m_sequences;
    QRegion m_unshown;  // what waits for the next frame, on the widget
    FramePace m_frames;
    unsigned m_ignored = kTakeAllInput;
    bool m_inPlace = false;
    KeyboardFocus m_keyboard{m_window, *this};
    Canvas m_measure{Size{1, 1}};  // measures the texts among the moving shapes
    // The window's moving shapes as one paint draws them, taken once at its start: the paint
    // runs OnPaint for each of its rectangles, and the state does not change meanwhile.
    std::optional<std::vector<Shape>> m_painted;
};

}  // namespace shell
