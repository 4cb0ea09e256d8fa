#include "varnok_resources.h"

namespace varnok {

const shell::DialogResource& QuestionsDialogResource()
{
    static const shell::DialogResource resource{
        .caption = "Контрольные вопросы",
        .cx = 296,
        .cy = 191,
        .controls = {{shell::IDOK, shell::ControlKind::DefPushButton, "OK", 128, 170, 50, 14}},
    };
    return resource;
}

}  // namespace varnok
