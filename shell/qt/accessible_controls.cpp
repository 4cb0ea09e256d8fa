#include "accessible_controls.h"

#include "drawn_tables.h"
#include "keyboard_focus.h"
#include "toolkit_text.h"
#include "toolkit_translations.h"

#include <QAccessibleWidget>
#include <QSlider>

#include <cmath>

namespace shell {

namespace {

// A drawn control as a screen reader sees it, read from the window's table each time. A
// slider's reading is its description too, which the Linux bridge passes on, as it does not
// pass on the value text.
class DrawnControlAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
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
            return ShownText(control->name);
        case QAccessible::Value:
            return ShownText(control->value);
        case QAccessible::Description:
            return control->role == ControlRole::Slider ? ShownText(control->value) : QString();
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
        // The press comes after the screen reader has its answer: one that opens a modal
        // dialog would otherwise keep the answer until the dialog closed.
        if (action == pressAction())
            QMetaObject::invokeMethod(m_proxy, [proxy = m_proxy] { proxy->Act(ControlKey::Press); }, Qt::QueuedConnection);
        else if (action == increaseAction())
            m_proxy->Act(ControlKey::Increase);
        else if (action == decreaseAction())
            m_proxy->Act(ControlKey::Decrease);
        else
            QAccessibleWidget::doAction(action);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && role() == QAccessible::Slider)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Range(&DrawnControl::position); }
    // A drawn slider moves as a drag moves it, by keys or actions; a value set from outside
    // is not taken.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return Range(&DrawnControl::maximum); }
    QVariant minimumValue() const override { return Range(&DrawnControl::minimum); }
    QVariant minimumStepSize() const override
    {
        const auto control = m_proxy->Control();
        if (!control)
            return {};
        return control->decimals > 0 ? std::pow(10.0, -control->decimals) : control->step;
    }

private:
    QVariant Range(double DrawnControl::*field) const
    {
        const auto control = m_proxy->Control();
        return control ? QVariant((*control).*field) : QVariant();
    }

    DrawnControlProxy* m_proxy;
};

constexpr const char* kPerPosition = "fizlabReadingPerPosition";
constexpr const char* kDecimals = "fizlabReadingDecimals";
constexpr const char* kUnit = "fizlabReadingUnit";

// A dialog's real slider, read in the unit its scale shows rather than in positions.
class ScaledSliderAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit ScaledSliderAccessible(QSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider), m_slider(slider) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value || kind == QAccessible::Description)
            return QString::number(Scaled(m_slider->value()), 'f', Decimals()) + " " + m_slider->property(kUnit).toString();
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return Scaled(m_slider->value()); }
    void setCurrentValue(const QVariant& value) override
    {
        m_slider->setValue(static_cast<int>(std::lround(value.toDouble() / PerPosition())));
    }
    QVariant maximumValue() const override { return Scaled(m_slider->maximum()); }
    QVariant minimumValue() const override { return Scaled(m_slider->minimum()); }
    QVariant minimumStepSize() const override { return std::pow(10.0, -Decimals()); }

private:
    double PerPosition() const { return m_slider->property(kPerPosition).toDouble(); }
    int Decimals() const { return m_slider->property(kDecimals).toInt(); }
    double Scaled(int position) const { return position * PerPosition(); }

    QSlider* m_slider;
};

// A notice as a notification, named with its text now.
class NoticeAccessible final : public QAccessibleWidget {
public:
    explicit NoticeAccessible(Notice* notice) : QAccessibleWidget(notice, QAccessible::Notification), m_notice(notice) {}

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? ToQString(m_notice->Current()) : QAccessibleWidget::text(kind);
    }

private:
    Notice* m_notice;
};

QAccessibleInterface* DrawnAccessible(const QString&, QObject* object)
{
    if (auto* proxy = dynamic_cast<DrawnControlProxy*>(object))
        return new DrawnControlAccessible(proxy);
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new NoticeAccessible(notice);
    if (auto* slider = qobject_cast<QSlider*>(object); slider != nullptr && slider->property(kPerPosition).isValid())
        return new ScaledSliderAccessible(slider);
    return DrawnTableAccessibleFor(object);
}

}  // namespace

void SetAccessibleReading(QSlider& slider, double perPosition, int decimals, const QString& unit)
{
    InstallAccessibleControls();
    slider.setProperty(kPerPosition, perPosition);
    slider.setProperty(kDecimals, decimals);
    slider.setProperty(kUnit, unit);
    // The toolkit's own view of the slider, if one was made already, gives way to this one.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&slider);
        made != nullptr && dynamic_cast<ScaledSliderAccessible*>(made) == nullptr)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    QObject::connect(&slider, &QSlider::valueChanged, &slider, [&slider] {
        QAccessibleEvent description(&slider, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&description);
    });
}

void InstallAccessibleControls()
{
    static const bool installed = [] {
        QAccessible::installFactory(DrawnAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace shell
