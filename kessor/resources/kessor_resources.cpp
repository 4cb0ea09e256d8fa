#include "kessor_resources.h"

#include "shell/core/translation.h"

namespace kessor {

const shell::DialogResource& ImpactDialogResource()
{
    using shell::ControlKind;
    static const shell::DialogResource resource{
        QT_TRANSLATE_NOOP("Lab", "Выбор предельного вида удара"),
        240,
        79,
        true,
        shell::Point{250, 90},
        true,
        true,
        {
            {IDC_ELASTIC, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Lab", "Абсолютно  упругий  удар"), 23, 17, 121,
             18, shell::kGroupStart},
            {IDC_INELASTIC, ControlKind::RadioButton, QT_TRANSLATE_NOOP("Lab", "Абсолютно неупругий удар"), 23, 37, 124,
             17},
            {shell::IDOK, ControlKind::DefPushButton, "OK", 60, 58, 50, 14},
            {shell::IDCANCEL, ControlKind::PushButton, "Cancel", 147, 58, 50, 14},
        },
    };
    return resource;
}

}  // namespace kessor
