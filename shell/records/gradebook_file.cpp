#include "gradebook_file.h"

#include "export_rows.h"
#include "gradebook_lock.h"
#include "window_text.h"

#include <cerrno>
#include <fcntl.h>
#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace records {

namespace {

// Writes all of the text to the descriptor.
bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

GradebookFile::GradebookFile(std::filesystem::path path, std::chrono::milliseconds patience, shell::Translate translation)
    : m_path(std::move(path)), m_patience(patience), m_translation(std::move(translation))
{
}

std::optional<std::string> GradebookFile::ReadFile(GradebookData& data) const
{
    std::error_code error;
    if (!std::filesystem::exists(m_path, error)) {
        data = {};
        return std::nullopt;
    }
    std::ifstream in(m_path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto failure = [this](const std::string& why) {
        return Said(m_translation, QT_TRANSLATE_NOOP("Journal", "Не удалось прочитать ведомость %1: %2."),
                    {m_path.string(), why});
    };
    if (!in)
        return failure(WriteFailureReason(errno, m_translation));
    GradebookReading reading = ReadGradebookText(text.str(), m_translation);
    if (!reading.data)
        return failure(reading.problem);
    data = std::move(*reading.data);
    return std::nullopt;
}

std::optional<std::string> GradebookFile::Load()
{
    GradebookData data;
    if (auto problem = ReadFile(data))
        return problem;
    m_onDisk = std::move(data);
    m_shown = Merged(m_onDisk, m_changes);
    return std::nullopt;
}

int GradebookFile::AddStudents(const std::vector<ListedStudent>& students)
{
    int added = 0;
    for (const ListedStudent& student : students)
        if (m_shown.Add(student)) {
            const std::string key = ListedKey(student);
            std::erase_if(m_changes.removed, [&](const ListedStudent& s) { return ListedKey(s) == key; });
            m_changes.added.push_back(student);
            ++added;
        }
    return added;
}

void GradebookFile::RemoveStudent(const ListedStudent& student)
{
    // Added and taken off again, or taken off after marks were set: what was pending goes too.
    const std::string key = ListedKey(student);
    std::erase_if(m_changes.added, [&](const ListedStudent& s) { return ListedKey(s) == key; });
    std::erase_if(m_changes.marks, [&](const auto& mark) { return mark.first.student == key; });
    m_changes.removed.push_back(student);
    m_shown.Remove(student);
}

void GradebookFile::SetMark(const ListedStudent& student, Lab lab, TeacherMark mark)
{
    const MarkKey key = KeyOf(student, lab);
    m_changes.marks[key] = mark;
    m_shown.marks[key] = std::move(mark);
}

std::optional<std::string> GradebookFile::WriteWhole(const std::string& text) const
{
    const std::filesystem::path temporary = m_path.string() + "." + std::to_string(::getpid()) + ".tmp";
    // One left by a program that died with this process number goes: the turn is this one's.
    ::unlink(temporary.c_str());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return WriteFailureReason(errno, m_translation);
    const bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 || !written || ::rename(temporary.c_str(), m_path.c_str()) != 0) {
        const int error = written ? errno : writeError;
        ::unlink(temporary.c_str());
        return WriteFailureReason(error, m_translation);
    }
    // The rename itself reaches the disk with its folder.
    const std::filesystem::path folder = m_path.has_parent_path() ? m_path.parent_path() : ".";
    if (const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); folderFd >= 0) {
        ::fsync(folderFd);
        ::close(folderFd);
    }
    return std::nullopt;
}

std::optional<std::string> GradebookFile::Save()
{
    if (m_changes.Empty())
        return std::nullopt;
    const auto failure = [this](const std::string& why) {
        return Said(m_translation, QT_TRANSLATE_NOOP("Journal", "Не удалось записать ведомость %1: %2."), {m_path.string(), why});
    };
    const GradebookLock lock(m_path, m_patience, m_translation);
    if (!lock.Held())
        return failure(lock.Problem());
    GradebookData onDisk;
    if (auto problem = ReadFile(onDisk))
        return problem;
    GradebookData merged = Merged(std::move(onDisk), m_changes);
    if (auto problem = WriteWhole(GradebookText(merged)))
        return failure(*problem);
    m_onDisk = std::move(merged);
    m_changes = {};
    m_shown = m_onDisk;
    return std::nullopt;
}

}  // namespace records
