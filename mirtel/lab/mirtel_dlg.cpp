#include "mirtel_dlg.h"

namespace {

shell::DialogResource MainDialog()
{
    shell::DialogResource dialog;
    dialog.caption = "Mirtel";
    dialog.cx = 531;
    dialog.cy = 367;
    dialog.enterIsOk = false;
    return dialog;
}

}  // namespace

CMirtelDlg::CMirtelDlg(shell::Services& services) : shell::Dialog(MainDialog(), services) {}

void CMirtelDlg::OnInitDialog()
{
    shell::Dialog::OnInitDialog();
    SetIcon(128);
}

void CMirtelDlg::OnPaint(shell::Canvas& surface)
{
    const shell::Size size = GetClientSize();
    surface.SelectBrush(shell::stock::kLightGrayBrush);
    surface.PatBlt(0, 0, size.width, size.height);
}
