#include "varnok_resources.h"

#include "shell/core/translation.h"

namespace varnok {

const shell::DialogResource& QuestionsDialogResource()
{
    static const shell::DialogResource resource{
        .caption = QT_TRANSLATE_NOOP("Lab", "Контрольные вопросы"),
        .cx = 296,
        .cy = 191,
        .controls = {{shell::IDOK, shell::ControlKind::DefPushButton, "OK", 128, 170, 50, 14}},
    };
    return resource;
}

}  // namespace varnok
