#pragma once

#include "window.h"

namespace shell {

// Base of the view of a document/view program: the whole laboratory in the frame's client
// area. A view laid out on a fixed size is scaled uniformly to fill the client area and
// centred; it keeps drawing and hit-testing in its layout's pixels, and stays sharp. A view
// paints straight onto the screen's buffer, without a surface of its own (its canvas can
// therefore neither read pixels nor flood-fill), until it first draws outside a paint.
class View : public Window {
public:
    // layout: the size the lab is laid out on; none fills the client area pixel for pixel.
    View(Services& services, double stepsPerSecond, Size layout = {});
    ~View() override;

    // Called once when the frame shows the view for the first time.
    virtual void OnInitialUpdate();

    // True when the view keeps its results in a journal: the frame's File menu then offers
    // "Сохранить результаты…" (Ctrl+S), which calls OnSaveResults.
    virtual bool SavesResults() const;
    virtual void OnSaveResults();

protected:
    virtual void OnDraw(Canvas& surface);
    // Draws the view; the default is OnDraw alone. A lab that draws before or after its
    // OnDraw overrides this and calls OnDraw in between.
    void OnPaint(Canvas& surface) override;
};

}  // namespace shell
