#pragma once

#include "shell/dialog_resource.h"

namespace varnok {

// The lab's pictures (resources/bitmap_<id>.svg).
enum BitmapId {
    IDB_BOTTLE = 130,
    IDB_MANOMETER = 131,
    IDB_PUMP_BARREL = 132,
    IDB_PUMP_HANDLE = 133,
    IDB_CLAMP = 135,
    IDB_VALVE = 136,
    IDB_HOSE = 137,
    IDB_LEFT_COLUMN = 138,
    IDB_RIGHT_COLUMN = 139,
    IDB_LABEL_H = 140,
    IDB_LABEL_H1 = 141,
    IDB_TABLE_HEADING = 142,
    IDB_HAND = 144,
};

// Dialog 134: the control questions, painted on the dialog's face, and OK.
const shell::DialogResource& QuestionsDialogResource();

}  // namespace varnok
