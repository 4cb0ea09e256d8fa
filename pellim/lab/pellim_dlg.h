#pragma once

#include "cord.h"
#include "experiment_log.h"
#include "hints.h"
#include "pellim/model/atwood_model.h"
#include "pulley.h"
#include "results_table.h"
#include "scene_surface.h"
#include "shell/dialog.h"
#include "stand.h"
#include "weight.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

// The Atwood-machine lab: one dialog without a caption bar holding the apparatus, the
// procedure and the results table. The motion's numbers are the model's; the procedure is
// in pellim_dlg.cpp, pellim_prepare.cpp, pellim_run.cpp and pellim_mouse.cpp, the picture
// in pellim_paint.cpp and the scene classes.
class CPellimDlg final : public shell::Dialog {
public:
    static constexpr std::chrono::milliseconds kRunStep{50};
    static constexpr std::chrono::milliseconds kPrepareStep{6};
    // The desktop's timers tick no faster than this; a falling load drops 2 px a tick.
    static constexpr int kFallTimerMs = 10;
    static constexpr int kLeftFallTimer = 2;
    static constexpr int kRightFallTimer = 6;
    static constexpr int kLogStartTimer = 88;
    static constexpr int kRequiredRuns = 5;

    // The lab, writing its log into `logFolder` (the current folder unless given).
    explicit CPellimDlg(shell::Services& services, const std::filesystem::path& logFolder = ".");

    // Draws the hint lines and the pointer triangles beside the stage's button.
    void DrawHints(shell::Canvas& surface, pellim::Stage stage);

    // Left load on its hook, right load with the added load on its hook: where Prepare
    // puts them.
    bool LeftHooked() const;
    bool RightHooked() const;
    // How far the left load, or the right group, may still come down before its hook holds
    // it: to the cord's end while it hangs straight above its hook, any distance otherwise.
    int LeftFallToHook() const;
    int RightFallToHook() const;
    // Where a load hung by hand has its top left corner: the left load, and the added load
    // that the right load hangs under.
    shell::Point LeftHookPlace() const;
    shell::Point AddedHookPlace() const;

    // The drawn controls: the pulley, a slider that moves it up and down, and the two loads,
    // buttons that hang them on their hooks or take them back to the floor.
    std::vector<shell::DrawnControl> DrawnControls() const override;
    std::string HintText() const override;
    // The results table, as drawn.
    std::vector<shell::DrawnTable> DrawnTables() const override;
    // The button the pointing triangles point at: Prepare, Run (or Повторить) or From the start.
    std::optional<shell::ControlRef> StageControl() const override;

    // Rows of this series are in the table and not in the log, which could not be written:
    // Exit and Сначала ask before they go.
    bool HasUnsavedResults() const override { return m_log.RowsMissing(); }

    pellim::AtwoodModel m_model;
    bool m_bGravity = false;
    bool m_bHideLabels = false;
    pellim::Stage m_nStage = pellim::Stage::Prepare;  // the button the triangles point at
    int m_nDone = 0;   // runs of this series, 0..4
    pellim::HintSet m_hints = pellim::HintSet::Prepare;
    bool m_bRunDone = false;        // Run reads "Повторить"
    bool m_bAfterFirstRun = false;  // from then on only Prepare enables Run
    bool m_bBusy = false;           // Prepare has moved the loads: no more dragging

    pellim::SceneSurface m_scene;
    pellim::CStand m_stand;
    pellim::CWeight m_leftLoad;
    pellim::CWeight m_rightLoad;
    pellim::CWeight m_addedLoad;  // lies on the right load
    pellim::CCord m_leftCord;
    pellim::CCord m_rightCord;
    pellim::CPulley m_pulley;
    pellim::CResultsTable m_table;
    pellim::CExperimentLog m_log;

protected:
    void OnInitDialog() override;
    void DoDataExchange(shell::DataExchange& exchange) override;
    void OnCommand(int id) override;
    // Exit, or Enter that presses it: reads the fields and closes, asking first while rows
    // are missing from the log.
    void OnOK() override;
    void OnPaint(shell::Canvas& surface) override;
    void OnLButtonDown(shell::Point point) override;
    void OnMouseMove(shell::Point point) override;
    void OnLButtonUp(shell::Point point) override;
    void OnTimer(int id) override;
    // Each key is one drag through the mouse handlers.
    void OnControlKey(int id, shell::ControlKey key) override;

public:
    // Where Prepare moves a load next: right/down, left/up, or it has arrived.
    enum Direction { kForward = 0, kBack = 1, kInPlace = 2 };

private:
    // How high the pulley's disc may go (its top stays below) and how low (its bottom stays
    // above), in pixels: S1 from 1.850 m to 1.180 m.
    static constexpr int kPulleyHighestTop = 13;
    static constexpr int kPulleyLowestBottom = 170;

