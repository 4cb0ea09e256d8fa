#include "varnok_view.h"

CVarnokView::CVarnokView(shell::Services& services) : shell::View(services, 0) {}

void CVarnokView::OnDraw(shell::Canvas& surface)
{
    const shell::Size size = GetClientSize();
    surface.SelectBrush(shell::stock::kWhiteBrush);
    surface.PatBlt(0, 0, size.width, size.height);
}
