#include "shell/dialog.h"

#include "accessible_controls.h"
#include "dialog_widget.h"
#include "toolkit_text.h"
#include "toolkit_translations.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace shell {

namespace {

QWidget* ControlOf(const Dialog* dialog, int id)
{
    return dialog->Widget() != nullptr ? dialog->Widget()->Control(id) : nullptr;
}

template <typename Control>
Control* ControlOf(const Dialog* dialog, int id)
{
    return qobject_cast<Control*>(ControlOf(dialog, id));
}

}  // namespace

void DialogItem::EnableWindow(bool enable)
{
    if (QWidget* control = ControlOf(m_dialog, m_id))
        control->setEnabled(enable);
}

void DialogItem::SetAccessibleName(std::string_view name)
{
    if (QWidget* control = ControlOf(m_dialog, m_id))
        control->setAccessibleName(ShownText(name));
}

void DialogItem::SetSliderReading(double perPosition, int decimals, std::string_view unit)
{
    if (auto* slider = ControlOf<QSlider>(m_dialog, m_id))
        SetAccessibleReading(*slider, perPosition, decimals, ShownText(unit));
}

bool DialogItem::IsWindowEnabled() const
{
    const QWidget* control = ControlOf(m_dialog, m_id);
    return control != nullptr && control->isEnabled();
}

void DialogItem::ShowWindow(bool show)
{
    if (QWidget* control = ControlOf(m_dialog, m_id))
        control->setVisible(show);
}

bool DialogItem::IsWindowVisible() const
{
    const QWidget* control = ControlOf(m_dialog, m_id);
    return control != nullptr && control->isVisible();
}

void DialogItem::SetFocus()
{
    if (QWidget* control = ControlOf(m_dialog, m_id))
        control->setFocus();
}

void DialogItem::SetWindowText(std::string_view text)
{
    // A field holds a value, as it is; the other controls show a text of the lab.
    if (auto* edit = ControlOf<QLineEdit>(m_dialog, m_id)) {
        edit->setText(ToQString(text));
        return;
    }
    const QString qtext = ShownText(text);
    if (auto* button = ControlOf<QAbstractButton>(m_dialog, m_id))
        button->setText(qtext);
    else if (auto* label = ControlOf<QLabel>(m_dialog, m_id))
        label->setText(qtext);
    else if (auto* group = ControlOf<QGroupBox>(m_dialog, m_id))
        group->setTitle(qtext);
}

std::string DialogItem::GetWindowText() const
{
    if (auto* edit = ControlOf<QLineEdit>(m_dialog, m_id))
        return edit->text().toStdString();
    if (auto* button = ControlOf<QAbstractButton>(m_dialog, m_id))
        return button->text().toStdString();
    if (auto* label = ControlOf<QLabel>(m_dialog, m_id))
        return label->text().toStdString();
    if (auto* group = ControlOf<QGroupBox>(m_dialog, m_id))
        return group->title().toStdString();
    return {};
}

void DialogItem::SetCheck(bool checked)
{
    if (auto* button = ControlOf<QAbstractButton>(m_dialog, m_id))
        button->setChecked(checked);
}

bool DialogItem::GetCheck() const
{
    const auto* button = ControlOf<QAbstractButton>(m_dialog, m_id);
    return button != nullptr && button->isChecked();
}

void DialogItem::SetRange(int minimum, int maximum)
{
    if (auto* slider = ControlOf<QSlider>(m_dialog, m_id)) {
        const QSignalBlocker quiet(slider);
        slider->setRange(minimum, maximum);
    }
}

void DialogItem::SetPos(int position)
{
    if (auto* slider = ControlOf<QSlider>(m_dialog, m_id)) {
        const QSignalBlocker quiet(slider);
        slider->setValue(position);
    }
}

int DialogItem::GetPos() const
{
    const auto* slider = ControlOf<QSlider>(m_dialog, m_id);
    return slider != nullptr ? slider->value() : 0;
}

}  // namespace shell
