#pragma once

#include "shell/view.h"

// The laboratory view of Kessor: the whole lab in the frame's client area.
class CKessorView final : public shell::View {
public:
    explicit CKessorView(shell::Services& services);

protected:
    void OnDraw(shell::Canvas& surface) override;
};