    void OnRun();
    void OnRepeat();
    void OnPrepare();
    void OnRestart();
    void OnGravity();
    void OnHideLabels();

    // Draws on the scene outside a paint.
    void DrawScene(const std::function<void()>& draw);
    // Draws one step of a motion on the scene outside a paint; only what `draw` records in
    // `shown` as changed goes to the screen.
    void DrawStep(const std::function<void(shell::StepChanges& shown)>& draw);
    // A step in which everything drawn moves: all of it is shown.
    void DrawMoves(const std::function<void()>& draw);
    void SetUpScene();
    // Loads, cords and pulley back at home, the loads on the floor.
    void ResetApparatus();
    // Reads the fields; after a refused m (explained to the student) they show the m in force.
    void ReadEdits();
    // Run is enabled exactly when both loads hang on their hooks.
    void HookTest();

    // One step of Prepare; false once every load has arrived.
    bool PrepareStep();
    void AimPrepare();
    // The wait hints, drawn at once when Prepare begins.
    void ShowWaitHints();
    void FinishPrepare();

    void StartRun();
    // Where the added load is during a step of the run: on the right load, or left on the ring.
    enum class AddedLoad { Rides, OnRing };
    // One step of the run's first phase, the loads speeding up with the added load; false once
    // the right load has reached the ring.
    bool AcceleratedStep();
    void TakeRing();
    // One step of the second phase, at the last speed without the added load; false once the
    // right load has landed on the base plate.
    bool UniformStep();
    // Moves the loads d px (the left one up, the right one down), turns the pulley and moves
    // the cords with them, then ticks the run clock; false once the right load's top has
    // reached `stopTop` (client px).
    bool RunStep(int d, AddedLoad added, int stopTop);
    void EndRun();

    // Starts (gravity on) or stops the fall of the left load or the right group.
    void SetFall(bool& falling, int timer, bool on);
    // One tick of a fall: the loads drop 2 px, no further than `toHook`, until they hang on
    // their hook or rest on the floor or the base plate.
    void FallTick(int timer, bool& falling, bool hooked, int toHook, std::initializer_list<pellim::CWeight*> loads);
    void Hover(shell::Point point);
    void DragPulley(shell::Point point);
    void DragLoads(bool dragging, std::initializer_list<pellim::CWeight*> loads, shell::Point point);
    // A drag as the mouse makes it: pressed at `from`, moved there and then `moves` times by
    // `step`, let go.
    void DragAsTheMouse(shell::Point from, shell::Point step, int moves);
    // S1 and S2 from the stand as it stands, shown in their fields.
    void ShowDistances();
    // Names the labels of the runs required and done with their numbers, for screen readers.
    void NameCounters();

    bool m_bMouseDown = false;
    bool m_bDragLeft = false;
    bool m_bDragRight = false;  // the right load with the added load
    bool m_bDragPulley = false;
    bool m_bFallLeft = false;
    bool m_bFallRight = false;
    shell::Point m_ptLastLoad;    // (0, 0): no move of this drag yet
    shell::Point m_ptLastPulley;  // (0, 0): no move of this drag yet
    int m_nLeftX = kForward;
    int m_nLeftY = kForward;
    int m_nRightX = kForward;
    int m_nRightY = kForward;
    // What the moves of Prepare's last step covered (none before its first step): the next
    // step, drawing the stand, the labels and the cords again, puts right there what the
    // loads passed over.
    std::optional<shell::StepChanges> m_prepareTrail;
};
