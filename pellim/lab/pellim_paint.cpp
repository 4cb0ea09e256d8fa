// The picture: the apparatus and the table on the scene surface, the counters, the hint box
// with its hints and pointer triangles, and the dimension arrows.

#include "pellim_dlg.h"

#include "pellim/resources/pellim_resources.h"
#include "shell/format.h"

#include <cstdlib>

using namespace pellim;

namespace {

constexpr shell::Color kBlack = shell::Rgb(0, 0, 0);
const shell::Brush kHintBrush = shell::SolidBrush(shell::GetSysColor(shell::SystemColor::InfoBackground));
constexpr shell::Rect kHintBox{378, 450, 605, 540};

}  // namespace

void CPellimDlg::OnPaint(shell::Canvas& surface)
{
    m_scene.Bind(surface);
    m_stand.Draw();
    m_leftLoad.Draw();
    m_rightLoad.Draw();
    m_addedLoad.Draw();
    m_table.Draw();
    m_leftCord.Draw();
    m_rightCord.Draw();
    m_pulley.Draw();
    m_scene.Unbind();

    surface.SelectPen(shell::stock::kBlackPen);
    surface.SetBkMode(shell::BkMode::Opaque);
    surface.SetBkColor(shell::GetSysColor(shell::SystemColor::ActiveBorder));
    surface.SetTextColor(kBlack);
    surface.TextOut(550, 171, shell::Printf("%d", kRequiredRuns));
    surface.TextOut(550, 191, shell::Printf("%d", m_nDone));
    surface.SelectBrush(kHintBrush);
    surface.Rectangle(kHintBox);
    DrawHints(surface, m_nStage);

    if (!m_bHideLabels) {
        m_scene.Bind(surface);
        m_stand.DrawLabels();
        m_scene.Unbind();
    }
    ShowDistances();
}

void CPellimDlg::DrawHints(shell::Canvas& surface, int stage)
{
    surface.SelectPen(shell::stock::kBlackPen);
    surface.SelectBrush(shell::stock::kBlackBrush);
    surface.SetBkMode(shell::BkMode::Opaque);
    surface.SetBkColor(shell::GetSysColor(shell::SystemColor::InfoBackground));
    surface.SetTextColor(kBlack);
    const auto lines = HintLines(m_hints);
    for (std::size_t line = 0; line < lines.size(); ++line)
        if (!lines[line].empty())
            surface.TextOut(385, 455 + 20 * static_cast<int>(line), lines[line]);

    // Two black triangles, 20 px high and 20 px deep, pointing inward at the stage's
    // button, filled row by row so that no fill can run out through a slanted edge.
    const int top = 290 + 35 * (stage - 1);
    for (int row = 0; row <= 20; ++row) {
        const int depth = 2 * (10 - std::abs(row - 10));
        surface.MoveTo(400, top + row);
        surface.LineTo(400 + depth + 1, top + row);
        surface.MoveTo(575 - depth, top + row);
        surface.LineTo(576, top + row);
    }
}

void CPellimDlg::ShowDistances()
{
    const float s1 = m_model.m_fS1, s2 = m_model.m_fS2;
    m_model.UpdateDistances(m_stand.ColumnTop());
    // Only what changed is written: the other fields keep what the student is typing.
    if (m_model.m_fS1 != s1)
        GetDlgItem(IDC_S1).SetWindowText(shell::FormatDialogFloat(m_model.m_fS1));
    if (m_model.m_fS2 != s2)
        GetDlgItem(IDC_S2).SetWindowText(shell::FormatDialogFloat(m_model.m_fS2));
}
