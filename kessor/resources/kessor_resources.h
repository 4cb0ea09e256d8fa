#pragma once

#include "shell/dialog_resource.h"

namespace kessor {

// Pictures of the scene, by resource id.
enum BitmapId {
    kStandBitmap = 138,           // the stand with its angle scale
    kButtonPanelBitmap = 139,     // the four drawn buttons, Выход active, the others greyed
    kStartActiveBitmap = 140,     // Пуск, active
    kPrepareActiveBitmap = 141,   // Подготовить, active
    kChooseActiveBitmap = 142,    // Выбор удара, active
    kMass2HeadingBitmap = 143,    // m₂, гр.
    kPhi1AfterHeadingBitmap = 145,  // φ′₁, град
    kPhi2AfterHeadingBitmap = 146,  // φ′₂, град
    kPhiHeadingBitmap = 147,      // φ, град
    kPhi1HeadingBitmap = 148,     // φ₁, град
    kMass1HeadingBitmap = 150,    // m₁, гр.
    kCalculatorBitmap = 151,
    kSliderTrackBitmap = 152,
    kSliderThumbBitmap = 153,
    kPhi1SymbolBitmap = 154,      // φ₁ for the gap in a hint line
};

// Controls of the choice of impact.
enum ImpactControlId {
    IDC_ELASTIC = 1001,
    IDC_INELASTIC = 1002,
};

// Dialog 134: the choice of the kind of impact.
const shell::DialogResource& ImpactDialogResource();

}  // namespace kessor
