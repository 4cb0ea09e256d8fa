#pragma once

#include "questions_dialog.h"
#include "shell/view.h"
#include "varnok/lab/areas.h"
#include "varnok/model/apparatus.h"

#include <chrono>
#include <map>
#include <vector>

// The Cp/Cv lab: the whole laboratory in the frame's view, laid out on 850 × 650 pixels.
// The procedure (clicks on the drawn buttons, the pump and the valve) is here; the drawing
// is in varnok_scene.cpp; the apparatus is varnok::Apparatus.
class CVarnokView final : public shell::View {
public:
    // The apparatus' pace outside its waits: one step per tick, so that a pump stroke down
    // takes half a second and the fifteen strokes about fifteen seconds.
    static constexpr double kStepsPerSecond = 100;
    static constexpr shell::Size kLayout{850, 650};

    explicit CVarnokView(shell::Services& services);

    // The apparatus as the picture shows it: while a step waits on its way, as it stood
    // before that step, so that the step shows when its wait is over.
    const varnok::Apparatus& Pictured() const;

    varnok::Apparatus m_apparatus;
    int m_nMouseX = 0, m_nMouseY = 0;  // where the pointer last moved to
    // A button's explanation is to be drawn in the next paint.
    bool m_bTipStart = false, m_bTipContinue = false, m_bTipQuestions = false, m_bTipRestart = false,
         m_bTipExit = false;
    bool m_bPumpTipRepainted = false;  // the pump hint's one extra repaint has been asked for
    CQuestionsDialog m_questions;

    // The five buttons, the pump and the valve, each available while a click on it acts.
    std::vector<shell::DrawnControl> DrawnControls() const override;
    std::string HintText() const override;

protected:
    void OnPaint(shell::Canvas& surface) override;
    void OnDraw(shell::Canvas& surface) override;
    // One step of the apparatus; a step that waits on its way stops the motion until then.
    void OnStep(shell::StepChanges& changes) override;
    void OnLButtonDown(shell::Point point) override;
    void OnMouseMove(shell::Point point) override;
    // Enter or Space on a control is a click with the pointer on it.
    void OnControlKey(int id, shell::ControlKey key) override;

private:
    // Whether a click on the control acts in this stage; the one rule for the mouse, the keys
    // and the controls' availability.
    bool Acts(varnok::Control control) const;
    // What a click that acts does.
    void Click(varnok::Control control);
    void OnRestart();
    // After a part of a step: waits and goes on with the step, or asks for the next one.
    void GoOn(std::chrono::milliseconds wait);
    bool& TipFlag(varnok::Button button);

    void DrawButtons(shell::Canvas& dc);
    void DrawTables(shell::Canvas& dc);
    void DrawHints(shell::Canvas& dc);
    void DrawPictures(shell::Canvas& dc);

    varnok::Apparatus m_beforeStep;  // the apparatus before the step under way
    std::string m_shownHint;  // the lines of the hint panel as last drawn, joined
    std::map<int, shell::Canvas> m_bitmaps;
};
