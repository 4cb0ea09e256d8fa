#include "areas.h"

#include "shell/core/translation.h"

namespace varnok {

shell::Rect ButtonRect(Button button)
{
    const int top = 50 + 90 * static_cast<int>(button);
    return {670, top, 765, top + 50};
}

shell::Rect ControlArea(Control control)
{
    switch (control) {
    case Control::Pump:
        return kPumpArea;
    case Control::Valve:
        return kValveArea;
    default:
        return ButtonRect(static_cast<Button>(control));
    }
}

std::string_view ControlName(Control control)
{
    // In the order of Control.
    static constexpr std::array<std::string_view, kControls.size()> kNames{
        QT_TRANSLATE_NOOP("Lab", "Начать"), QT_TRANSLATE_NOOP("Lab", "Продолжить"), QT_TRANSLATE_NOOP("Lab", "Контрольные вопросы"), QT_TRANSLATE_NOOP("Lab", "Сначала"), QT_TRANSLATE_NOOP("Lab", "Выход"), QT_TRANSLATE_NOOP("Lab", "Насос"), QT_TRANSLATE_NOOP("Lab", "Клапан")};
    return kNames[static_cast<std::size_t>(control)];
}

}  // namespace varnok
