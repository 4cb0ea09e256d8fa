#include "hints.h"

namespace mirtel {

std::array<std::string_view, 3> HintLines(Stage stage)
{
    switch (stage) {
    case Stage::WaitingForConstants:
        return {"Установите значения массы груза m, ", "радиуса шкива r, высоты падения h. ",
                "После этого нажмите \"Обновить\""};
    case Stage::ReadyToStart:
        return {"Нажмите \"Старт\" для начала движения"};
    case Stage::ReadyToPrepare:
        return {"Нажмите \"Подготовить\" для подготовки", "установки для следующего опыта."};
    case Stage::Running:
        return {"Следите за протеканием опыта."};
    }
    return {};
}

}  // namespace mirtel
