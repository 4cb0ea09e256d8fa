#include "dialog.h"

#include "toolkit_text.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

namespace shell {

void DialogItem::EnableWindow(bool enable)
{
    if (m_widget)
        m_widget->setEnabled(enable);
}

bool DialogItem::IsWindowEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

void DialogItem::ShowWindow(bool show)
{
    if (m_widget)
        m_widget->setVisible(show);
}

bool DialogItem::IsWindowVisible() const
{
    return m_widget && m_widget->isVisible();
}

void DialogItem::SetWindowText(std::string_view text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        edit->setText(ToQString(text));
    else if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        button->setText(ToQString(text));
    else if (auto* label = qobject_cast<QLabel*>(m_widget))
        label->setText(ToQString(text));
    else if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        group->setTitle(ToQString(text));
}

std::string DialogItem::GetWindowText() const
{
    if (auto* edit = qobject_cast<QLineEdit*>(m_widget))
        return edit->text().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        return button->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(m_widget))
        return label->text().toStdString();
    if (auto* group = qobject_cast<QGroupBox*>(m_widget))
        return group->title().toStdString();
    return {};
}

void DialogItem::SetCheck(bool checked)
{
    if (auto* button = qobject_cast<QAbstractButton*>(m_widget))
        button->setChecked(checked);
}

bool DialogItem::GetCheck() const
{
    auto* button = qobject_cast<QAbstractButton*>(m_widget);
    return button && button->isChecked();
}

void DialogItem::SetRange(int minimum, int maximum)
{
    if (auto* slider = qobject_cast<QSlider*>(m_widget)) {
        const QSignalBlocker quiet(slider);
        slider->setRange(minimum, maximum);
    }
}

void DialogItem::SetPos(int position)
{
    if (auto* slider = qobject_cast<QSlider*>(m_widget)) {
        const QSignalBlocker quiet(slider);
        slider->setValue(position);
    }
}

int DialogItem::GetPos() const
{
    auto* slider = qobject_cast<QSlider*>(m_widget);
    return slider ? slider->value() : 0;
}

}  // namespace shell
