#pragma once

#include "scene_surface.h"

#include <string_view>

namespace pellim {

// The stand: the white panel with its hatched floor, the base plate, the column and the rod
// that holds the pulley, the ring in two halves around the right cord, and the two
// dimension arrows S1 (column top to ring) and S2 (ring to base plate).
class CStand {
public:
    virtual ~CStand() = default;

    void Init(SceneSurface& surface);
    // The whole stand.
    void Draw();
    // Base plate, column, floor and ring only: what the loads cross on their way to the hooks.
    // With `near`, each is drawn only where it meets one of its parts or lies under the
    // labels, which are drawn after it: as none of them overlaps another, leaving out the
    // others changes no pixel once all have been drawn in this way.
    void DrawPartial(const shell::StepChanges* near = nullptr);
    // The S1 and S2 arrows with their labels, in the scene's pen.
    void DrawLabels();
    // The pulley has moved by dy px: the column and the rod follow, and S1 with them.
    void ShiftColumnTop(int dy);

    int ColumnTop() const { return m_rcColumn.top; }
    const shell::Rect& BasePlate() const { return m_rcBasePlate; }

    // Where each part stands at start.
    static constexpr shell::Rect kPanel{10, 10, 370, 540};
    static constexpr shell::Rect kBasePlate{30, 490, 205, 510};
    static constexpr shell::Rect kColumn{90, 130, 110, 490};
    static constexpr shell::Rect kRod{95, 80, 105, 130};
    static constexpr shell::Rect kFloor{10, 510, 370, 540};
    static constexpr shell::Rect kRingLeft{110, 300, 128, 310};
    static constexpr shell::Rect kRingRight{152, 300, 172, 310};

private:
    struct Arrow {
        int x = 0;
        int top = 0;
        int length = 0;
    };
    // One dimension arrow, heads at both ends, its label to its right, and the guide line
    // from the ring to the S2 arrow when asked.
    void DrawDimension(const Arrow& arrow, std::string_view label, bool withGuide);
    // The boxes of the two arrows with their heads and of the guide line, labels left out.
    shell::StepChanges LabelBoxes() const;
    void Line(shell::Point from, shell::Point to);

    shell::Rect m_rcPanel = kPanel;
    shell::Rect m_rcBasePlate = kBasePlate;
    shell::Rect m_rcColumn = kColumn;
    shell::Rect m_rcRod = kRod;
    shell::Rect m_rcFloor = kFloor;
    shell::Rect m_rcRingLeft = kRingLeft;
    shell::Rect m_rcRingRight = kRingRight;
    shell::Point m_aGuide[2]{};  // from the ring's top to the S2 arrow
    Arrow m_s1;
    Arrow m_s2;
    shell::Pen m_thinPen{shell::PenStyle::Solid, 1, shell::Rgb(0, 0, 0)};
    shell::Brush m_hatchBrush = shell::HatchBrush(shell::Rgb(0, 0, 100));
    shell::Pen m_thickPen{shell::PenStyle::Solid, 2, shell::Rgb(0, 0, 0)};
    SceneSurface* m_surface = nullptr;
};

}  // namespace pellim
