#include "pellim_resources.h"

#include "shell/core/translation.h"

namespace pellim {

namespace {

using shell::ControlKind;
using shell::IDC_STATIC;

}  // namespace

const shell::DialogResource& MainDialogResource()
{
    static const shell::DialogResource resource{
        .caption = "",
        .cx = 531,
        .cy = 367,
        .captionBar = false,
        .controls =
            {
                {IDC_EXIT, ControlKind::DefPushButton, "Exit", 474, 346, 50, 14},
                {IDC_ACTIONS, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Lab", "Действия"), 292, 163, 68, 57},
                {IDC_RUN, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Запустить"), 301, 198, 50, 13},
                {IDC_PREPARE, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Подготовка"), 301, 177, 49, 13},
                {IDC_RESTART, ControlKind::PushButton, QT_TRANSLATE_NOOP("Lab", "Сначала"), 302, 243, 50, 14,
                 shell::kHidden},
                {IDC_PARAMETERS, ControlKind::GroupBox, QT_TRANSLATE_NOOP("Lab", "Параметры"), 408, 112, 116, 219},
                {IDC_GRAVITY, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Lab", "Гравитация"), 422, 135, 74, 13},
                {IDC_HIDE_LABELS, ControlKind::CheckBox, QT_TRANSLATE_NOOP("Lab", "Скрыть обозначения"), 422, 151, 90,
                 10},
                {IDC_STATIC, ControlKind::Label, "M=", 430, 169, 15, 8},
                {IDC_LOAD_MASS, ControlKind::Edit, "", 447, 167, 48, 13, shell::kReadOnly},
                {1016, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Кг"), 499, 169, 16, 8},
                {IDC_STATIC, ControlKind::Label, "m=", 430, 188, 15, 8},
                {IDC_ADDED_MASS, ControlKind::Edit, "", 447, 186, 48, 12},
                {1020, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Кг"), 499, 188, 16, 8},
                {IDC_STATIC, ControlKind::Label, "t=", 430, 206, 15, 8},
                {IDC_TIME, ControlKind::Edit, "", 447, 204, 47, 12, shell::kReadOnly},
                {1017, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Сек"), 499, 206, 18, 8},
                {IDC_STATIC, ControlKind::Label, "S1=", 430, 222, 15, 8},
                {IDC_S1, ControlKind::Edit, "", 447, 220, 47, 12, shell::kReadOnly},
                {1018, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "м"), 499, 222, 16, 8},
                {IDC_STATIC, ControlKind::Label, "S2=", 430, 238, 15, 8},
                {IDC_S2, ControlKind::Edit, "", 447, 236, 46, 12, shell::kReadOnly},
                {1019, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "м"), 499, 238, 16, 8},
                // Wide enough for its colon in the suite's face.
                {kRequiredRunsLabel, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Необходимо выполнить опытов :"), 251,
                 106, 115, 8},
                {kDoneRunsLabel, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Выполнено на данный момент   :"), 251,
                 118, 112, 8},
            },
    };
    return resource;
}

}  // namespace pellim
