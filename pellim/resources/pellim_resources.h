#pragma once

#include "shell/dialog_resource.h"

namespace pellim {

// Control ids of the main dialog.
enum ControlId {
    IDC_EXIT = shell::IDOK,
    IDC_RESTART = 113,
    IDC_RUN = 1000,
    IDC_GRAVITY = 1001,
    IDC_PREPARE = 1002,
    IDC_HIDE_LABELS = 1003,
    IDC_LOAD_MASS = 1004,
    IDC_ADDED_MASS = 1005,
    IDC_TIME = 1006,
    IDC_S1 = 1007,
    IDC_S2 = 1008,
    IDC_ACTIONS = 1014,
    IDC_PARAMETERS = 1015,
    // The labels beside which the runs required and those done are drawn.
    kRequiredRunsLabel = 1022,
    kDoneRunsLabel = 1023,
};

inline constexpr int kIconId = 128;

// Dialog 102: the lab, without a caption bar.
const shell::DialogResource& MainDialogResource();

}  // namespace pellim
