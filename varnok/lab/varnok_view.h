#pragma once

#include "hints.h"
#include "questions_dialog.h"
#include "shell/journal.h"
#include "shell/view.h"
#include "varnok/lab/areas.h"
#include "varnok/model/apparatus.h"

#include <array>
#include <chrono>
#include <functional>
#include <map>
#include <utility>
#include <vector>

// The Cp/Cv lab: the whole laboratory in the frame's view, laid out on 850 × 650 pixels.
// The procedure (clicks on the drawn buttons, the pump and the valve) is here; the drawing
// is in varnok_scene.cpp; what both read of the state shown (the apparatus as pictured, the
// hint lines) is in varnok_shown.cpp; the apparatus is varnok::Apparatus.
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
    // A button's explanation shows: the pointer has come over it, and no event has come since.
    bool m_bTipStart = false, m_bTipContinue = false, m_bTipQuestions = false, m_bTipRestart = false,
         m_bTipExit = false;
    CQuestionsDialog m_questions;

    // The five buttons, the pump and the valve, each available while a click on it acts.
    std::vector<shell::DrawnControl> DrawnControls() const override;
    std::string HintText() const override;
    // The dynamic and the final data table, as drawn.
    std::vector<shell::DrawnTable> DrawnTables() const override;
    // Начать, or Продолжить once an experiment has finished; else Tab's order decides.
    std::optional<shell::ControlRef> StageControl() const override;

    // The rows of the final table that the journal does not hold yet make closing ask.
    bool HasUnsavedResults() const override;
    bool SavesResults() const override { return true; }
    // Appends the final table's rows to the journal $FIZIKA_DIR/Varnok/results.txt, after
    // the registration dialog.
    void OnSaveResults() override;

protected:
public:
    // Draws the whole picture: the scene, the tables and hints, then the pictures over it.
    void DrawFrame(shell::Canvas& surface);

protected:
    void OnPaint(shell::Canvas& surface) override;
    void OnDraw(shell::Canvas& surface) override;
    // One step of the apparatus; a step that waits on its way stops the motion until then.
    void OnStep() override;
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
    // Takes away the explanation shown, if any; the next event does so.
    void ClearTips();
    // The lines of the hint panel: the explanation shown, then the hint of the stage.
    std::vector<varnok::HintLine> ShownHintLines() const;
    // The explanation flag of each button, in the order the explanations are drawn.
    static const std::pair<varnok::Button, bool CVarnokView::*> kTipFlags[5];

    // The whole picture as the shapes it is drawn from, in order: the work area and the
    // panel, the buttons, the paper of the hint and the tables with their ruling, the
    // readings, the hint lines, then the pictures over them.
    std::vector<shell::Shape> MovingShapes() const override;
    // The two words on the questions button, centred in it.
    static std::array<shell::TextShape, 2> QuestionsCaption();

    varnok::Apparatus m_beforeStep;  // the apparatus before the step under way
    std::map<int, shell::Canvas> m_bitmaps;
    shell::ResultsJournal m_journal;
    int m_nRowsSaved = 0;  // rows of the final table that the journal holds
    const std::array<shell::TextShape, 2> m_questionsCaption = QuestionsCaption();
};
