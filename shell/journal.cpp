#include "journal.h"

#include "cp1251.h"
#include "format.h"
#include "student_dialog.h"

#include <QFile>

#include <algorithm>
#include <system_error>

namespace shell {

namespace {

std::string OneLine(std::string_view text)
{
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return line;
}

}  // namespace

std::string JournalBlockOpening(std::string_view surname, std::string_view group, const LocalTime& time)
{
    return "\n" + Printf("%s, группа %s", OneLine(surname).c_str(), OneLine(group).c_str()) + "\n" +
           Printf("%d/%d/%d  %d:%d:%d", time.year, time.month, time.day, time.hour, time.minute, time.second);
}

std::optional<std::string> AppendToJournal(const std::filesystem::path& file, std::string_view block)
{
    const std::string failure = "Не удалось записать результаты в файл\n" + file.string() +
                                "\nПроверьте, что папка доступна для записи, и сохраните ещё раз.";
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    const std::string bytes = EncodeWindowsText(block);
    QFile journal(QString::fromStdString(file.string()));
    if (!journal.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
        return failure;
    // One write at the end of the file: two programs saving at once never mix their lines.
    const qint64 written = journal.write(bytes.data(), static_cast<qint64>(bytes.size()));
    const bool flushed = journal.flush();
    journal.close();
    if (written != static_cast<qint64>(bytes.size()) || !flushed || journal.error() != QFileDevice::NoError)
        return failure;
    return std::nullopt;
}

void SaveResultsToJournal(Services& services, const StudentDialogResource& resource, const std::string& labFolder,
                          const std::function<std::string(const std::string& opening)>& makeBlock)
{
    CStudentDlg student(resource, services);
    student.DoModal();
    const std::string block = makeBlock(JournalBlockOpening(student.m_strSurname, student.m_strGroup, services.clock.Local()));
    const std::optional<std::string> failure =
        AppendToJournal(services.platform.FizikaDir() / labFolder / "results.txt", block);
    if (failure)
        services.platform.ShowMessage(*failure);
}

}  // namespace shell
