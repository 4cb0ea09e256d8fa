#pragma once

#include "scene_surface.h"

#include <array>

namespace pellim {

// The pulley: a white disc with a black axle and two spokes, two diameters at right angles
// that turn as the loads move. Its home is where it stands on the rod, and follows a drag.
class CPulley {
public:
    virtual ~CPulley() = default;

    // Sets the pulley up around (cx, cy); draws nothing.
    void Init(SceneSurface& surface, int cx, int cy);
    void Draw();
    // Whitens the disc.
    void Erase();
    // Turns the spokes by delta × 0.03 radians and draws; a turn of 0 draws nothing.
    void Rotate(float delta);
    // Moves the pulley, its home and its axle by dy px, and draws it.
    void Move(int dy);
    // The pulley's home follows every drag, so going home is drawing it where it is.
    void Reset() { Draw(); }
    // The pointer has come over it (red) or left it (black); drawn again.
    void Hover(bool on);

    const shell::Rect& DiscRect() const { return m_rcDisc; }
    bool IsHighlighted() const { return m_bHighlighted; }

private:
    void SetHighlight(bool on);
    void ComputeSpokeEnds();

    bool m_bHighlighted = false;
    shell::Rect m_rcDisc;
    shell::Rect m_rcAxle;
    std::array<shell::Point, 4> m_aBase{};  // where each spoke is measured from
    std::array<shell::Point, 4> m_aEnd{};   // spoke A from end 0 to 1, spoke B from 2 to 3
    shell::Pen m_blackPen{shell::PenStyle::Solid, 2, shell::Rgb(0, 0, 0)};
    shell::Pen m_redPen{shell::PenStyle::Solid, 2, shell::Rgb(255, 0, 0)};
    shell::Pen m_whitePen{shell::PenStyle::Solid, 2, shell::Rgb(255, 255, 255)};
    float m_fTheta2 = 0;  // radians
    float m_fTheta1 = 0;  // radians
    SceneSurface* m_surface = nullptr;
};

}  // namespace pellim
