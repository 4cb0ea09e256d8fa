#pragma once

#include "shell/dialog_resource.h"
#include "shell/journal.h"

#include <array>

namespace mirtel {

// Control ids of the main dialog.
enum ControlId {
    IDC_START = 1000,
    IDC_PREPARE = 1001,
    IDC_RESTART = 1002,
    IDC_MASS = 1004,
    IDC_UPDATE = 1006,
    IDC_SAVE_RESULTS = 1008,
    IDC_PULLEY = 1009,
};

// Ids of the results-table edits, rows 1..5 (index 0 unused), by column.
inline constexpr std::array<int, 6> kRIds{0, 1024, 1010, 1011, 1022, 1023};
inline constexpr std::array<int, 6> kTIds{0, 1021, 1031, 1032, 1033, 1034};
inline constexpr std::array<int, 6> kN1Ids{0, 1035, 1036, 1037, 1038, 1039};
inline constexpr std::array<int, 6> kN2Ids{0, 1040, 1041, 1042, 1043, 1044};
inline constexpr std::array<int, 6> kJIds{0, 1007, 1012, 1013, 1014, 1015};
inline constexpr std::array<int, 6> kJsIds{0, 1016, 1017, 1018, 1019, 1020};

// The slider's range: the pulley's radius in millimetres.
inline constexpr int kSmallestPulley = 10;
inline constexpr int kLargestPulley = 30;

// Where the pictures are drawn; a click on the calculator starts the calculator.
inline constexpr shell::Point kTableAt{250, 360};
inline constexpr shell::Point kCalculatorAt{485, 170};
// The hint panel, which a change of stage repaints.
inline constexpr shell::Rect kHintPanel{350, 10, 790, 155};

inline constexpr int kIconId = 128;
inline constexpr int kTableBitmap = 129;
inline constexpr int kCalculatorBitmap = 131;

// Dialog 102: the lab.
const shell::DialogResource& MainDialogResource();
// Dialog 132: the student's surname and group before a save.
const shell::StudentDialogResource& StudentDialogResource();

}  // namespace mirtel
