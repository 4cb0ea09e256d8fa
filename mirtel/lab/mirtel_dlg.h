#pragma once

#include "shell/dialog.h"

// The main dialog of Mirtel: the whole lab in one dialog.
class CMirtelDlg final : public shell::Dialog {
public:
    explicit CMirtelDlg(shell::Services& services);

protected:
    void OnInitDialog() override;
    void OnPaint(shell::Canvas& surface) override;
};
