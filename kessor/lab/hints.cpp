#include "hints.h"

#include "shell/core/format.h"
#include "shell/hint_lines.h"
#include "shell/lab_text.h"

#include <algorithm>
#include <vector>

namespace kessor {

namespace {

constexpr HintLine kChoose[] = {
    {{335, 25}, QT_TRANSLATE_NOOP("Lab", "Проверка закона сохранения импульса.")},
    {{325, 45}, QT_TRANSLATE_NOOP("Lab", " Щелкните левой кнопкой мыши на кнопке <Выбор удара>  и  вы-")},
    {{325, 60}, QT_TRANSLATE_NOOP("Lab", "берите  вид удара :  абсолютно  упругий  или  абсолютно неупру- ")},
    {{325, 75}, QT_TRANSLATE_NOOP("Lab", "гий удар .")},
};

constexpr HintLine kSetup[] = {
    {{330, 25}, QT_TRANSLATE_NOOP("Lab", "  Установите   начальное  значение  угла         ( 5 --- 10 ) град.,  и")},
    {{330, 40}, QT_TRANSLATE_NOOP("Lab", "значения  масс  шаров.     Для  этого  щелкните  левой   кнопкой")},
    {{330, 55}, QT_TRANSLATE_NOOP("Lab", "мыши на  эл.магните , и , удерживая  её, перетащите   эл.магнит")},
    {{330, 70}, QT_TRANSLATE_NOOP("Lab", "на новый угол, после чего отпустите кнопку мыши.  ")},
    {{330, 85}, QT_TRANSLATE_NOOP("Lab", "  Перетаскиванием ползунков установите необходимые массы в")},
    {{330, 100}, QT_TRANSLATE_NOOP("Lab", "поле 'Характеристики шаров'.")},
};

constexpr HintLine kPrepare[] = {
    {{330, 25}, QT_TRANSLATE_NOOP("Lab", " Щелчком левой кнопки мыши на кнопке <Подготовить> отклони-")},
    {{330, 40}, QT_TRANSLATE_NOOP("Lab", "те  правый шар на угол        .")},
};

constexpr HintLine kStart[] = {
    {{330, 25}, QT_TRANSLATE_NOOP("Lab", " Щелчком левой кнопки мыши на кнопке <Пуск> приведите")},
    {{330, 40}, QT_TRANSLATE_NOOP("Lab", "шары в движение.")},
};

}  // namespace

std::span<const HintLine> HintLines(Hint hint)
{
    switch (hint) {
    case Hint::Choose:
        return kChoose;
    case Hint::Setup:
        return kSetup;
    case Hint::Prepare:
        return kPrepare;
    case Hint::Start:
        return kStart;
    }
    return {};
}

std::optional<SymbolGap> Phi1Gap(Hint hint)
{
    if (hint != Hint::Setup && hint != Hint::Prepare)
        return std::nullopt;
    const HintLine& line = HintLines(hint)[hint == Hint::Setup ? 0 : 1];
    SymbolGap gap{&line, shell::LabText(line.text)};
    const std::string_view text = gap.shown;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = text.find(' ', at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find_first_not_of(' ', start), text.size());
        if (end - start > gap.length)
            gap.start = start, gap.length = end - start;
        at = end;
    }
    return gap;
}

std::string HintText(Hint hint)
{
    const std::optional<SymbolGap> gap = Phi1Gap(hint);
    std::vector<std::string> texts;
    for (const HintLine& line : HintLines(hint)) {
        std::string& words = texts.emplace_back(shell::LabText(line.text));
        if (gap && gap->line == &line)
            words.replace(gap->start, gap->length, " φ1 ");
    }
    const std::vector<std::string_view> lines(texts.begin(), texts.end());
    return shell::JoinHintLines(lines);
}

}  // namespace kessor
