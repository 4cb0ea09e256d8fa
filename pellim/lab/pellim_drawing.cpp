// Drawing on the scene outside a paint, for the procedure, the mouse and the run alike.

#include "pellim_dlg.h"

void CPellimDlg::DrawScene(const std::function<void()>& draw)
{
    DrawOutsidePaint([&](shell::Canvas& surface) {
        m_scene.Bind(surface);
        draw();
        m_scene.Unbind();
    });
}

void CPellimDlg::DrawStep(const std::function<void(shell::StepChanges&)>& draw)
{
    DrawOutsidePaint([&](shell::Canvas& surface, shell::StepChanges& shown) {
        m_scene.Bind(surface);
        draw(shown);
        m_scene.Record(nullptr);
        m_scene.Unbind();
    });
}

void CPellimDlg::DrawMoves(const std::function<void()>& draw)
{
    DrawStep([&](shell::StepChanges& shown) {
        m_scene.Record(&shown);
        draw();
    });
}
