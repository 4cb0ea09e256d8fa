// The picture: the apparatus and the table on the scene surface, the counters, the hint box
// with its hints and pointer triangles, and the dimension arrows.

#include "pellim_dlg.h"

#include "pellim/resources/pellim_resources.h"
#include "shell/core/format.h"
#include "shell/hint_lines.h"

#include <array>

using namespace pellim;

namespace {

constexpr shell::Color kBlack = shell::Rgb(0, 0, 0);
const shell::Brush kHintBrush = shell::SolidBrush(shell::GetSysColor(shell::SystemColor::InfoBackground));
constexpr shell::Rect kHintBox{378, 450, 605, 540};

// The boxes of the two pointer triangles of a stage, with their outlines.
std::array<shell::Rect, 2> TriangleBoxes(Stage stage)
{
    const int top = 290 + 35 * (static_cast<int>(stage) - 1);
    return {shell::Rect{399, top - 1, 422, top + 22}, shell::Rect{554, top - 1, 577, top + 22}};
}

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
}

std::string CPellimDlg::HintText() const
{
    return shell::ShownHintText(HintLines(m_hints));
}

void CPellimDlg::ShowWaitHints()
{
    // Prepare is enabled in stage Prepare only, whose triangles stand already; their smoothed
    // outlines still darken as they are drawn again.
    DrawOutsidePaint([this](shell::Canvas& surface, shell::StepChanges& shown) {
        DrawHints(surface, Stage::Prepare);
        shown.Changed(kHintBox);
        for (const shell::Rect& box : TriangleBoxes(Stage::Prepare))
            shown.Changed(box);
    });
}

void CPellimDlg::DrawHints(shell::Canvas& surface, Stage stage)
{
    surface.SelectPen(shell::stock::kBlackPen);
    surface.SelectBrush(shell::stock::kBlackBrush);
    surface.SetBkMode(shell::BkMode::Opaque);
    surface.SetBkColor(shell::GetSysColor(shell::SystemColor::InfoBackground));
    surface.SetTextColor(kBlack);
    shell::DrawHintLines(surface, shell::HintColumn({385, 455}, 20, HintLines(m_hints)));

    // Two black triangles pointing inward at the stage's button, outlined and filled up to
    // the window frame's colour.
    const int k = static_cast<int>(stage) - 1;
    surface.MoveTo(400, 290 + 35 * k);
    surface.LineTo(420, 300 + 35 * k);
    surface.LineTo(400, 310 + 35 * k);
    surface.LineTo(400, 290 + 35 * k);
    surface.MoveTo(575, 290 + 35 * k);
    surface.LineTo(555, 300 + 35 * k);
    surface.LineTo(575, 310 + 35 * k);
    surface.LineTo(575, 290 + 35 * k);
    const shell::Color frame = shell::GetSysColor(shell::SystemColor::WindowFrame);
    surface.FloodFill(401, 295 + 35 * k, frame);
    surface.FloodFill(569, 295 + 35 * k, frame);
}
