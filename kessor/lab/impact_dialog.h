#pragma once

#include "shell/dialog.h"

// The choice of the kind of impact: perfectly elastic (0) or perfectly inelastic (1).
class CImpactDialog final : public shell::Dialog {
public:
    explicit CImpactDialog(shell::Services& services);

    int m_nImpact = 0;

protected:
    void DoDataExchange(shell::DataExchange& exchange) override;
};
