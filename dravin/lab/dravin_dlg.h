#pragma once

#include "dravin/lab/hints.h"
#include "dravin/model/pendulum_model.h"
#include "shell/dialog.h"
#include "shell/recorded_results.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The physical-pendulum lab: its dialog, procedure and results table. The swing is the
// pendulum model's; the drawing is in dravin_scene.cpp.
class CDravinDlg final : public shell::Dialog {
public:
    // The swing's pace: one model step per tick, about 1.9 s per oscillation.
    static constexpr double kStepsPerSecond = 100;

    explicit CDravinDlg(shell::Services& services);

    // Draws the whole picture onto a surface of the client area's size: the still parts,
    // then the scene.
    void DrawFrame(shell::Canvas& surface);
    // Draws the parts that change: load, spokes, hints, stopwatches and results rows.
    void DrawScene(shell::Canvas& dc);

    // Rows have been recorded, or table values typed, since the last save that succeeded.
    bool HasUnsavedResults() const override;
    // The load, a slider whose value is its deflection, and the calculator picture, a button.
    std::vector<shell::DrawnControl> DrawnControls() const override;
    std::string HintText() const override;
    // The program's columns of the results table and the two stopwatches, as drawn.
    std::vector<shell::DrawnTable> DrawnTables() const override;
    // What the hint asks for: the constants, the load, Начать, Зафиксировать время, the table.
    std::optional<shell::ControlRef> StageControl() const override;

    dravin::PendulumModel m_pendulum;
    dravin::Stage m_nStage = dravin::Stage::WaitingForConstants;  // selects the hint lines
    bool m_bDragging = false;
    int m_nAnchorY = 0;  // pointer height the drag last moved the load from
    bool m_bTickCue = false;  // a tick sounds at each completed oscillation (F5)

    // The typed results table, rows 1..5 (index 0 unused).
    std::array<std::string, 6> m_strT10;
    std::array<std::string, 6> m_strT20;
    std::array<std::string, 6> m_strTsr;
    std::array<std::string, 6> m_strJ;
    // The journal and what has not gone into it: the recorded runs and the four typed columns.
    shell::RecordedResults m_results;

protected:
    void OnInitDialog() override;
    void DoDataExchange(shell::DataExchange& exchange) override;
    void OnCommand(int id) override;
    void OnPaint(shell::Canvas& surface) override;
    // One step of the swing: the load, the spokes, and the stopwatches when a second passes.
    void OnStep() override;
    std::vector<shell::Shape> MovingShapes() const override;
    void OnLButtonDown(shell::Point point) override;
    void OnMouseMove(shell::Point point) override;
    void OnLButtonUp(shell::Point point) override;
    void OnControlKey(int id, shell::ControlKey key) override;

private:
    enum DrawnControlId { kLoadControl = 1, kCalculatorControl };
    // Where the calculator picture is drawn.
    static constexpr shell::Point kCalculatorAt{570, 140};
    // The two stopwatch lines, which a step repaints when a second has passed.
    static constexpr shell::Rect kStopwatchArea{298, 272, 528, 345};
    // The hint panel.
    static constexpr shell::Rect kHintPanel{355, 2, 790, 130};
    // The drag turns the load by this angle per pixel of pointer height.
    static constexpr double kRadiansPerPixel = 0.006;
    // Highest deflection (1 radian from the vertical) and the lowest a raised load returns to.
    static constexpr double kHighestAngle = 0.570796;
    static constexpr double kLowestAngle = 1.270796;

    // The texts the program draws in a row of the results table (m, L, r, t10, t20, n1, n2),
    // none while a run swings or before the row's run; rows 1..5.
    std::vector<std::string> ShownRow(int row) const;
    // The two stopwatch lines as drawn: the time of 10 and of 20 oscillations.
    std::array<std::string, 2> StopwatchLines() const;

    void OnUpdate();
    void OnStart();
    void OnFixTime();
    void OnRestart();
    void OnSaveResults();
    // F5: the tick on or off; a tick says it is on, the lower tick that it is off.
    void OnSoundCue();
    // Takes what is typed in the results table into its strings.
    void ReadTable();
    // A press on the load starts a drag: the constants are set and nothing swings.
    bool LoadTakesDrag() const;
    // Presses on the load's middle, moves the pointer up (positive) or down by `moves` moves
    // of a few pixels each and lets go, as a hand on the mouse would.
    void PullLoad(int moves);
    // The calculator picture's click rectangle: a little wider and higher than the picture.
    shell::Rect CalculatorRect() const;

    // The parts of the picture that never change (background, table and calculator pictures,
    // hint panel, disc rim, the calculator's caption), drawn once at the surface's ratio.
    const shell::Canvas& StillParts(shell::Size client, double ratio);

    std::array<shell::Point, 4> m_aSpokeEnds;  // where the spokes end during a swing
    shell::Canvas m_table;       // bitmap 129
    shell::Canvas m_calculator;  // bitmap 130
    std::optional<shell::Canvas> m_stillParts;
};
