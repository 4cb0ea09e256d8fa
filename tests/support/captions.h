#pragma once

#include "shell/dialog_resource.h"
#include "shell/qt/toolkit_translations.h"
#include "shell/qt/typeface.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

namespace testing_support {

// Room a control leaves its caption: the frame and margins of buttons and group boxes.
inline int CaptionRoom(const shell::ControlSpec& control)
{
    const shell::Rect place = shell::ControlArea(control);
    switch (control.kind) {
    case shell::ControlKind::PushButton:
    case shell::ControlKind::DefPushButton:
        return place.Width() - 6;
    case shell::ControlKind::GroupBox:
        return place.Width() - 16;
    default:
        return place.Width();
    }
}

// Every caption of a dialog fits its control in the dialogs' font, in the programs' language.
inline void ExpectCaptionsFit(const shell::DialogResource& dialog)
{
    const QFontMetrics metrics(shell::DialogFont());
    for (const shell::ControlSpec& control : dialog.controls)
        EXPECT_LE(metrics.horizontalAdvance(shell::ShownText(control.text)), CaptionRoom(control)) << control.text;
}

}  // namespace testing_support
