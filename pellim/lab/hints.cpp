#include "hints.h"

#include "shell/core/translation.h"

namespace pellim {

std::array<std::string_view, 3> HintLines(HintSet set)
{
    switch (set) {
    case HintSet::Prepare:
        return {QT_TRANSLATE_NOOP("Lab", "Подготовьте установку,"),
                QT_TRANSLATE_NOOP("Lab", "установив грузы на крючки"),
                QT_TRANSLATE_NOOP("Lab", "или нажав кнопку `Подготовка'")};
    case HintSet::Wait:
        return {QT_TRANSLATE_NOOP("Lab", "Подождите пока установка "),
                QT_TRANSLATE_NOOP("Lab", "займет начальное положение"),
                "                                                     "};
    case HintSet::Run:
        return {QT_TRANSLATE_NOOP("Lab", "Нажмите 'Запустить' для "),
                QT_TRANSLATE_NOOP("Lab", "запуска опыта             "),
                "                                                     "};
    case HintSet::Repeat:
        return {QT_TRANSLATE_NOOP("Lab", "Нажмите 'Повторить' для "),
                QT_TRANSLATE_NOOP("Lab", "повтора опыта с другим  "),
                QT_TRANSLATE_NOOP("Lab", "грузом                                           ")};
    case HintSet::SeriesEnd:
        return {QT_TRANSLATE_NOOP("Lab", "Нажмите `Сначала` для   "),
                QT_TRANSLATE_NOOP("Lab", "запуска опыта с самого  "),
                QT_TRANSLATE_NOOP("Lab", "начала                  ")};
    }
    return {};
}

}  // namespace pellim
