#include "keyboard_focus.h"

#include "accessible_controls.h"
#include "dialog_widget.h"
#include "drawn_tables.h"
#include "focus_frame.h"
#include "screen_pixels.h"
#include "shell/core/format.h"
#include "toolkit_text.h"
#include "shell/lab_text.h"
#include "window_host.h"

#include <QAccessible>
#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

namespace shell {

namespace {

std::optional<ControlKey> ControlKeyOf(const QKeyEvent& event)
{
    if ((event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        return ControlKey::Press;
    case Qt::Key_Right:
    case Qt::Key_Up:
        return ControlKey::Increase;
    case Qt::Key_Left:
    case Qt::Key_Down:
        return ControlKey::Decrease;
    case Qt::Key_PageUp:
        return ControlKey::IncreaseMore;
    case Qt::Key_PageDown:
        return ControlKey::DecreaseMore;
    case Qt::Key_Home:
        return ControlKey::ToMinimum;
    case Qt::Key_End:
        return ControlKey::ToMaximum;
    default:
        return std::nullopt;
    }
}

// Whether the student's last input was the Tab key rather than the mouse. The toolkit also
// moves the focus "by Tab" when the focused control is disabled, as after a click on a button
// that disables itself; that is the mouse at work, and shows no frame.
class LastInput final : public QObject {
public:
    static bool WasTab() { return Instance().m_tab; }
    // Called before the toolkit moves the focus by each Tab, whatever window has it.
    static void BeforeEachTab(QObject* owner, std::function<void()> hook)
    {
        Instance().m_beforeTab.emplace_back(owner, std::move(hook));
    }
    // Called at each key or mouse button pressed, whatever window has it.
    static void OnEachPress(QObject* owner, std::function<void()> hook)
    {
        Instance().m_onPress.emplace_back(owner, std::move(hook));
    }

    static LastInput& Instance()
    {
        static LastInput* watch = [] {
            auto* created = new LastInput;
            QCoreApplication::instance()->installEventFilter(created);
            return created;
        }();
        return *watch;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            Call(m_onPress);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                m_tab = true;
                Call(m_beforeTab);
            }
        } else if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove) {
            m_tab = false;
        }
        return false;
    }

private:
    using Hooks = std::vector<std::pair<QPointer<QObject>, std::function<void()>>>;
    LastInput() : QObject(QCoreApplication::instance()) {}
    static void Call(Hooks& hooks)
    {
        std::erase_if(hooks, [](const auto& hook) { return hook.first.isNull(); });
        for (const auto& hook : hooks)
            hook.second();
    }
    bool m_tab = false;
    Hooks m_beforeTab;
    Hooks m_onPress;
};

bool ByTab(Qt::FocusReason reason)
{
    return (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && LastInput::WasTab();
}

}  // namespace

DrawnControlProxy::DrawnControlProxy(KeyboardFocus& focus, int id, QWidget* parent)
    : QWidget(parent), m_focus(focus), m_id(id)
{
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No size: the lab draws the control, and no repaint of the picture need pass through it.
    setGeometry(0, 0, 0, 0);
    show();
}

std::optional<DrawnControl> DrawnControlProxy::Control() const
{
    return m_focus.Control(m_id);
}

QRect DrawnControlProxy::Area() const
{
    const auto control = Control();
    return control ? m_focus.WidgetArea(control->area) : QRect();
}

QRect DrawnControlProxy::ScreenArea() const
{
    const QRect area = Area();
    return parentWidget() != nullptr ? ScreenPixels(*parentWidget(), area) : QRect();
}

void DrawnControlProxy::Act(ControlKey key)
{
    m_focus.Key(m_id, key);
}

void DrawnControlProxy::keyPressEvent(QKeyEvent* event)
{
    if (const auto key = ControlKeyOf(*event))
        Act(*key);
    else
        QWidget::keyPressEvent(event);
}

void DrawnControlProxy::UpdateTabStop()
{
    setFocusPolicy(Available() ? Qt::TabFocus : Qt::NoFocus);
}

void DrawnControlProxy::focusInEvent(QFocusEvent* event)
{
    // The window comes back (after a modal dialog) with the focus on a control that the
    // dialog's answer has made unavailable: it goes on to what the stage asks for.
    if (event->reason() == Qt::ActiveWindowFocusReason && !Available())
        m_focus.StateMayHaveChanged();
    m_focus.FocusChanged(ByTab(event->reason()));
}

bool DrawnControlProxy::Available() const
{
    const auto control = Control();
    return control && control->available;
}

