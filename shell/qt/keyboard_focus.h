#pragma once

#include "shell/core/announcement_queue.h"
#include "shell/drawn_control.h"
#include "shell/drawn_table.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QPainter;

namespace shell {

class Window;
class WindowHost;
class KeyboardFocus;

// A drawn control's stand-in among the real controls: it takes the keyboard focus and the
// keys, and is what screen readers see. It has no size, draws nothing and lets the mouse
// through.
class DrawnControlProxy final : public QWidget {
public:
    DrawnControlProxy(KeyboardFocus& focus, int id, QWidget* parent);

    int Id() const { return m_id; }
    // The control as the window's table has it now.
    std::optional<DrawnControl> Control() const;
    // Whether it works in the present stage.
    bool Available() const;
    // Where it is drawn now, in the window's pixels and in the screen's own pixels.
    QRect Area() const;
    QRect ScreenArea() const;
    void Act(ControlKey key);
    // Tab stops on it only while it works, as it passes over a disabled button: the focus
    // never rests on it on the way, so screen readers hear of none but the control it reaches.
    void UpdateTabStop();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    KeyboardFocus& m_focus;
    int m_id;
};

// A text for screen readers, read from its source whenever it is asked for: the hint a window
// shows, the row it has just recorded, or what it last announced. Screen readers see a
// notification. A spoken one they speak each time it is shown anew; the others they read
// when asked, and never speak over a spoken one.
class Notice final : public QWidget {
public:
    Notice(QWidget* parent, std::function<std::string()> text, bool spoken);
    std::string Current() const { return m_text(); }
    // Tells screen readers that the notice has a new text; a spoken one is spoken.
    void Announce();

private:
    std::function<std::string()> m_text;
    bool m_spoken;
};

// A window's drawn controls on the keyboard: a proxy for each, the tab order in reading
// order with the real controls, the focus frame, the focus the stage asks for; and for screen
// readers the drawn tables, the hint and the announcements of what has changed.
class KeyboardFocus {
public:
    KeyboardFocus(Window& window, WindowHost& host) : m_window(window), m_host(host) {}
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // Builds the proxies and the tab order the first time the widget is shown; at each showing
    // the focus goes to the control the stage asks for, or else to the first control.
    void Shown(QWidget* widget);
    // Paints the frame around the focused control, over the window's own painting.
    void PaintFrame(QPainter& painter);
    // The mouse is in use: the frame goes until the next Tab.
    void MouseUsed();
    // The window's state may have changed: after the event at hand the drawn controls are
    // made available or not, a slider's new reading, a newly recorded row and a new hint are
    // announced, and a focus that an action stranded goes to the control the stage asks for.
    void StateMayHaveChanged();

    std::optional<DrawnControl> Control(int id) const;
    std::optional<DrawnTable> Table(std::size_t index) const;
    QRect WidgetArea(const Rect& area) const;
    // A key on a control, unless the window ignores the mouse or commands now.
    void Key(int id, ControlKey key);
    void FocusChanged(bool byTab);
    // Each drawn control is a tab stop only while it works; done before every Tab.
    void UpdateTabStops();
    // Has screen readers speak `text`, news in its turn: all that comes within a moment (a
    // new row, then the hint) is spoken as one announcement, in order, after the focus has
    // moved, and none before the one before it has been read (`AnnouncementQueue`).
    void Speak(std::string text, AnnouncementQueue::Kind kind = AnnouncementQueue::Kind::News);

private:
    // Repaints where the frame was and where it is now.
    void Refresh();
    std::optional<QRect> FocusedArea() const;
    void OrderTabs(QWidget* widget);
    void StartFocus(QWidget* widget);
    void CheckState();
    void AnnounceSliderReadings();
    void AnnounceNewRows();
    void AnnounceHintIfNew();
    // The widget of a control of the window, if it has one.
    QWidget* WidgetOf(ControlRef control) const;
    // Gives the focus to the control the stage asks for, if it works now; false when it does
    // not yet.
    bool FocusStageControl();
    // The focus left a control that stopped working.
    void FocusStranded(QWidget* from);

    Window& m_window;
    WindowHost& m_host;
    bool m_built = false;
    bool m_frameShown = false;
    QRect m_framePainted;  // widget pixels; none when no frame is on the screen
    std::vector<QPointer<DrawnControlProxy>> m_proxies;
    QPointer<Notice> m_hint;
    std::string m_hintText;  // as last announced
    QPointer<Notice> m_rowNotice;
    std::string m_rowText;  // the row last announced
    QPointer<Notice> m_speech;
    std::string m_spoken;  // the last announcement
    std::optional<AnnouncementQueue> m_announcements;
    bool m_firstHintSpoken = false;
    // Per table and row, the text of the row as last seen showing something.
    std::vector<std::vector<std::string>> m_rowsSeen;
    std::map<int, std::string> m_readings;  // each slider's reading as last announced
    bool m_checkPosted = false;
    std::chrono::milliseconds m_lastCheck{std::chrono::milliseconds::min() / 2};  // on the window's clock
    bool m_focusStranded = false;
};

}  // namespace shell
