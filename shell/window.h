#pragma once

#include "canvas.h"
#include "drawn_control.h"
#include "drawn_table.h"
#include "shapes.h"
#include "shell/core/geometry.h"
#include "shell/core/sequence.h"
#include "shell/core/services.h"
#include "shell/core/step_changes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace shell {

class WindowHost;

// The pointer shapes a lab sets.
enum class Cursor { Arrow, No };

// What a window ignores while one of its sequences runs, as a busy program would not take it.
enum BusyInput : unsigned {
    kTakeAllInput = 0,
    kDropMouse = 1u << 0,     // presses, moves and releases
    kDropCommands = 1u << 1,  // buttons, check boxes, sliders and keys
    kDropTimers = 1u << 2,    // the window's own timers by id
    kDropAllInput = kDropMouse | kDropCommands | kDropTimers,
};

// Base of every lab window: a drawing surface that the shell presents on the screen, mouse
// events in client pixels, repaint requests, timers by id, paced steps and sequences.
//
// Painting: OnPaint runs when part of the window has been invalidated (or the window has
// just been shown or resized), with drawing clipped to what was invalidated. What a lab
// draws outside a paint, with DrawOutsidePaint, is shown as it stands, without an OnPaint.
// (A view paints in place, on every exposure; see view.h.)
//
// Motion: a lab starts and stops its motion; while it runs, the shell calls OnStep once for
// each step that has come due at the lab's pace, before the paint that shows it, and
// repaints what the steps changed of the shapes the lab lists in MovingShapes. A paint draws
// the state it finds and changes nothing; other repaints (a mouse move, an invalidation)
// take no step.
//
// Keyboard: the controls a lab draws in its picture take the keyboard focus with the real
// ones, in reading order, by Tab and Shift+Tab, passing over those that do not work in the
// present stage. The focused one is framed (after a Tab, not while the mouse is in use) and
// its keys reach OnControlKey. Screen readers see them, the tables the lab draws and the hint
// it shows, through the toolkit's accessibility; a new hint and a newly recorded row are
// announced.
class Window {
public:
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Repaints the whole client area when the event queue is empty; erase first fills it
    // with the window's background colour.
    void InvalidateRect(bool erase = false);
    // Repaints one rectangle of the client area in the same way.
    void InvalidateRect(const Rect& rect, bool erase = false);
    // Runs an action outside a step (a click, a drag) and repaints what it changed of the
    // window's MovingShapes, each part on its own.
    void ShowChangesOf(const std::function<void()>& action);
    // Paints what is invalid now.
    void UpdateWindow();
    // The client area in the lab's pixels (for a view with a layout, the layout's size).
    Size GetClientSize() const;
    // Device pixels per client pixel of the screen the window is on.
    double DevicePixelRatio() const;
    // The window's background: the dialog face for dialogs, white for views.
    virtual Color BackgroundColor() const;

    // Draws on the window's surface outside a paint; the drawing is shown as it stands.
    void DrawOutsidePaint(const std::function<void(Canvas& surface)>& draw);
    // The same, but only the parts that `draw` records in `shown` go to the screen: for a
    // step that draws whole objects again where only some of their pixels change.
    void DrawOutsidePaint(const std::function<void(Canvas& surface, StepChanges& shown)>& draw);

    // Starts the motion: OnStep is called at the lab's pace from the next period on.
    void StartMotion();
    // Stops it; nothing ticks until it starts again.
    void StopMotion();
    bool InMotion() const;

    // Runs a sequence of steps and pauses in place of any running one, ignoring the input
    // named in `ignored` until it ends. The window keeps repainting meanwhile.
    void RunSequence(Sequence sequence, unsigned ignored = kDropAllInput);
    void StopSequence();
    bool SequenceRunning() const;
    // True when input of this kind is ignored now.
    bool Ignores(BusyInput input) const;

    // A periodic timer: OnTimer(id) every period (milliseconds, paced by FIZLAB_SPEED).
    void SetTimer(int id, int periodMs);
    void KillTimer(int id);

    void SetCursor(Cursor cursor);

    // True while results have been recorded and not yet saved: closing the window then
    // asks the student first. Labs with something to save say so.
    virtual bool HasUnsavedResults() const;
    // True when the program may close now: nothing is unsaved, or the student, asked,
    // agrees to lose it.
    bool MayClose();

    // The controls this window draws itself; none unless a lab has some.
    virtual std::vector<DrawnControl> DrawnControls() const;
    // The hint the window shows now, read from the lab's state, for screen readers; the shell
    // reads it again after each change and announces a new text. None unless a lab has one.
    virtual std::string HintText() const;
    // The tables this window draws, for screen readers; the shell reads them again after each
    // change and announces a row that has come to show new values. None unless a lab has some.
    virtual std::vector<DrawnTable> DrawnTables() const;
    // Has screen readers speak `text`, news the window shows no text of (a save that went
    // through, a time fixed), once what the action at hand changed has settled: joined with
    // a new row and hint of the same moment into one announcement.
    void Announce(std::string text);
    // The control the present stage asks the student to use next, the one the hint names: it
    // takes the keyboard focus when the window is first shown, and whenever an action leaves
    // the focus on a control that no longer works. None: the toolkit's tab order decides.
    virtual std::optional<ControlRef> StageControl() const;

    Services& GetServices() const { return m_services; }
    // The toolkit side, for the shell.
    WindowHost& Host() const { return *m_host; }

protected:
    // stepsPerSecond: the pace of the lab's animation, one model step per tick (0: none).
    Window(Services& services, double stepsPerSecond);

    virtual void OnPaint(Canvas& surface);
    // The shapes of the picture that a step or an action may move or change, read from the
    // lab's state, which the lab's paint draws (with DrawShapes) as they are listed: the shell
    // compares them before and after each step, and around ShowChangesOf, and repaints what
    // differs. None unless a lab has some.
    virtual std::vector<Shape> MovingShapes() const;
    // Draws MovingShapes, taken once for all the rectangles of the paint under way.
    void DrawMovingShapes(Canvas& surface) const;
    // One step of the motion: advances the lab's state; the shell repaints what it changed
    // of MovingShapes. It may stop the motion.
    virtual void OnStep();
    virtual void OnLButtonDown(Point point);
    virtual void OnMouseMove(Point point);
    virtual void OnLButtonUp(Point point);
    virtual void OnTimer(int id);
    // A key on the focused drawn control `id`. Keys stand for the mouse: none arrives while
    // the mouse or commands are ignored.
    virtual void OnControlKey(int id, ControlKey key);

private:
    friend class WindowHost;
    Services& m_services;
    std::unique_ptr<WindowHost> m_host;
};

}  // namespace shell
