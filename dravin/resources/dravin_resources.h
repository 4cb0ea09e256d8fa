#pragma once

#include "shell/dialog_resource.h"
#include "shell/journal.h"

#include <array>

namespace dravin {

// Control ids of the main dialog.
enum ControlId {
    IDC_START = 1000,
    IDC_RESTART = 1002,
    IDC_MASS = 1003,
    IDC_RADIUS = 1004,
    IDC_UPDATE = 1006,
    IDC_FIX_TIME = 1007,
    IDC_CONTROL_GROUP = 1009,
    IDC_CONSTANTS_GROUP = 1010,
    IDC_SAVE_RESULTS = 1017,
    IDC_DISTANCE = 1021,
};

// The key's command that switches the tick at each completed oscillation on and off.
inline constexpr int ID_SOUND_CUE = 32771;

// Ids of the results-table edits, rows 1..5 (index 0 unused), by column.
inline constexpr std::array<int, 6> kT10Ids{0, 1015, 1025, 1027, 1029, 1031};
inline constexpr std::array<int, 6> kT20Ids{0, 1016, 1026, 1028, 1030, 1032};
inline constexpr std::array<int, 6> kTsrIds{0, 1043, 1044, 1045, 1046, 1047};
inline constexpr std::array<int, 6> kJIds{0, 1038, 1039, 1040, 1041, 1042};

inline constexpr int kIconId = 128;
inline constexpr int kTableBitmap = 129;
inline constexpr int kCalculatorBitmap = 130;

// Dialog 102: the lab.
const shell::DialogResource& MainDialogResource();
// Dialog 133: the student's surname and group before a save.
const shell::StudentDialogResource& StudentDialogResource();

}  // namespace dravin
