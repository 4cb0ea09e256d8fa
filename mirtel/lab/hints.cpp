#include "hints.h"

#include "shell/core/translation.h"

namespace mirtel {

std::array<std::string_view, 3> HintLines(Stage stage)
{
    switch (stage) {
    case Stage::WaitingForConstants:
        return {QT_TRANSLATE_NOOP("Lab", "Установите значения массы груза m, "),
                QT_TRANSLATE_NOOP("Lab", "радиуса шкива r, высоты падения h. "),
                QT_TRANSLATE_NOOP("Lab", "После этого нажмите \"Обновить\"")};
    case Stage::ReadyToStart:
        return {QT_TRANSLATE_NOOP("Lab", "Нажмите \"Старт\" для начала движения")};
    case Stage::ReadyToPrepare:
        return {QT_TRANSLATE_NOOP("Lab", "Нажмите \"Подготовить\" для подготовки"),
                QT_TRANSLATE_NOOP("Lab", "установки для следующего опыта.")};
    case Stage::Running:
        return {QT_TRANSLATE_NOOP("Lab", "Следите за протеканием опыта.")};
    }
    return {};
}

}  // namespace mirtel
