#pragma once

#include "shell/dialog_resource.h"

namespace varnok {

// The lab's pictures, by resource id (resources/<name>.svg, mapped to the id in CMakeLists.txt).
enum BitmapId {
    kBottleBitmap = 130,
    kManometerBitmap = 131,
    kPumpBarrelBitmap = 132,
    kPumpHandleBitmap = 133,
    kClampBitmap = 135,
    kValveBitmap = 136,
    kHoseBitmap = 137,
    kLeftColumnBitmap = 138,
    kRightColumnBitmap = 139,
    kLabelHBitmap = 140,
    kLabelH1Bitmap = 141,
    kTableHeadingBitmap = 142,
    kHandBitmap = 144,
};

// Dialog 134: the control questions, painted on the dialog's face, and OK.
const shell::DialogResource& QuestionsDialogResource();

}  // namespace varnok
