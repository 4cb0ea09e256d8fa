#pragma once

#include "scene_surface.h"

namespace pellim {

// A cord hanging from the pulley: a vertical line from its upper to its lower end, drawn
// with whatever pen the scene holds. A cord never erases: a shortened cord leaves its old
// line until the next paint.
class CCord {
public:
    virtual ~CCord() = default;

    void Init(SceneSurface& surface, int top, int x, int end);
    void Draw();
    void Shorten(int n);
    void Lengthen(int n);
    // The pulley has moved by n px: the upper end, at home too, follows it. Not drawn.
    void ShiftTop(int n);
    // The lower end, at home too, moves by n px; drawn.
    void ShiftEnd(int n);
    void SetEnd(int y);
    // Back to the ends of its home place, and drawn.
    void Reset();

    int X() const { return m_nX; }
    int End() const { return m_nEnd; }
    int Top() const { return m_nTop; }

private:
    int m_nX = 0;
    int m_nEnd = 0;
    int m_nTop = 0;
    int m_nHomeX = 0;
    int m_nHomeEnd = 0;
    int m_nHomeTop = 0;
    SceneSurface* m_surface = nullptr;
};

}  // namespace pellim
