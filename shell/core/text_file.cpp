#include "text_file.h"

#include "cp1251.h"
#include "share_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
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
    case ENOTCONN:  // a FUSE share whose server went away, or that was unmounted meanwhile
    case ESTALE:    // a network file that the server no longer knows
    case EIO:
        return WriteOutcome::Failed(WriteFault::ShareLost, error);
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

// Opens the folder the file lies in, making the folders that are missing, every folder on
// its way inside the place's folder taken without following a link.
WriteOutcome OpenFileFolder(const TextFilePlace& place, Descriptor& folder)
{
    if (WriteOutcome opened = OpenTopFolder(place.folder, folder); !opened.Succeeded())
        return opened;
    for (const std::filesystem::path& name : place.inside.parent_path())
        if (WriteOutcome entered = EnterFolder(folder, name.c_str()); !entered.Succeeded())
            return entered;
    return WriteOutcome::Written();
}

// Whether a share that failed to open the file for appending opens it for writing all the
// same: a FUSE client of Windows shares does so, and cannot keep a journal. One that fails
// that too is gone, or has a hiccup, and may be tried again. A file not there yet is made to
// see, and removed again.
bool RefusesToAppend(const Descriptor& folder, const char* name)
{
    if (const Descriptor existing(::openat(folder.Get(), name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        existing.IsOpen())
        return true;
    if (errno != ENOENT)
        return false;
    const Descriptor made(::openat(folder.Get(), name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644));
    if (!made.IsOpen())
        return false;
    ::unlinkat(folder.Get(), name, 0);
    return true;
}

// Opens the file's folder and the file for appending, and makes sure that what is open is a
// regular file.
WriteOutcome OpenForAppending(const TextFilePlace& place, Descriptor& folder, Descriptor& file)
{
    if (WriteOutcome opened = OpenFileFolder(place, folder); !opened.Succeeded())
        return opened;
    const char* name = place.inside.filename().c_str();
    // Non-blocking, so that a FIFO or a device at the file's place cannot hang the program.
    file = Descriptor(::openat(folder.Get(), name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!file.IsOpen()) {
        const int error = errno;
        // A share creating the file for another client meanwhile may answer that it is not
        // there: the next try finds it.
        if (error == ENOENT)
            return WriteOutcome::Failed(WriteFault::FileBusy, error);
        if (error == EIO && RefusesToAppend(folder, name))
            return WriteOutcome::Failed(WriteFault::AppendRefused, error);
        return FailureOf(error);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return LastFailure();
    if (!S_ISREG(status.st_mode))
        return WriteOutcome::Failed(WriteFault::NotOrdinaryFile);
    return WriteOutcome::Written();
}

// Opens the file to read it, or fails.
WriteOutcome OpenForReading(const TextFilePlace& place, Descriptor& file)
{
    Descriptor folder;
    if (WriteOutcome opened = OpenFileFolder(place, folder); !opened.Succeeded())
        return opened;
    file = Descriptor(::openat(folder.Get(), place.inside.filename().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return file.IsOpen() ? WriteOutcome::Written() : LastFailure();
}

// Takes the file's exclusive lock if nobody else on this computer holds it.
WriteOutcome LockWithoutWaiting(const Descriptor& file)
{
    int locked;
    while ((locked = ::flock(file.Get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    return locked == 0 ? WriteOutcome::Written() : LastFailure();
}

// The file's length as the disk or the server has it now: a network file system may
// otherwise answer from what this client last saw.
WriteOutcome RealLength(const Descriptor& file, std::uint64_t& length)
{
    struct statx status {};
    if (::statx(file.Get(), "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &status) == 0) {
        length = status.stx_size;
        return WriteOutcome::Written();
    }
    if (errno != ENOSYS)
        return LastFailure();
    struct stat plain {};
    if (::fstat(file.Get(), &plain) != 0)
        return LastFailure();
    length = static_cast<std::uint64_t>(plain.st_size);
    return WriteOutcome::Written();
}

// Reserves the room of `size` bytes past the file's end without changing its length, so
// the write that follows cannot fall short for want of room. A file system that cannot
// reserve (FUSE shares, most network file systems) is passed over: there a write cut short
// is cut back off the file after it (a kill between the two leaves the part written).
WriteOutcome ReserveRoom(const Descriptor& file, std::uint64_t end, std::size_t size)
{
    int reserved;
    while ((reserved = ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, static_cast<off_t>(end), static_cast<off_t>(size))) != 0 &&
           errno == EINTR) {
    }
    if (reserved == 0 || errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL)
        return WriteOutcome::Written();
    return LastFailure();
}

// How far a text is looked for after the place it was to land.
constexpr std::uint64_t kMostSearched = 1 << 24;

// The `size` bytes of the file from `at`, as many as it holds.
std::string ReadSpan(const Descriptor& file, std::uint64_t at, std::size_t size)
{
    std::string span(size, '\0');
    std::size_t got = 0;
    while (got < span.size()) {
        const ssize_t read = ::pread(file.Get(), span.data() + got, span.size() - got, static_cast<off_t>(at + got));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        got += static_cast<std::size_t>(read);
    }
    span.resize(got);
    return span;
}

// The fault of a write that failed after its bytes were sent: on a share that went away, they
// may have reached the server.
WriteOutcome FailureAfterSending(int error, std::uint64_t at)
{
    const WriteOutcome failure = FailureOf(error);
    return failure.Fault() == WriteFault::ShareLost ? WriteOutcome::FailedUnsure(WriteFault::ShareLost, at, error) : failure;
}

// Writes `bytes` at the file's end, which is `before`, and makes sure they reached the disk.
WriteOutcome WriteAtEnd(const Descriptor& file, const std::string& bytes, std::uint64_t before)
{
    if (WriteOutcome reserved = ReserveRoom(file, before, bytes.size()); !reserved.Succeeded())
        return reserved;
    ssize_t written;
    while ((written = ::write(file.Get(), bytes.data(), bytes.size())) < 0 && errno == EINTR) {
    }
    WriteOutcome outcome = WriteOutcome::Written();
    if (written < 0)
        outcome = FailureAfterSending(errno, before);
    else if (static_cast<std::size_t>(written) != bytes.size())
        outcome = WriteOutcome::Failed(WriteFault::DiskFull);
    else if (::fdatasync(file.Get()) != 0)
        outcome = FailureAfterSending(errno, before);
    if (!outcome.Succeeded() && written > 0) {
        // What went in is taken out again; should that fail too, the write's own fault is
        // still the one to tell.
        [[maybe_unused]] const int cut = ::ftruncate(file.Get(), static_cast<off_t>(before));
    }
    return outcome;
}

// After the write: the file must have grown by exactly the bytes. Grown by more, the length
// before was out of date (a share's cache) or another writer that kept to no lock wrote
// meanwhile: the text is in if it stands whole among what came, read through a descriptor of
// its own (the file is open for writing only), and torn if not.
WriteOutcome CheckLanded(const Descriptor& folder, const char* name, const Descriptor& file, const std::string& bytes,
                         std::uint64_t before)
{
    std::uint64_t after = 0;
    if (WriteOutcome measured = RealLength(file, after); !measured.Succeeded())
        return FailureAfterSending(measured.SystemError(), before);
    if (after == before + bytes.size())
        return WriteOutcome::Written();
    const Descriptor reading(::openat(folder.Get(), name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    // Beyond kMostSearched, what came is not searched: the text counts as torn.
    if (reading.IsOpen() && after > before + bytes.size() && after - before <= kMostSearched &&
        ReadSpan(reading, before, static_cast<std::size_t>(after - before)).find(bytes) != std::string::npos)
        return WriteOutcome::Written();
    return WriteOutcome::Failed(WriteFault::Interleaved);
}

}  // namespace

WriteOutcome AppendWindowsText(const TextFilePlace& place, std::string_view utf8)
{
    Descriptor folder;
    Descriptor file;
    if (WriteOutcome opened = OpenForAppending(place, folder, file); !opened.Succeeded())
        return opened;
    if (WriteOutcome locked = LockWithoutWaiting(file); !locked.Succeeded())
        return locked;
    ShareLock shareLock;
    if (WriteOutcome taken = shareLock.Take(folder.Get(), place.inside.filename().string()); !taken.Succeeded())
        return taken;
    // The length under both locks: where this text begins, and where a failed write is cut back to.
    std::uint64_t before = 0;
    if (WriteOutcome measured = RealLength(file, before); !measured.Succeeded())
        return measured;
    const std::string bytes = EncodeWindowsText(utf8);
    if (WriteOutcome written = WriteAtEnd(file, bytes, before); !written.Succeeded())
        return written;
    if (WriteOutcome landed = CheckLanded(folder, place.inside.filename().c_str(), file, bytes, before); !landed.Succeeded())
        return landed;
    // A share reports here what it could not store.
    if (!file.Close())
        return FailureAfterSending(errno, before);
    return WriteOutcome::Written();
}

WriteOutcome FindAppended(const TextFilePlace& place, std::string_view utf8, std::uint64_t at, bool& found)
{
    found = false;
    // A journal that is not there holds nothing, and looking makes no folder.
    struct stat status {};
    if (::lstat(place.File().c_str(), &status) != 0)
        return errno == ENOENT ? WriteOutcome::Written() : LastFailure();
    Descriptor file;
    if (WriteOutcome opened = OpenForReading(place, file); !opened.Succeeded())
        return opened;
    // From where it was to land to the end: a share's cache may have put that place too early.
    std::uint64_t length = 0;
    if (WriteOutcome measured = RealLength(file, length); !measured.Succeeded())
        return measured;
    const std::string bytes = EncodeWindowsText(utf8);
    found = length >= at + bytes.size() &&
            ReadSpan(file, at, static_cast<std::size_t>(std::min<std::uint64_t>(length - at, kMostSearched))).find(bytes) !=
                std::string::npos;
    return WriteOutcome::Written();
}

}  // namespace shell
