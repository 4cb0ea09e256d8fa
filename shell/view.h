#pragma once

#include "window.h"

namespace shell {

// Base of the view of a document/view program: the whole laboratory in the frame's client
// area, drawn in OnDraw.
class View : public Window {
public:
    View(Services& services, double stepsPerSecond);
    ~View() override;

    // Called once when the frame shows the view for the first time.
    virtual void OnInitialUpdate();

protected:
    virtual void OnDraw(Canvas& surface);
    void OnPaint(Canvas& surface) final;
};

}  // namespace shell
