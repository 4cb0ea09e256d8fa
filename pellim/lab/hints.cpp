#include "hints.h"

namespace pellim {

std::array<std::string_view, 3> HintLines(HintSet set)
{
    switch (set) {
    case HintSet::Prepare:
        return {"Подготовьте установку,", "установив грузы на крючки", "или нажав кнопку `Подготовка'"};
    case HintSet::Wait:
        return {"Подождите пока установка ", "займет начальное положение", "                                                     "};
    case HintSet::Run:
        return {"Нажмите 'Запустить' для ", "запуска опыта             ", "                                                     "};
    case HintSet::Repeat:
        return {"Нажмите 'Повторить' для ", "повтора опыта с другим  ", "грузом                                           "};
    case HintSet::SeriesEnd:
        return {"Нажмите `Сначала` для   ", "запуска опыта с самого  ", "начала                  "};
    }
    return {};
}

}  // namespace pellim
