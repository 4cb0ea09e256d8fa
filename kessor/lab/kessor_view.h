#pragma once

#include "hints.h"
#include "impact_dialog.h"
#include "kessor/model/collision_model.h"
#include "shell/journal.h"
#include "shell/view.h"

#include <map>
#include <optional>
#include <vector>

// The momentum lab: the stand with the two balls and the electromagnet, the drawn buttons
// and mass sliders, the hints and the results tables, all drawn on an 800 × 620 layout.
// The procedure (stages, mouse, keys) is here, the drawing in kessor_scene.cpp, the swing in the
// collision model.
class CKessorView final : public shell::View {
public:
    // The swing's pace: one model step per tick. The ball falls in eight steps, half a
    // second, as a real pendulum of this length falls from the side to the bottom.
    static constexpr double kStepsPerSecond = 16;
    static constexpr shell::Size kLayout{800, 620};

    explicit CKessorView(shell::Services& services);

    // Draws the whole picture: white, then OnDraw.
    void DrawFrame(shell::Canvas& surface);

    kessor::CollisionModel m_apparatus;

    // Stages: which drawn button reacts and is shown active.
    bool m_bStageChoose = true;
    bool m_bStageSetup = false;
    bool m_bStageStart = false;
    bool m_bLocked = true;        // the electromagnet and the thumbs cannot be grabbed
    bool m_bPrepareHint = false;  // in Setup, the Prepare hint replaces the setup hint
    bool m_bTableElastic = false;
    bool m_bTableInelastic = false;

    // What the left button has grabbed, and where the pointer was at the drag's last event.
    bool m_bDragMagnet = false;
    bool m_bDragThumb1 = false;
    bool m_bDragThumb2 = false;
    shell::Point m_ptLast{0, 0};  // (0, 0): no event yet

    int m_nThumb1X = 545;  // left edges of the m1 and m2 thumbs
    int m_nThumb2X = 545;
    bool m_bCalcHover = false;
    shell::Color m_rgbBall1{128, 128, 128};
    shell::Color m_rgbBall2{128, 128, 128};

    // Hit rectangles of the picture; the electromagnet's goes with it along its arm.
    shell::Rect MagnetRect() const;
    const shell::Rect m_rcStart{330, 149, 410, 174};
    const shell::Rect m_rcPrepare{425, 149, 515, 174};
    const shell::Rect m_rcChoose{330, 183, 515, 208};
    const shell::Rect m_rcExit{330, 219, 515, 244};
    const shell::Rect m_rcCalc{730, 265, 760, 285};
    shell::Rect m_rcThumb1{545, 145, 560, 175};
    shell::Rect m_rcThumb2{545, 203, 560, 233};

    CImpactDialog m_dlgImpact;

    // The drawn buttons, the electromagnet and the two mass sliders, as the keyboard and
    // screen readers see them now.
    std::vector<shell::DrawnControl> DrawnControls() const override;
    std::string HintText() const override;
    // The elastic and the inelastic results table, each empty while the other is shown.
    std::vector<shell::DrawnTable> DrawnTables() const override;
    // The drawn button the stage's hint asks for: Выбор удара, Подготовить or Пуск.
    std::optional<shell::ControlRef> StageControl() const override;

    // The rows of the table whose runs have ended, and those of them already in the journal.
    int FinishedRows() const;
    bool HasUnsavedResults() const override;
    bool SavesResults() const override { return true; }
    // Appends the finished rows to the journal $FIZIKA_DIR/Kessor/results.txt, after the
    // registration dialog.
    void OnSaveResults() override;

protected:
    void OnPaint(shell::Canvas& surface) override;
    void OnDraw(shell::Canvas& dc) override;
    // One step of the swing; the swing's end opens the next stage.
    void OnStep() override;
    void OnLButtonDown(shell::Point point) override;
    void OnMouseMove(shell::Point point) override;
    void OnLButtonUp(shell::Point point) override;
    // A key is the mouse at the control's middle: a click on a button, or on the
    // electromagnet or a thumb a press, one event of its drag and the release.
    void OnControlKey(int id, shell::ControlKey key) override;

private:
    void OnStart();
    void OnPrepare();
    void OnChooseImpact();
    // One drag event of a thumb: moves it, its rectangle and its ball's mass by the
    // pointer's horizontal move, unless that would cross the slider's end.
    void DragThumb(int pointerX, int& thumbX, shell::Rect& thumb, int mass, void (kessor::CollisionModel::*setMass)(int));
    // The hint of the stage; none during the swing.
    std::optional<kessor::Hint> ShownHint() const;
    // The whole picture as the shapes it is drawn from, in order: the stand, the panels, the
    // masses, the balls, the hint, the table, the electromagnet, the marks, then the pictures
    // over them. What is not shown now keeps its place, empty.
    std::vector<shell::Shape> MovingShapes() const override;
    // The results table's title, ruling and rows, when a table is shown.
    void AddTables(std::vector<shell::Shape>& shapes) const;
    shell::Shape PictureAt(int id, shell::Point at) const;
    // Where the picture of φ₁ goes in the gap of the hint shown in stage Setup.
    shell::Point Phi1SymbolPlace() const;

    std::map<int, shell::Canvas> m_bitmaps;  // the scene's pictures by id
    shell::ResultsJournal m_journal;
    int m_nRowsSaved = 0;  // finished rows of this table that the journal holds
    // Measures the hint's texts, to place the picture of φ₁ in its gap.
    shell::Canvas m_measure{shell::Size{1, 1}};
};
