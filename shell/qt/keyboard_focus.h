#pragma once

#include "shell/drawn_control.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <span>
#include <string>
#include <string_view>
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
    // Where it is drawn now, in the window's pixels and in global screen pixels.
    QRect Area() const;
    QRect ScreenArea() const;
    void Act(ControlKey key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    KeyboardFocus& m_focus;
    int m_id;
};

// The hint a window shows, as a text of the window for screen readers, read from the
// window's state whenever it is asked for.
class HintText final : public QWidget {
public:
    HintText(QWidget* parent, const Window& window);
    std::string Current() const;

private:
    const Window& m_window;
};

// A window's drawn controls on the keyboard: a proxy for each, the tab order in reading
// order with the real controls, the focus frame, and the hint for screen readers.
class KeyboardFocus {
public:
    KeyboardFocus(Window& window, WindowHost& host) : m_window(window), m_host(host) {}

    // Builds the proxies and the tab order the first time the widget is shown.
    void Shown(QWidget* widget);
    // Paints the frame around the focused control, over the window's own painting.
    void PaintFrame(QPainter& painter);
    // The mouse is in use: the frame goes until the next Tab.
    void MouseUsed();
    // The window's state may have changed: its hint is read again after the event at hand,
    // and a new one is announced.
    void HintMayHaveChanged();

    std::optional<DrawnControl> Control(int id) const;
    QRect WidgetArea(const Rect& area) const;
    // A key on a control, unless the window ignores the mouse or commands now.
    void Key(int id, ControlKey key);
    void FocusChanged(bool byTab);

private:
    // Repaints where the frame was and where it is now.
    void Refresh();
    std::optional<QRect> FocusedArea() const;
    void OrderTabs(QWidget* widget);
    void AnnounceHintIfNew();

    Window& m_window;
    WindowHost& m_host;
    bool m_built = false;
    bool m_frameShown = false;
    QRect m_framePainted;  // widget pixels; none when no frame is on the screen
    QPointer<HintText> m_hint;
    std::string m_hintText;  // as last announced
    bool m_hintCheckPosted = false;
};

}  // namespace shell
