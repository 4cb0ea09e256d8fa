#pragma once

#include "mirtel/lab/hints.h"
#include "mirtel/model/flywheel_model.h"
#include "shell/dialog.h"
#include "shell/recorded_results.h"

#include <array>
#include <string>
#include <vector>

// The flywheel lab: its dialog, procedure and results table. The motion is the flywheel
// model's; the drawing is in mirtel_scene.cpp.
class CMirtelDlg final : public shell::Dialog {
public:
    // The animation's pace: one model step per tick. The fall's model time grows by 0.01 s
    // per step, so at this pace the fall takes as long on the screen as in the model.
    static constexpr double kStepsPerSecond = 100;

    explicit CMirtelDlg(shell::Services& services);

    // Draws the whole picture onto a surface of the client area's size: background, the
    // calculator and table pictures, then the scene.
    void DrawFrame(shell::Canvas& surface);
    // Draws the hint panel, the apparatus and the calculator's caption.
    void DrawScene(shell::Canvas& dc);

    // The calculator picture, the one control drawn rather than real.
    std::vector<shell::DrawnControl> DrawnControls() const override;
    std::string HintText() const override;
    // The program's columns of the results table, r and t, as their fields show them.
    std::vector<shell::DrawnTable> DrawnTables() const override;
    // What the hint asks for: m, Подготовить (or, after the last run, the save), Старт.
    std::optional<shell::ControlRef> StageControl() const override;

    // A run has been recorded, or J or Jср typed, since the last save that succeeded.
    bool HasUnsavedResults() const override;

    mirtel::FlywheelModel m_model;
    mirtel::Stage m_nStage = mirtel::Stage::WaitingForConstants;  // selects the hint lines

    // The typed results table, rows 1..5 (index 0 unused): J and its mean.
    std::array<std::string, 6> m_strJ;
    std::array<std::string, 6> m_strJs;
    // The journal and what has not gone into it: the recorded runs and J and Jср.
    shell::RecordedResults m_results;

protected:
    void OnInitDialog() override;
    void DoDataExchange(shell::DataExchange& exchange) override;
    void OnCommand(int id) override;
    void OnHScroll(int id, int position) override;
    void OnPaint(shell::Canvas& surface) override;
    // One step of the winding, the fall or the coasting: what moved is repainted.
    void OnStep() override;
    std::vector<shell::Shape> MovingShapes() const override;
    void OnLButtonDown(shell::Point point) override;
    void OnControlKey(int id, shell::ControlKey key) override;

private:
    void OnUpdate();
    void OnPrepare();
    void OnStart();
    void OnRestart();
    void OnSaveResults();
    // The wheel has stopped: the run's t and r go into the table.
    void OnRunEnded();
    // The student may set m and R (before Обновить), or not.
    void EnableConstants(bool enable);
    // Where a click starts the calculator: its picture.
    shell::Rect CalculatorRect() const;

    shell::Canvas m_table;       // bitmap 129
    shell::Canvas m_calculator;  // bitmap 131
};
