#include "gradebook_lock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace records {

namespace {

constexpr std::chrono::milliseconds kRetryEvery{50};

std::string HostName()
{
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

bool Stale(const std::filesystem::path& owner)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(owner, error);
    return !error && std::filesystem::file_time_type::clock::now() - written > GradebookLock::kStaleAge;
}

std::string OwnerText(const std::filesystem::path& owner)
{
    std::ifstream in(owner);
    std::string text;
    std::getline(in, text);
    return text;
}

}  // namespace

std::string SystemReason(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return "на диске нет места";
    case EACCES:
    case EPERM: return "нет прав на запись в эту папку";
    case EROFS: return "диск доступен только для чтения";
    case ENOENT:
    case ENOTDIR: return "папки нет";
    case EISDIR: return "на месте файла папка";
    case EIO: return "ошибка ввода-вывода (диск или сеть)";
    default: return "ошибка системы номер " + std::to_string(error) + " (" + std::strerror(error) + ")";
    }
}

GradebookLock::GradebookLock(const std::filesystem::path& file, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const std::string lockName = file.string() + ".lock";
    m_fd = ::open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (m_fd < 0) {
        m_problem = SystemReason(errno);
        return;
    }
    while (::flock(m_fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_problem = SystemReason(errno);
            return;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            m_problem = "ведомость записывает другая программа этого компьютера";
            return;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
    const std::filesystem::path owner = file.string() + ".owner";
    for (;;) {
        const int fd = ::open(owner.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            const std::string text = HostName() + " " + std::to_string(::getpid()) + " " +
                                     std::to_string(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now())) + "\n";
            const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            ::close(fd);
            if (!written) {
                m_problem = SystemReason(errno);
                ::unlink(owner.c_str());
                return;
            }
            m_owner = owner;
            return;
        }
        if (errno != EEXIST) {
            m_problem = SystemReason(errno);
            return;
        }
        if (Stale(owner)) {
            ::unlink(owner.c_str());
            continue;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            m_problem = "ведомость записывает другая программа (" + OwnerText(owner) + ")";
            return;
        }
        std::this_thread::sleep_for(kRetryEvery);
    }
}

GradebookLock::~GradebookLock()
{
    if (m_owner)
        ::unlink(m_owner->c_str());
    if (m_fd >= 0)
        ::close(m_fd);
}

}  // namespace records
