#include "text_file.h"

#include "cp1251.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {

namespace {

std::error_code LastError()
{
    return {errno, std::generic_category()};
}

// An open descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_fd; }
    // Closes now and tells whether the data reached the file.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

}  // namespace

std::error_code AppendWindowsText(const std::filesystem::path& file, std::string_view utf8)
{
    const std::string bytes = EncodeWindowsText(utf8);
    // Non-blocking, so that a FIFO or a device at the file's place cannot hang the program.
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (fd.Get() < 0)
        return LastError();
    struct stat status {};
    if (::fstat(fd.Get(), &status) != 0)
        return LastError();
    if (!S_ISREG(status.st_mode))
        return std::make_error_code(std::errc::invalid_argument);
    int locked;
    while ((locked = ::flock(fd.Get(), LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked != 0)
        return LastError();
    // The length under the lock: where this text begins, and where a failed write is cut back to.
    const off_t before = ::lseek(fd.Get(), 0, SEEK_END);
    if (before < 0)
        return LastError();
    ssize_t written;
    while ((written = ::write(fd.Get(), bytes.data(), bytes.size())) < 0 && errno == EINTR) {
    }
    std::error_code failure;
    if (written < 0)
        failure = LastError();
    else if (static_cast<std::size_t>(written) != bytes.size())
        failure = std::make_error_code(std::errc::no_space_on_device);
    else if (::fdatasync(fd.Get()) != 0)
        failure = LastError();
    if (failure) {
        if (written > 0 && ::ftruncate(fd.Get(), before) != 0)
            return LastError();
        return failure;
    }
    if (!fd.Close())
        return LastError();
    return {};
}

}  // namespace shell
