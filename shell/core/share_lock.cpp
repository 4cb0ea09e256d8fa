#include "share_lock.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

// What an exclusive create through a share answers when the file is there already, or while
// another client is making it: a lock that is held, to be tried again.
bool HeldByAnother(int error)
{
    // An sshfs mount answers EPERM for a file that exists, and ENOENT while another client
    // creates it.
    return error == EEXIST || error == EPERM || error == ENOENT;
}

bool ShareGone(int error)
{
    return error == ENOTCONN || error == EIO || error == ESTALE;
}

// Makes `name` in `folder` by an exclusive create and writes `text` into it; 0 when made,
// else the error.
int CreateExclusive(int folder, const std::string& name, const std::string& text)
{
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0)
        return errno;
    ssize_t written;
    while ((written = ::write(fd, text.data(), text.size())) < 0 && errno == EINTR) {
    }
    const int writeError = written == static_cast<ssize_t>(text.size()) ? 0 : (written < 0 ? errno : ENOSPC);
    const int closeError = ::close(fd) == 0 ? 0 : errno;
    if (writeError == 0 && closeError == 0)
        return 0;
    ::unlinkat(folder, name.c_str(), 0);
    return writeError != 0 ? writeError : closeError;
}

// A lock file as it stands: its text and its own time.
struct SeenLock {
    std::string text;
    std::time_t modified = 0;
};

std::optional<SeenLock> ReadLock(int folder, const std::string& name)
{
    const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    SeenLock seen;
    struct stat status {};
    char buffer[256];
    ssize_t got = -1;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        seen.modified = status.st_mtime;
        while ((got = ::read(fd, buffer, sizeof buffer)) < 0 && errno == EINTR) {
        }
    }
    ::close(fd);
    if (got < 0)
        return std::nullopt;
    seen.text.assign(buffer, static_cast<std::size_t>(got));
    return seen;
}

bool ProcessGone(long long pid)
{
    if (pid <= 0 || pid != static_cast<pid_t>(pid))
        return true;
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// A lock held far longer than any save takes, or left by a process of this computer that
// is gone (this very process included: it takes its locks one at a time, so one of its own
// that is still there was left by a release that failed).
bool IsStale(const SeenLock& lock)
{
    const std::time_t now = std::time(nullptr);
    const auto old = [now](long long time) { return now - time >= ShareLock::kStaleAfter.count(); };
    const std::optional<LockNote> note = ParseLockNote(lock.text);
    if (!note)  // made and not yet written, or written by something else: its own time alone
        return old(lock.modified);
    const LockNote own = OwnLockNote();
    if (note->host == own.host && (note->pid == own.pid || ProcessGone(note->pid)))
        return true;
    return old(note->time) && old(lock.modified);
}

}  // namespace

std::string FormatLockNote(const LockNote& note)
{
    return note.host + " " + std::to_string(note.pid) + " " + std::to_string(note.time) + "\n";
}

std::optional<LockNote> ParseLockNote(const std::string& text)
{
    std::istringstream in(text);
    LockNote note;
    if (!(in >> note.host >> note.pid >> note.time))
        return std::nullopt;
    return note;
}

LockNote OwnLockNote()
{
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0')
        host[0] = '?';
    return {host, static_cast<long long>(::getpid()), static_cast<long long>(std::time(nullptr))};
}

WriteOutcome ShareLock::Take(int folder, const std::string& fileName)
{
    Release();
    const std::string lockName = LockName(fileName);
    // Twice at most: once more at once after a stale lock was broken.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int error = CreateExclusive(folder, lockName, FormatLockNote(OwnLockNote()));
        if (error == 0) {
            m_folder = folder;
            m_name = lockName;
            return WriteOutcome::Written();
        }
        if (ShareGone(error))
            return WriteOutcome::Failed(WriteFault::ShareLost, error);
        if (error == ENOSPC || error == EDQUOT || error == EFBIG)
            return WriteOutcome::Failed(WriteFault::DiskFull, error);
        if (error == EROFS)
            return WriteOutcome::Failed(WriteFault::ReadOnlyFileSystem, error);
        if (!HeldByAnother(error))
            return WriteOutcome::Failed(WriteFault::LockNotMade, error);
        const std::optional<SeenLock> held = ReadLock(folder, lockName);
        if (!held) {
            // A folder, a link or a device in the lock's place is no lock that ever goes.
            struct stat status {};
            if (::fstatat(folder, lockName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(status.st_mode))
                return WriteOutcome::Failed(WriteFault::LockNotMade, EEXIST);
            continue;  // gone meanwhile
        }
        if (!IsStale(*held) || !BreakStale(folder, lockName, BreakerName(fileName), held->text))
            break;
    }
    return WriteOutcome::Failed(WriteFault::FileBusy);
}

void ShareLock::Release()
{
    if (m_folder < 0)
        return;
    ::unlinkat(m_folder, m_name.c_str(), 0);
    m_folder = -1;
    m_name.clear();
}

bool ShareLock::BreakStale(int folder, const std::string& lockName, const std::string& breakerName, const std::string& seenText)
{
    if (CreateExclusive(folder, breakerName, FormatLockNote(OwnLockNote())) != 0) {
        // Another writer is breaking it; a breaker left by one that crashed goes as a stale
        // lock would, and the lock waits for the next try.
        if (const std::optional<SeenLock> breaker = ReadLock(folder, breakerName); breaker && IsStale(*breaker))
            ::unlinkat(folder, breakerName.c_str(), 0);
        return false;
    }
    const std::optional<SeenLock> again = ReadLock(folder, lockName);
    const bool removed = again && again->text == seenText && IsStale(*again) && ::unlinkat(folder, lockName.c_str(), 0) == 0;
    ::unlinkat(folder, breakerName.c_str(), 0);
    return removed;
}

}  // namespace shell