void DrawnControlProxy::focusOutEvent(QFocusEvent*)
{
    m_focus.FocusChanged(false);
}

Notice::Notice(QWidget* parent, std::function<std::string()> text, bool spoken)
    : QWidget(parent), m_text(std::move(text)), m_spoken(spoken)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    // A spoken one is shown only while it has something to say, so that a window or dialog
    // brings no empty notification with it; the others are never shown, so never spoken.
    setVisible(spoken && !Current().empty());
}

void Notice::Announce()
{
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
    if (!m_spoken)
        return;
    const bool say = !Current().empty();
    // Screen readers speak a notification when it is shown; a name change alone they drop.
    // Shown anew, the toolkit says so itself.
    if (say && !isHidden()) {
        QAccessibleEvent shown(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
    setVisible(say);
}

void KeyboardFocus::Shown(QWidget* widget)
{
    if (std::exchange(m_built, true))
        return StartFocus(widget);
    InstallAccessibleControls();
    LastInput::Instance();
    for (const DrawnControl& control : m_window.DrawnControls()) {
        m_proxies.emplace_back(new DrawnControlProxy(*this, control.id, widget));
        m_readings[control.id] = control.value;
    }
    const std::vector<DrawnTable> tables = m_window.DrawnTables();
    for (std::size_t index = 0; index < tables.size(); ++index) {
        new DrawnTableProxy(*this, index, widget);
        std::vector<std::string>& rows = m_rowsSeen.emplace_back();
        for (std::size_t row = 0; row < tables[index].cells.size(); ++row)
            rows.push_back(RowAnnouncement(tables[index], row));
    }
    m_hint = new Notice(widget, [this] { return m_window.HintText(); }, false);
    m_hintText = m_hint->Current();
    m_rowNotice = new Notice(widget, [this] { return m_rowText; }, false);
    m_speech = new Notice(widget, [this] { return m_spoken; }, true);
    m_announcements.emplace(m_window.GetServices().scheduler, [this](std::string text) {
        m_spoken = std::move(text);
        if (m_speech)
            m_speech->Announce();
    });
    OrderTabs(widget);
    UpdateTabStops();
    LastInput::BeforeEachTab(widget, [this] { UpdateTabStops(); });
    // Screen readers stop speaking at a key or a click, so what they were saying is gone.
    LastInput::OnEachPress(widget, [this] { m_announcements->ReaderInterrupted(); });
    QObject::connect(qApp, &QApplication::focusChanged, widget, [this, widget](QWidget* from, QWidget* to) {
        FocusStranded(from);
        // The first hint is spoken once the window has the keyboard, after what has the focus.
        if (to != nullptr && widget->isAncestorOf(to) && !std::exchange(m_firstHintSpoken, true))
            Speak(m_hintText, AnnouncementQueue::Kind::Hint);
    });
    StartFocus(widget);
}

void KeyboardFocus::StartFocus(QWidget* widget)
{
    // Each showing starts afresh, as a dialog run again does, not where the last one ended.
    if (QWidget* focused = widget->focusWidget())
        focused->clearFocus();
    FocusStageControl();
}

namespace {

// Puts places in reading order: rows from the top, each row from the left. A place joins a
// row when its top lies within half the height of the row's first place or of itself,
// whichever is less, so that fields a pixel out of line still read as one row, and a tall
// group box does not draw in the buttons that stand lower beside it.
template <typename Item, typename PlaceOf>
void SortInReadingOrder(std::vector<Item>& items, PlaceOf place)
{
    std::stable_sort(items.begin(), items.end(),
                     [&place](const Item& a, const Item& b) { return place(a).top() < place(b).top(); });
    for (auto row = items.begin(); row != items.end();) {
        const QRect first = place(*row);
        const auto end = std::find_if(row, items.end(), [&](const Item& item) {
            return place(item).top() > first.top() + std::min(first.height(), place(item).height()) / 2;
        });
        std::stable_sort(row, end, [&place](const Item& a, const Item& b) { return place(a).left() < place(b).left(); });
        row = end;
    }
}

}  // namespace

void KeyboardFocus::OrderTabs(QWidget* widget)
{
    // Reading order, with the controls inside a group box kept together at the group's place.
    const auto place = [](const QWidget* control) {
        const auto* proxy = dynamic_cast<const DrawnControlProxy*>(control);
        return proxy != nullptr ? proxy->Area() : control->geometry();
    };
    std::vector<QRect> groups;
    std::vector<QWidget*> controls;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (qobject_cast<QGroupBox*>(child) != nullptr)
            groups.push_back(child->geometry());
        else if ((child->focusPolicy() & Qt::TabFocus) != 0 || dynamic_cast<DrawnControlProxy*>(child) != nullptr)
            controls.push_back(child);
    }
    // Each control with the innermost group around it, or alone.
    std::vector<std::pair<QRect, std::vector<QWidget*>>> units;
    for (QWidget* control : controls) {
        std::optional<QRect> around;
        for (const QRect& group : groups)
            if (group.contains(place(control).center()) && (!around || around->contains(group)))
                around = group;
        const auto unit = std::find_if(units.begin(), units.end(), [&](const auto& u) { return around && u.first == *around; });
        if (unit != units.end())
            unit->second.push_back(control);
        else
            units.push_back({around.value_or(place(control)), {control}});
    }
    SortInReadingOrder(units, [](const auto& unit) { return unit.first; });
    std::vector<QWidget*> order;
    for (auto& unit : units) {
        std::vector<QWidget*>& members = unit.second;
        SortInReadingOrder(members, place);
        order.insert(order.end(), members.begin(), members.end());
    }
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

std::optional<DrawnControl> KeyboardFocus::Control(int id) const
{
    for (DrawnControl& control : m_window.DrawnControls())
        if (control.id == id)
            return std::move(control);
    return std::nullopt;
}

QRect KeyboardFocus::WidgetArea(const Rect& area) const
{
    return m_host.WidgetRect(area);
}

void KeyboardFocus::Key(int id, ControlKey key)
{
    if (m_window.Ignores(kDropMouse) || m_window.Ignores(kDropCommands))
        return;
    m_host.DeliverControlKey(id, key);
    // The control may have moved.
    Refresh();
    StateMayHaveChanged();
}

void KeyboardFocus::FocusChanged(bool byTab)
{
    if (byTab)
        m_frameShown = true;
    Refresh();
}

void KeyboardFocus::UpdateTabStops()
{
    for (const QPointer<DrawnControlProxy>& proxy : m_proxies)
        if (proxy)
            proxy->UpdateTabStop();
}

void KeyboardFocus::MouseUsed()
{
    if (std::exchange(m_frameShown, false))
        Refresh();
}

std::optional<QRect> KeyboardFocus::FocusedArea() const
{
    if (!m_frameShown)
        return std::nullopt;
    const auto* proxy = dynamic_cast<const DrawnControlProxy*>(QApplication::focusWidget());
    if (proxy == nullptr || proxy->parentWidget() != m_host.Widget())
        return std::nullopt;
    const auto control = proxy->Control();
    if (!control)
        return std::nullopt;
    return WidgetArea(control->area);
}

void KeyboardFocus::Refresh()
{
    if (!m_framePainted.isNull())
        m_host.RepaintWidgetArea(m_framePainted);
    if (const auto area = FocusedArea())
        m_host.RepaintWidgetArea(FocusFrameBounds(*area));
}

void KeyboardFocus::PaintFrame(QPainter& painter)
{
    const auto area = FocusedArea();
    const QRect bounds = area ? FocusFrameBounds(*area) : QRect();
    if (area)
        PaintFocusFrame(painter, *area, m_host.Ratio());
    // A frame that moved with its control is repainted whole, and its old place cleared.
    if (bounds != m_framePainted) {
        Refresh();
        m_framePainted = bounds;
    }
}

std::optional<DrawnTable> KeyboardFocus::Table(std::size_t index) const
{
    std::vector<DrawnTable> tables = m_window.DrawnTables();
    if (index >= tables.size())
        return std::nullopt;
    return std::move(tables[index]);
}

void KeyboardFocus::StateMayHaveChanged()
{
    // While the window moves, every step would ask: a motion is looked at no more often than
    // a screen reader could say anything of it. The step that ends it is looked at at once.
    constexpr std::chrono::milliseconds kLookAtMotionEvery{100};
    const std::chrono::milliseconds now = m_window.GetServices().scheduler.Now();
    if (m_window.InMotion() && now - m_lastCheck < kLookAtMotionEvery)
        return;
    if (!m_hint || std::exchange(m_checkPosted, true))
        return;
    QMetaObject::invokeMethod(
        m_hint,
        [this] {
            m_checkPosted = false;
            CheckState();
        },
        Qt::QueuedConnection);
}

void KeyboardFocus::CheckState()
{
    m_lastCheck = m_window.GetServices().scheduler.Now();
    // The window's own focus, also while a dialog over it has the keyboard: it comes back
    // to the control the stage asks for, not to one the dialog's answer made unavailable.
    if (const auto* proxy = dynamic_cast<const DrawnControlProxy*>(m_host.Widget()->focusWidget());
        proxy != nullptr && proxy->parentWidget() == m_host.Widget() && !proxy->Available())
        m_focusStranded = true;
    UpdateTabStops();
    AnnounceSliderReadings();
    AnnounceNewRows();
    AnnounceHintIfNew();
    // A control the stage asks for that does not work yet (Запустить while the loads are
    // being placed) takes the focus once it does, unless the student moves it first.
    if (m_focusStranded && FocusStageControl())
        m_focusStranded = false;
}

void KeyboardFocus::AnnounceSliderReadings()
{
    // The window's controls are read once for all its sliders.
    const std::vector<DrawnControl> controls = m_window.DrawnControls();
    for (const QPointer<DrawnControlProxy>& proxy : m_proxies) {
        if (!proxy)
            continue;
        const auto control = std::find_if(controls.begin(), controls.end(),
                                          [&proxy](const DrawnControl& c) { return c.id == proxy->Id(); });
        if (control == controls.end() || control->role != ControlRole::Slider)
            continue;
        std::string& reading = m_readings[control->id];
        if (std::exchange(reading, control->value) == control->value)
            continue;
        QAccessibleValueChangeEvent value(proxy, control->position);
        QAccessible::updateAccessibility(&value);
        QAccessibleEvent description(proxy, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    }
}

void KeyboardFocus::AnnounceNewRows()
{
    const std::vector<DrawnTable> tables = m_window.DrawnTables();
    for (std::size_t index = 0; index < tables.size() && index < m_rowsSeen.size(); ++index) {
        std::vector<std::string>& seen = m_rowsSeen[index];
        const std::size_t recorded = std::min({tables[index].cells.size(), seen.size(), tables[index].recordedRows});
        for (std::size_t row = 0; row < recorded; ++row) {
            // A row that shows nothing for a while (as a table hides during a run) and then the
            // same values again is no new row.
            std::string text = RowAnnouncement(tables[index], row);
            if (text.empty() || text == seen[row])
                continue;
            seen[row] = text;
            m_rowText = text;
            m_rowNotice->Announce();
            Speak(std::move(text));
        }
    }
}

void KeyboardFocus::AnnounceHintIfNew()
{
    std::string text = m_hint->Current();
    if (text == m_hintText)
        return;
    m_hintText = text;
    m_hint->Announce();
    m_firstHintSpoken = true;
    Speak(std::move(text), AnnouncementQueue::Kind::Hint);
}

void KeyboardFocus::Speak(std::string said, AnnouncementQueue::Kind kind)
{
    if (m_announcements)
        m_announcements->Add(kind, LabText(said));
}

QWidget* KeyboardFocus::WidgetOf(ControlRef control) const
{
    if (control.kind == ControlRef::Kind::Real) {
        const auto* dialog = dynamic_cast<const DialogWidget*>(m_host.Widget());
        return dialog != nullptr ? dialog->Control(control.id) : nullptr;
    }
    for (const QPointer<DrawnControlProxy>& proxy : m_proxies)
        if (proxy && proxy->Id() == control.id)
            return proxy;
    return nullptr;
}

bool KeyboardFocus::FocusStageControl()
{
    const auto wanted = m_window.StageControl();
    if (!wanted)
        return true;
    QWidget* target = WidgetOf(*wanted);
    const auto* proxy = dynamic_cast<const DrawnControlProxy*>(target);
    if (target == nullptr || !target->isEnabled() || target->isHidden() || (proxy && !proxy->Available()))
        return false;
    // After keys the frame shows on it, as after a Tab; after the mouse it does not.
    if (!target->hasFocus())
        target->setFocus(LastInput::WasTab() ? Qt::TabFocusReason : Qt::OtherFocusReason);
    return true;
}

void KeyboardFocus::FocusStranded(QWidget* from)
{
    QWidget* widget = m_host.Widget();
    if (from == nullptr || widget == nullptr || !widget->isAncestorOf(from))
        return;
    // The student moved the focus on from a control that works: it stays where it went. A
    // control that an action disabled or hid (Pellim's Сначала) strands it.
    m_focusStranded = !from->isEnabled() || from->isHidden();
    if (m_focusStranded)
        StateMayHaveChanged();
}

}  // namespace shell
