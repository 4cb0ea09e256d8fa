#include "text_file.h"

#include "cp1251.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace shell {

namespace {

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }

    bool IsOpen() const { return m_fd >= 0; }
    int Get() const { return m_fd; }
    // Closes now; false when the system reports that the data did not reach the file.
    bool Close()
    {
        return ::close(std::exchange(m_fd, -1)) == 0;
    }

private:
    int m_fd;
};

// The fault a failed call's error number stands for.
WriteOutcome FailureOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteOutcome::Failed(WriteFault::DiskFull);
    case EACCES:
    case EPERM:
        return WriteOutcome::Failed(WriteFault::NoPermission);
    case EROFS:
        return WriteOutcome::Failed(WriteFault::ReadOnlyFileSystem);
    case EWOULDBLOCK:
    case ETXTBSY:
        return WriteOutcome::Failed(WriteFault::FileBusy);
    case ELOOP:   // a symbolic link where O_NOFOLLOW opens
    case EISDIR:
    case ENXIO:   // a FIFO that nobody reads, or a device that is not there
    case ENODEV:
        return WriteOutcome::Failed(WriteFault::NotOrdinaryFile);
    default:
        return WriteOutcome::Failed(WriteFault::Other, error);
    }
}

WriteOutcome LastFailure()
{
    return FailureOf(errno);
}

// A folder that could not be made: for want of room or rights, or anything else in its way.
WriteOutcome FolderFailureOf(int error)
{
    const WriteOutcome failure = FailureOf(error);
    return failure.Fault() == WriteFault::Other || failure.Fault() == WriteFault::NotOrdinaryFile
               ? WriteOutcome::Failed(WriteFault::FolderNotMade)
               : failure;
}

// Folders are opened only to be named in the calls that follow (O_PATH), so a folder that may be
// written but not listed, as a teacher's drop box, serves as well as any.

// Opens the folder itself, making it and its parents when they are missing.
WriteOutcome OpenTopFolder(const std::filesystem::path& folder, Descriptor& opened)
{
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    opened = Descriptor(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (opened.IsOpen())
        return WriteOutcome::Written();
    return FolderFailureOf(made ? made.value() : errno);
}

// Opens the folder `name` of `parent` in place of `parent`, making it when it is missing; a
// symbolic link there is refused.
WriteOutcome EnterFolder(Descriptor& parent, const char* name)
{
    if (::mkdirat(parent.Get(), name, 0755) != 0 && errno != EEXIST)
        return FolderFailureOf(errno);
    Descriptor folder(::openat(parent.Get(), name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!folder.IsOpen()) {
        const int error = errno;
        struct stat status {};
        if (::fstatat(parent.Get(), name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode))
            return WriteOutcome::Failed(WriteFault::NotOrdinaryFile);
        return FolderFailureOf(error);
    }
    parent = std::move(folder);
    return WriteOutcome::Written();
}

// Opens the file for appending, every folder on its way inside the place's folder taken
// without following a link, and makes sure that what is open is a regular file.
WriteOutcome OpenForAppending(const TextFilePlace& place, Descriptor& file)
{
    Descriptor folder;
    if (WriteOutcome opened = OpenTopFolder(place.folder, folder); !opened.Succeeded())
        return opened;
    const std::filesystem::path folders = place.inside.parent_path();
    for (const std::filesystem::path& name : folders)
        if (WriteOutcome entered = EnterFolder(folder, name.c_str()); !entered.Succeeded())
            return entered;
    // Non-blocking, so that a FIFO or a device at the file's place cannot hang the program.
    file = Descriptor(::openat(folder.Get(), place.inside.filename().c_str(),
                               O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!file.IsOpen())
        return LastFailure();
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return LastFailure();
    if (!S_ISREG(status.st_mode))
        return WriteOutcome::Failed(WriteFault::NotOrdinaryFile);
    return WriteOutcome::Written();
}

// Takes the file's exclusive lock if nobody else holds it.
WriteOutcome LockWithoutWaiting(const Descriptor& file)
{
    int locked;
    while ((locked = ::flock(file.Get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return locked == 0 ? WriteOutcome::Written() : LastFailure();
}

}  // namespace

WriteOutcome AppendWindowsText(const TextFilePlace& place, std::string_view utf8)
{
    Descriptor file;
    if (WriteOutcome opened = OpenForAppending(place, file); !opened.Succeeded())
        return opened;
    if (WriteOutcome locked = LockWithoutWaiting(file); !locked.Succeeded())
        return locked;
    // The length under the lock: where this text begins, and where a failed write is cut back to.
    const off_t before = ::lseek(file.Get(), 0, SEEK_END);
    if (before < 0)
        return LastFailure();
    const std::string bytes = EncodeWindowsText(utf8);
    ssize_t written;
    while ((written = ::write(file.Get(), bytes.data(), bytes.size())) < 0 && errno == EINTR) {
    }
    WriteOutcome outcome = WriteOutcome::Written();
    if (written < 0)
        outcome = LastFailure();
    else if (static_cast<std::size_t>(written) != bytes.size())
        outcome = WriteOutcome::Failed(WriteFault::DiskFull);
    else if (::fdatasync(file.Get()) != 0)
        outcome = LastFailure();
    if (!outcome.Succeeded()) {
        // What went in is taken out again; should that fail too, the write's own fault is
        // still the one to tell.
        if (written > 0) {
            [[maybe_unused]] const int cut = ::ftruncate(file.Get(), before);
        }
        return outcome;
    }
    if (!file.Close())
        return LastFailure();
    return outcome;
}

}  // namespace shell
