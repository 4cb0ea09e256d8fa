#include "questions_dialog.h"

#include "shell/lab_text.h"
#include "varnok/resources/varnok_resources.h"

const std::array<std::string_view, 16> CQuestionsDialog::kLines{
    QT_TRANSLATE_NOOP("Lab", "1.  Сформулируйте определение теплоёмкости."),
    QT_TRANSLATE_NOOP("Lab", "2.  Чем характеризуются теплоёмкости Cp и Cv?"),
    QT_TRANSLATE_NOOP("Lab", "3.  Сформулируйте первое начало термодинамики и напишите"),
    QT_TRANSLATE_NOOP("Lab", "     его в применении к изопроцессам."),
    QT_TRANSLATE_NOOP("Lab", "4.  Выведите соотношение, связывающее теплоёмкости Cp и Cv."),
    QT_TRANSLATE_NOOP("Lab", "5.  В чём заключается физический смысл удельной газовой"),
    QT_TRANSLATE_NOOP("Lab", "     постоянной?"),
    QT_TRANSLATE_NOOP("Lab", "6.  Какой процесс называется адиабатическим?"),
    QT_TRANSLATE_NOOP("Lab", "7.  Как записывается уравнение Пауссона?"),
    QT_TRANSLATE_NOOP("Lab", "     Приведите вывод этого уравнения."),
    QT_TRANSLATE_NOOP("Lab", "8.  Как определяются молярные теплоёмкости?"),
    QT_TRANSLATE_NOOP("Lab", "9.  Что такое число степеней свободы молекулы?"),
    QT_TRANSLATE_NOOP("Lab", "10. В чём заключается идея опыта?"),
    QT_TRANSLATE_NOOP("Lab", "11. Почему при адиабатическом расширении газа температура"),
    QT_TRANSLATE_NOOP("Lab", "      уменьшается?"),
    QT_TRANSLATE_NOOP("Lab", "12. Приведите вывод рабочей формулы."),
};

CQuestionsDialog::CQuestionsDialog(shell::Services& services) : shell::Dialog(varnok::QuestionsDialogResource(), services)
{
}

std::vector<shell::DrawnTable> CQuestionsDialog::DrawnTables() const
{
    const shell::Size client = GetClientSize();
    shell::DrawnTable questions{.name = QT_TRANSLATE_NOOP("Lab", "Контрольные вопросы"),
                                .area = {0, 0, client.width, 15 + 15 * static_cast<int>(kLines.size())},
                                .columns = {QT_TRANSLATE_NOOP("Lab", "Вопрос")},
                                .recordedRows = 0};
    for (const std::string_view russian : kLines) {
        const std::string shown = shell::LabText(russian);
        const std::string_view line = shown;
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
