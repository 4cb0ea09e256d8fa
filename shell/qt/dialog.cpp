#include "shell/dialog.h"

#include "dialog_widget.h"
#include "toolkit_text.h"
#include "toolkit_translations.h"

#include <QApplication>
#include <QWindow>

namespace shell {

Dialog::Dialog(const DialogResource& resource, Services& services, double stepsPerSecond)
    : Window(services, stepsPerSecond)
{
    Host().Attach(new DialogWidget(*this, Host(), resource));
}

Dialog::~Dialog()
{
    // Never parented to another window, so nothing else deletes it.
    delete Widget();
}

DialogWidget* Dialog::Widget() const
{
    return static_cast<DialogWidget*>(Host().Widget());
}

void Dialog::Create()
{
    OnInitDialog();
    Widget()->show();
}

int Dialog::DoModal()
{
    // The window it is opened over stays its owner on the screen, without owning the widget.
    DialogWidget* widget = Widget();
    if (QWidget* owner = QApplication::activeWindow(); owner != nullptr && owner != widget) {
        widget->winId();
        if (QWindow* handle = widget->windowHandle())
            handle->setTransientParent(owner->windowHandle());
    }
    OnInitDialog();
    return widget->exec();
}

void Dialog::EndDialog(int result)
{
    Widget()->done(result);
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange exchange(*this, saveAndValidate);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

void Dialog::SetWindowText(std::string_view caption)
{
    Widget()->setWindowTitle(ShownText(caption));
}

void Dialog::SetIcon(int iconId)
{
    // The program's own icon is the application's: the same icon keeps the pictures made of
    // it for the window manager, where another copy would make them again at every size.
    Widget()->setWindowIcon(iconId == kProgramIconId ? QApplication::windowIcon() : ProgramIcon(iconId));
}

Color Dialog::BackgroundColor() const
{
    return GetSysColor(SystemColor::Face);
}

void Dialog::MakeMainWindow()
{
    Widget()->MakeMainWindow();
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
