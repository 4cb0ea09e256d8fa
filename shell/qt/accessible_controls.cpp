#include "accessible_controls.h"

#include "keyboard_focus.h"
#include "toolkit_text.h"

#include <QAccessibleWidget>

namespace shell {

namespace {

// A drawn control as a screen reader sees it, read from the window's table each time.
class DrawnControlAccessible final : public QAccessibleWidget {
public:
    explicit DrawnControlAccessible(DrawnControlProxy* proxy)
        : QAccessibleWidget(proxy, QAccessible::Button), m_proxy(proxy)
    {
    }

    QAccessible::Role role() const override
    {
        const auto control = m_proxy->Control();
        return control && control->role == ControlRole::Slider ? QAccessible::Slider : QAccessible::Button;
    }

    QString text(QAccessible::Text kind) const override
    {
        const auto control = m_proxy->Control();
        if (!control)
            return {};
        switch (kind) {
        case QAccessible::Name:
            return ToQString(control->name);
        case QAccessible::Value:
            return ToQString(control->value);
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const auto control = m_proxy->Control();
        state.disabled = !control || !control->available;
        state.focusable = true;
        return state;
    }

    QRect rect() const override { return m_proxy->ScreenArea(); }

    QStringList actionNames() const override
    {
        if (role() == QAccessible::Slider)
            return {increaseAction(), decreaseAction(), setFocusAction()};
        return {pressAction(), setFocusAction()};
    }

    void doAction(const QString& action) override
    {
        if (action == pressAction())
            m_proxy->Act(ControlKey::Press);
        else if (action == increaseAction())
            m_proxy->Act(ControlKey::Increase);
        else if (action == decreaseAction())
            m_proxy->Act(ControlKey::Decrease);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    DrawnControlProxy* m_proxy;
};

// The window's hint as a static text, named with the hint the window shows now.
class HintAccessible final : public QAccessibleWidget {
public:
    explicit HintAccessible(HintText* hint) : QAccessibleWidget(hint, QAccessible::StaticText), m_hint(hint) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? ToQString(m_hint->Current()) : QAccessibleWidget::text(kind);
    }

private:
    HintText* m_hint;
};

QAccessibleInterface* DrawnAccessible(const QString&, QObject* object)
{
    if (auto* proxy = dynamic_cast<DrawnControlProxy*>(object))
        return new DrawnControlAccessible(proxy);
    if (auto* hint = dynamic_cast<HintText*>(object))
        return new HintAccessible(hint);
    return nullptr;
}

}  // namespace

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(DrawnAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace shell
