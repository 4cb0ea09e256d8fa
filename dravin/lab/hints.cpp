#include "hints.h"

namespace dravin {

std::array<std::string_view, 4> HintLines(Stage stage)
{
    switch (stage) {
    case Stage::WaitingForConstants:
        return {"Задайте значения m, L, r", "После нажмите \"Обновить\""};
    case Stage::WaitingForLoad:
        return {"Нажмите левой кнопкой мыши на", "груз и не отпуская установите", "угол наклона"};
    case Stage::WaitingForNextRun:
        return {"Установите угол наклона груза. Для этого нажмите", "мышью на груз и тяните его до требуемой высоты."};
    case Stage::RaisingLoad:
        return {"Тяните то требуемой высоты и отпустите."};
    case Stage::ReadyToStart:
        return {"Нажмите \"Начать\" что бы начать опыт.", "Приготовтесь нажимать \"Фиксировать время\"",
                "при 10ти и 20ти колебаниях"};
    case Stage::FixingTimes:
        return {"Фиксируйте время 10ти и 20ти колебаний, нажимая", "кнопку \"Зафиксировать время\" при 10ти и 20ти",
                "колебаний"};
    case Stage::Calculating:
        return {"Посчитайте значения периодов", "и моментов инерции в соответствии", "с методическими указаниями."};
    }
    return {};
}

}  // namespace dravin
