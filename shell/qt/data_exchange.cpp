#include "shell/data_exchange.h"

#include "dialog_widget.h"
#include "shell/core/format.h"
#include "shell/dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLineEdit>

#include <cmath>

namespace shell {

namespace {

QWidget* Control(const Dialog& dialog, int id)
{
    return dialog.Widget()->Control(id);
}

}  // namespace

void DataExchange::Fail(int id, const std::string& message)
{
    m_failed = true;
    m_dialog.GetServices().platform.ShowMessage(message);
    if (auto* edit = qobject_cast<QLineEdit*>(Control(m_dialog, id))) {
        edit->setFocus();
        edit->selectAll();
    }
}

void DataExchange::Float(int id, float& value)
{
    ExchangeFloat(id, value, std::nullopt);
}

void DataExchange::Float(int id, float& value, float minimum, float maximum)
{
    ExchangeFloat(id, value, Range{minimum, maximum});
}

void DataExchange::ExchangeFloat(int id, float& value, std::optional<Range> range)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(m_dialog, id));
    if (m_failed || edit == nullptr)
        return;
    if (!m_bSaveAndValidate) {
        edit->setText(QString::fromStdString(FormatDialogFloat(value)));
        return;
    }
    const std::optional<double> number = ParseDialogNumber(edit->text().toStdString());
    if (!number || std::abs(*number) > 3.4e38) {
        Fail(id, "Введите число.");
        return;
    }
    const float read = static_cast<float>(*number);
    if (range && (read < range->minimum || read > range->maximum)) {
        Fail(id, Printf("Введите число от %s до %s.", FormatDialogFloat(range->minimum).c_str(),
                          FormatDialogFloat(range->maximum).c_str()));
        return;
    }
    value = read;
}

void DataExchange::Text(int id, std::string& value)
{
    auto* edit = qobject_cast<QLineEdit*>(Control(m_dialog, id));
    if (m_failed || edit == nullptr)
        return;
    if (m_bSaveAndValidate)
        value = edit->text().toStdString();
    else
        edit->setText(QString::fromStdString(value));
}

void DataExchange::Check(int id, bool& value)
{
    auto* box = qobject_cast<QAbstractButton*>(Control(m_dialog, id));
    if (m_failed || box == nullptr)
        return;
    if (m_bSaveAndValidate)
        value = box->isChecked();
    else
        box->setChecked(value);
}

void DataExchange::Radio(int firstId, int& value)
{
    auto* first = qobject_cast<QAbstractButton*>(Control(m_dialog, firstId));
    if (m_failed || first == nullptr || first->group() == nullptr)
        return;
    const QList<QAbstractButton*> buttons = first->group()->buttons();
    if (m_bSaveAndValidate) {
        value = static_cast<int>(buttons.indexOf(first->group()->checkedButton()));
        return;
    }
    QButtonGroup* group = first->group();
    group->setExclusive(false);
    for (qsizetype index = 0; index < buttons.size(); ++index)
        buttons[index]->setChecked(index == value);
    group->setExclusive(true);
}

}  // namespace shell
