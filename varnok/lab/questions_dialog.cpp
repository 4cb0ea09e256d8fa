#include "questions_dialog.h"

#include "varnok/resources/varnok_resources.h"

const std::array<std::string_view, 16> CQuestionsDialog::kLines{
    "1.  Сформулируйте определение теплоёмкости.",
    "2.  Чем характеризуются теплоёмкости Cp и Cv?",
    "3.  Сформулируйте первое начало термодинамики и напишите",
    "     его в применении к изопроцессам.",
    "4.  Выведите соотношение, связывающее теплоёмкости Cp и Cv.",
    "5.  В чём заключается физический смысл удельной газовой",
    "     постоянной?",
    "6.  Какой процесс называется адиабатическим?",
    "7.  Как записывается уравнение Пауссона?",
    "     Приведите вывод этого уравнения.",
    "8.  Как определяются молярные теплоёмкости?",
    "9.  Что такое число степеней свободы молекулы?",
    "10. В чём заключается идея опыта?",
    "11. Почему при адиабатическом расширении газа температура",
    "      уменьшается?",
    "12. Приведите вывод рабочей формулы.",
};

CQuestionsDialog::CQuestionsDialog(shell::Services& services) : shell::Dialog(varnok::QuestionsDialogResource(), services)
{
}

void CQuestionsDialog::OnPaint(shell::Canvas& surface)
{
    // The face first, so that text painted again does not thicken.
    const shell::Size client = GetClientSize();
    surface.SelectBrush(shell::SolidBrush(BackgroundColor()));
    surface.PatBlt(0, 0, client.width, client.height);
    surface.SetBkMode(shell::BkMode::Transparent);
    surface.SetTextColor(shell::Rgb(0, 0, 0));
    for (std::size_t line = 0; line < kLines.size(); ++line)
        surface.TextOut(10, 15 + 15 * static_cast<int>(line), kLines[line]);
}
