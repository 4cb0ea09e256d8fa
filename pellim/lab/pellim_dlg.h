#pragma once

#include "shell/dialog.h"

// The main dialog of Pellim: the whole lab in one dialog without a caption bar.
class CPellimDlg final : public shell::Dialog {
public:
    explicit CPellimDlg(shell::Services& services);

protected:
    void OnInitDialog() override;
    void OnPaint(shell::Canvas& surface) override;
};
