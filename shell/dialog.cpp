#include "dialog.h"

#include "dialog_widget.h"
#include "toolkit_text.h"

#include <QApplication>

namespace shell {

Dialog::Dialog(const DialogResource& resource, Services& services, double stepsPerSecond)
    : Window(services, stepsPerSecond), m_widget(new DialogWidget(*this, Host(), resource))
{
    Attach(m_widget);
}

Dialog::~Dialog()
{
    delete m_widget;
}

void Dialog::Create()
{
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    m_widget->show();
}

int Dialog::DoModal()
{
    if (QWidget* owner = QApplication::activeWindow(); owner != nullptr && owner != m_widget)
        m_widget->setParent(owner, m_widget->windowFlags());
    if (!m_initialised) {
        m_initialised = true;
        OnInitDialog();
    }
    return m_widget->exec();
}

void Dialog::EndDialog(int result)
{
    m_widget->done(result);
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

DialogItem Dialog::GetDlgItem(int id) const
{
    return DialogItem(m_widget->Control(id));
}

void Dialog::SetWindowText(std::string_view caption)
{
    m_widget->setWindowTitle(ToQString(caption));
}

void Dialog::SetIcon(int iconId)
{
    m_widget->setWindowIcon(ProgramIcon(iconId));
}

void Dialog::OnInitDialog()
{
    UpdateData(false);
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDCANCEL)
        OnCancel();
}

void Dialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void Dialog::OnHScroll(int, int) {}

}  // namespace shell
