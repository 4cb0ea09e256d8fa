#include "gradebook_lock.h"

#include "export_rows.h"
#include "window_text.h"

#include <cerrno>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace records {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{50};

// Who holds the share lock, as its note says.
std::string Holder(const std::filesystem::path& lock, const shell::Translate& translation)
{
    std::ifstream in(lock);
    std::string text;
    std::getline(in, text);
    const auto note = shell::ParseLockNote(text);
    if (!note)
        return Said(translation, QT_TRANSLATE_NOOP("Journal", "ведомость записывает другая программа"));
    return Said(translation, QT_TRANSLATE_NOOP("Journal", "ведомость записывает компьютер %1, процесс %2"),
                {note->host, std::to_string(note->pid)});
}

// The outcome's sentence as a phrase: its first letter small, its full stop dropped.
std::string Phrase(std::string sentence)
{
    if (sentence.ends_with('.'))
        sentence.pop_back();
    if (!sentence.empty() && sentence[0] >= 'A' && sentence[0] <= 'Z')
        sentence[0] = static_cast<char>(sentence[0] - 'A' + 'a');
    // The first letter is Russian: two bytes, the capitals А..П D0 90..9F and Р..Я D0 A0..AF.
    if (sentence.size() >= 2 && static_cast<unsigned char>(sentence[0]) == 0xD0) {
        const auto next = static_cast<unsigned char>(sentence[1]);
        if (next >= 0x90 && next <= 0x9F)
            sentence[1] = static_cast<char>(next + 0x20);
        else if (next >= 0xA0 && next <= 0xAF) {
            sentence[0] = static_cast<char>(0xD1);
            sentence[1] = static_cast<char>(next - 0x20);
        }
    }
    return sentence;
}

}  // namespace

GradebookLock::GradebookLock(const std::filesystem::path& file, std::chrono::milliseconds patience,
                             const shell::Translate& translation)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    m_folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folder < 0) {
        m_problem = WriteFailureReason(errno, translation);
        return;
    }
    while (::flock(m_folder, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_problem = WriteFailureReason(errno, translation);
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            m_problem = Said(translation, QT_TRANSLATE_NOOP("Journal", "ведомость записывает другая программа этого компьютера"));
            return;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
    const std::string name = file.filename().string();
    for (;;) {
        const shell::WriteOutcome outcome = m_share.Take(m_folder, name);
        if (outcome.Succeeded()) {
            m_held = true;
            return;
        }
        if (outcome.Fault() != shell::WriteFault::FileBusy) {
            m_problem = Phrase(shell::FailureReason(outcome, [&translation](const char*, const char* russian) {
                return translation("Lab", russian);
            }));
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            m_problem = Holder(folder / shell::ShareLock::LockName(name), translation);
            return;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
}

GradebookLock::~GradebookLock()
{
    m_share.Release();
    if (m_folder >= 0)
        ::close(m_folder);
}

}  // namespace records
