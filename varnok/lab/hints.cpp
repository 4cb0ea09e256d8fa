#include "hints.h"

namespace varnok {

namespace {

constexpr HintLine kQuestions[] = {
    {{380, 15}, "Контрольные вопросы"},
    {{280, 30}, "Нажав на эту кнопку, Вы сможете просмотреть"},
    {{280, 45}, "список вопросов, на которые необходимо"},
    {{280, 60}, "знать ответы."},
};
constexpr HintLine kStart[] = {
    {{430, 15}, "Начать"},
    {{280, 30}, "Нажмите на эту кнопку для начала эксперимента."},
};
constexpr HintLine kContinue[] = {
    {{420, 15}, "Продолжить"},
    {{280, 30}, "Нажмите на эту кнопку,чтобы привести установку"},
    {{280, 45}, "в исходное состояние."},
};
constexpr HintLine kRestart[] = {
    {{425, 15}, "Сначала"},
    {{280, 30}, "Нажмите на эту кнопку,чтобы начать сначала"},
    {{280, 45}, "все эксперименты."},
};
constexpr HintLine kExit[] = {
    {{430, 15}, "Выход"},
    {{280, 30}, "Нажмите на эту кнопку для выхода из программы."},
};

constexpr HintLine kPumpIdle[] = {
    {{280, 15}, "Активируйте насос, щелкнув на нём левой кнопкой"},
    {{280, 30}, "мыши."},
};
constexpr HintLine kPumping[] = {
    {{280, 15}, "Подождите пока насос закончит накачивать"},
    {{280, 30}, "воздух в балон."},
};
constexpr HintLine kValve[] = {
    {{268, 15}, "Нажмите на кнопку клапана (на крышке балона"},
    {{268, 30}, "синим цветом), щелкнув на ней левой кнопкой мыши."},
};
constexpr HintLine kWarming[] = {
    {{280, 15}, "Подождите пока уровень воды в трубке"},
    {{280, 30}, "перестанет изменяться."},
};
constexpr HintLine kOneDone[] = {
    {{370, 15}, "Один опыт завершён."},
    {{280, 30}, "Обратите внимание на данные в таблице."},
    {{280, 45}, "Щёлкните на кнопку \"Продолжить\" и повторите"},
    {{280, 60}, "опыт."},
};
constexpr HintLine kAllDone[] = {
    {{350, 15}, "Лабораторная работа завершена."},
    {{270, 30}, "Внимательно изучите данные в таблице."},
    {{270, 45}, "Для повторения лабораторной работы нажмите"},
    {{270, 60}, "кнопку \"Сначала\"."},
    {{270, 75}, "Для выхода из программы нажмите кнопку \"Выход\"."},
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
