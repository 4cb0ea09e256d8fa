#include "pellim_dlg.h"

namespace {

shell::DialogResource MainDialog()
{
    shell::DialogResource dialog;
    dialog.cx = 531;
    dialog.cy = 367;
    dialog.captionBar = false;
    dialog.escapeIsCancel = false;
    return dialog;
}

}  // namespace

CPellimDlg::CPellimDlg(shell::Services& services) : shell::Dialog(MainDialog(), services) {}

void CPellimDlg::OnInitDialog()
{
    shell::Dialog::OnInitDialog();
    SetIcon(128);
}

void CPellimDlg::OnPaint(shell::Canvas& surface)
{
    const shell::Size size = GetClientSize();
    surface.SelectBrush(shell::stock::kLightGrayBrush);
    surface.PatBlt(0, 0, size.width, size.height);
}
