#include "kessor_view.h"

CKessorView::CKessorView(shell::Services& services) : shell::View(services, 0) {}

void CKessorView::OnDraw(shell::Canvas& surface)
{
    const shell::Size size = GetClientSize();
    surface.SelectBrush(shell::stock::kWhiteBrush);
    surface.PatBlt(0, 0, size.width, size.height);
}
