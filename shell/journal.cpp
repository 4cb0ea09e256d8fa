#include "journal.h"

#include "cp1251.h"
#include "student_dialog.h"

#include <utility>

namespace shell {

std::string JournalFailureMessage(const std::filesystem::path& file, const WriteOutcome& failure)
{
    return "Не удалось записать результаты в файл\n" + file.string() + "\n" + FailureReason(failure) +
           "\nРезультаты остаются на экране: их можно сохранить ещё раз.";
}

std::string CodePageQuestion(std::string_view where)
{
    return std::string(where) +
           " есть знаки, которых нет в кодировке журнала: в журнал они попадут как «?». Сохранить так?\n"
           "(Нет: вернуться и исправить)";
}

bool MayStartOver(const Window& lab)
{
    return !lab.HasUnsavedResults() || lab.GetServices().platform.AskYesNo("Результаты не сохранены. Начать сначала?");
}

ResultsJournal::ResultsJournal(Dialog& lab, StudentDialogResource resource, std::string labFolder, std::vector<int> typedFields)
    : m_lab(lab),
      m_resource(std::move(resource)),
      m_labFolder(std::move(labFolder)),
      m_typedFields(std::move(typedFields)),
      m_saved(m_typedFields.size()),
      m_queue(lab.GetServices().scheduler)
{
}

std::vector<std::string> ResultsJournal::TypedTexts() const
{
    std::vector<std::string> texts;
    for (int id : m_typedFields)
        texts.push_back(m_lab.GetDlgItem(id).GetWindowText());
    return texts;
}

bool ResultsJournal::HasUnsavedTyping() const
{
    return TypedTexts() != m_saved;
}

bool ResultsJournal::TypedTextsMayBeSaved()
{
    for (int id : m_typedFields) {
        if (FitsWindowsText(m_lab.GetDlgItem(id).GetWindowText()))
            continue;
        if (m_lab.GetServices().platform.AskYesNo(CodePageQuestion("В таблице результатов")))
            return true;
        m_lab.GetDlgItem(id).SetFocus();
        return false;
    }
    return true;
}

void ResultsJournal::Save(const std::function<std::string(const std::string& opening)>& makeBlock, std::function<void()> saved)
{
    if (Waiting() || !TypedTextsMayBeSaved())
        return;
    Services& services = m_lab.GetServices();
    CStudentDlg student(m_resource, services);
    student.DoModal();
    std::string block = makeBlock(JournalBlockOpening(student.m_strSurname, student.m_strGroup, services.clock.Local()));
    TextFilePlace place{services.platform.FizikaDir(), std::filesystem::path(m_labFolder) / "results.txt"};
    const std::filesystem::path file = place.File();
    m_queue.Append(std::move(place), std::move(block),
                   [this, file, typed = TypedTexts(), saved = std::move(saved)](const WriteOutcome& outcome) {
                       if (!outcome.Succeeded()) {
                           m_lab.GetServices().platform.ShowMessage(JournalFailureMessage(file, outcome));
                           return;
                       }
                       m_saved = typed;
                       saved();
                   });
}

}  // namespace shell
