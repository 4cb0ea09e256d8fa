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

std::vector<shell::DrawnTable> CQuestionsDialog::DrawnTables() const
{
    const shell::Size client = GetClientSize();
    shell::DrawnTable questions{.name = "Контрольные вопросы",
                                .area = {0, 0, client.width, 15 + 15 * static_cast<int>(kLines.size())},
                                .columns = {"Вопрос"},
                                .recordedRows = 0};
    for (const std::string_view line : kLines) {
        const std::size_t text = line.find_first_not_of(' ');
        const std::size_t dot = line.find('.');
        // A numbered line starts a question; an indented one goes on with it.
        if (text == 0 && dot != std::string_view::npos) {
            questions.rows.emplace_back(line.substr(0, dot));
            questions.cells.push_back({std::string(line.substr(line.find_first_not_of(' ', dot + 1)))});
        } else if (!questions.cells.empty()) {
            questions.cells.back()[0] += " " + std::string(line.substr(text));
        }
    }
    return {std::move(questions)};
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
