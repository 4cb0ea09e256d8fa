// What the picture shows of the lab's state: the apparatus as pictured and the lines of the
// hint panel. The procedure and the drawing both read it; it calls neither.

#include "varnok_view.h"

#include "hints.h"

using varnok::Apparatus;
using varnok::Button;
using varnok::HintLine;

const std::pair<Button, bool CVarnokView::*> CVarnokView::kTipFlags[] = {
    {Button::Questions, &CVarnokView::m_bTipQuestions}, {Button::Start, &CVarnokView::m_bTipStart},
    {Button::Continue, &CVarnokView::m_bTipContinue},   {Button::Restart, &CVarnokView::m_bTipRestart},
    {Button::Exit, &CVarnokView::m_bTipExit},
};

const Apparatus& CVarnokView::Pictured() const
{
    return m_apparatus.StepUnderway() ? m_beforeStep : m_apparatus;
}

std::vector<HintLine> CVarnokView::ShownHintLines() const
{
    std::vector<HintLine> lines;
    for (const auto& [button, tip] : kTipFlags)
        if (this->*tip) {
            const std::span<const HintLine> explanation = varnok::Explanation(button);
            lines.insert(lines.end(), explanation.begin(), explanation.end());
        }
    const std::span<const HintLine> hint = varnok::StageHint(Pictured());
    lines.insert(lines.end(), hint.begin(), hint.end());
    return lines;
}

std::string CVarnokView::HintText() const
{
    return shell::HintLinesText(ShownHintLines());
}
