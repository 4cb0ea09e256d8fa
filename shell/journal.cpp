#include "journal.h"

#include "student_dialog.h"
#include "text_file.h"

#include <system_error>

namespace shell {

std::optional<std::string> AppendToJournal(const std::filesystem::path& file, std::string_view block)
{
    // Folders that exist already are the normal case; one that cannot be made shows in the append.
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!AppendWindowsText(file, block))
        return std::nullopt;
    return "Не удалось записать результаты в файл\n" + file.string() +
           "\nПроверьте, что это обычный файл в папке, доступной для записи, и сохраните ещё раз.";
}

bool SaveResultsToJournal(Services& services, const StudentDialogResource& resource, const std::string& labFolder,
                          const std::function<std::string(const std::string& opening)>& makeBlock)
{
    CStudentDlg student(resource, services);
    student.DoModal();
    const std::string block = makeBlock(JournalBlockOpening(student.m_strSurname, student.m_strGroup, services.clock.Local()));
    const std::optional<std::string> failure =
        AppendToJournal(services.platform.FizikaDir() / labFolder / "results.txt", block);
    if (failure)
        services.platform.ShowMessage(*failure);
    return !failure;
}

}  // namespace shell
