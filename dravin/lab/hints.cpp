#include "hints.h"

#include "shell/core/translation.h"

namespace dravin {

std::array<std::string_view, 4> HintLines(Stage stage)
{
    switch (stage) {
    case Stage::WaitingForConstants:
        return {QT_TRANSLATE_NOOP("Lab", "Задайте значения m, L, r"),
                QT_TRANSLATE_NOOP("Lab", "После нажмите \"Обновить\"")};
    case Stage::WaitingForLoad:
        return {QT_TRANSLATE_NOOP("Lab", "Нажмите левой кнопкой мыши на"),
                QT_TRANSLATE_NOOP("Lab", "груз и не отпуская установите"), QT_TRANSLATE_NOOP("Lab", "угол наклона")};
    case Stage::WaitingForNextRun:
        return {QT_TRANSLATE_NOOP("Lab", "Установите угол наклона груза. Для этого нажмите"),
                QT_TRANSLATE_NOOP("Lab", "мышью на груз и тяните его до требуемой высоты.")};
    case Stage::RaisingLoad:
        return {QT_TRANSLATE_NOOP("Lab", "Тяните то требуемой высоты и отпустите.")};
    case Stage::ReadyToStart:
        return {QT_TRANSLATE_NOOP("Lab", "Нажмите \"Начать\" что бы начать опыт."),
                QT_TRANSLATE_NOOP("Lab", "Приготовтесь нажимать \"Фиксировать время\""),
                QT_TRANSLATE_NOOP("Lab", "при 10ти и 20ти колебаниях")};
    case Stage::FixingTimes:
        return {QT_TRANSLATE_NOOP("Lab", "Фиксируйте время 10ти и 20ти колебаний, нажимая"),
                QT_TRANSLATE_NOOP("Lab", "кнопку \"Зафиксировать время\" при 10ти и 20ти"),
                QT_TRANSLATE_NOOP("Lab", "колебаний")};
    case Stage::Calculating:
        return {QT_TRANSLATE_NOOP("Lab", "Посчитайте значения периодов"),
                QT_TRANSLATE_NOOP("Lab", "и моментов инерции в соответствии"),
                QT_TRANSLATE_NOOP("Lab", "с методическими указаниями.")};
    }
    return {};
}

}  // namespace dravin
