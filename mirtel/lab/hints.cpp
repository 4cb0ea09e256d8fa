#include "hints.h"

namespace mirtel {

std::array<std::string_view, 3> HintLines(int stage)
{
    switch (stage) {
    case -1:
        return {"Установите значения массы груза m, ", "радиуса шкива r, высоты падения h. ",
                "После этого нажмите \"Обновить\""};
    case 0:
        return {"Нажмите \"Старт\" для начала движения"};
    case 1:
        return {"Нажмите \"Подготовить\" для подготовки", "установки для следующего опыта."};
    case 2:
        return {"Следите за протеканием опыта."};
    default:
        return {};
    }
}

}  // namespace mirtel
