#pragma once

#include "shell/view.h"

// The laboratory view of Varnok: the whole lab in the frame's client area.
class CVarnokView final : public shell::View {
public:
    explicit CVarnokView(shell::Services& services);

protected:
    void OnDraw(shell::Canvas& surface) override;
};
