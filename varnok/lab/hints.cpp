#include "hints.h"

#include "shell/core/translation.h"

namespace varnok {

namespace {

constexpr HintLine kQuestions[] = {
    {{380, 15}, QT_TRANSLATE_NOOP("Lab", "Контрольные вопросы")},
    {{280, 30}, QT_TRANSLATE_NOOP("Lab", "Нажав на эту кнопку, Вы сможете просмотреть")},
    {{280, 45}, QT_TRANSLATE_NOOP("Lab", "список вопросов, на которые необходимо")},
    {{280, 60}, QT_TRANSLATE_NOOP("Lab", "знать ответы.")},
};
constexpr HintLine kStart[] = {
    {{430, 15}, QT_TRANSLATE_NOOP("Lab", "Начать")},
    {{280, 30}, QT_TRANSLATE_NOOP("Lab", "Нажмите на эту кнопку для начала эксперимента.")},
};
constexpr HintLine kContinue[] = {
    {{420, 15}, QT_TRANSLATE_NOOP("Lab", "Продолжить")},
    {{280, 30}, QT_TRANSLATE_NOOP("Lab", "Нажмите на эту кнопку,чтобы привести установку")},
    {{280, 45}, QT_TRANSLATE_NOOP("Lab", "в исходное состояние.")},
};
constexpr HintLine kRestart[] = {
    {{425, 15}, QT_TRANSLATE_NOOP("Lab", "Сначала")},
    {{280, 30}, QT_TRANSLATE_NOOP("Lab", "Нажмите на эту кнопку,чтобы начать сначала")},
    {{280, 45}, QT_TRANSLATE_NOOP("Lab", "все эксперименты.")},
};
constexpr HintLine kExit[] = {
    {{430, 15}, QT_TRANSLATE_NOOP("Lab", "Выход")},
    {{280, 30}, QT_TRANSLATE_NOOP("Lab", "Нажмите на эту кнопку для выхода из программы.")},
};

constexpr HintLine kPumpIdle[] = {
    {{280, 15}, QT_TRANSLATE_NOOP("Lab", "Активируйте насос, щелкнув на нём левой кнопкой")},
    {{280, 30}, QT_TRANSLATE_NOOP("Lab", "мыши.")},
};
constexpr HintLine kPumping[] = {
    {{280, 15}, QT_TRANSLATE_NOOP("Lab", "Подождите пока насос закончит накачивать")},
    {{280, 30}, QT_TRANSLATE_NOOP("Lab", "воздух в балон.")},
};
constexpr HintLine kValve[] = {
    {{268, 15}, QT_TRANSLATE_NOOP("Lab", "Нажмите на кнопку клапана (на крышке балона")},
    {{268, 30}, QT_TRANSLATE_NOOP("Lab", "синим цветом), щелкнув на ней левой кнопкой мыши.")},
};
constexpr HintLine kWarming[] = {
    {{280, 15}, QT_TRANSLATE_NOOP("Lab", "Подождите пока уровень воды в трубке")},
    {{280, 30}, QT_TRANSLATE_NOOP("Lab", "перестанет изменяться.")},
};
constexpr HintLine kOneDone[] = {
    {{370, 15}, QT_TRANSLATE_NOOP("Lab", "Один опыт завершён.")},
    {{280, 30}, QT_TRANSLATE_NOOP("Lab", "Обратите внимание на данные в таблице.")},
    {{280, 45}, QT_TRANSLATE_NOOP("Lab", "Щёлкните на кнопку \"Продолжить\" и повторите")},
    {{280, 60}, QT_TRANSLATE_NOOP("Lab", "опыт.")},
};
constexpr HintLine kAllDone[] = {
    {{350, 15}, QT_TRANSLATE_NOOP("Lab", "Лабораторная работа завершена.")},
    {{270, 30}, QT_TRANSLATE_NOOP("Lab", "Внимательно изучите данные в таблице.")},
    {{270, 45}, QT_TRANSLATE_NOOP("Lab", "Для повторения лабораторной работы нажмите")},
    {{270, 60}, QT_TRANSLATE_NOOP("Lab", "кнопку \"Сначала\".")},
    {{270, 75}, QT_TRANSLATE_NOOP("Lab", "Для выхода из программы нажмите кнопку \"Выход\".")},
};

}  // namespace

std::span<const HintLine> Explanation(Button button)
{
    switch (button) {
    case Button::Start:
        return kStart;
    case Button::Continue:
        return kContinue;
    case Button::Questions:
        return kQuestions;
    case Button::Restart:
        return kRestart;
    case Button::Exit:
        return kExit;
    }
    return {};
}

bool PumpIdle(const Apparatus& a)
{
    return a.m_bStarted && !a.m_bPumping && !a.m_bPumpDone;
}

std::span<const HintLine> StageHint(const Apparatus& a)
{
    if (PumpIdle(a))
        return kPumpIdle;
    if (a.m_bPumping && !a.m_bPumpDone)
        return kPumping;
    if (a.m_bClampClosed && !a.m_bValveDone)
        return kValve;
    if (a.m_bWarming && !a.m_bFinished)
        return kWarming;
    if (a.m_bFinished && a.m_nDone < Apparatus::kExperiments)
        return kOneDone;
    if (a.m_bFinished && a.m_nDone == Apparatus::kExperiments)
        return kAllDone;
    return {};
}

}  // namespace varnok
