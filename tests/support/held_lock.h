#pragma once

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

// An exclusive lock on a file (made when missing), held by a child process from
// construction until Release, as another program saving at length holds it.
class LockHeldByAnotherProcess {
public:
    explicit LockHeldByAnotherProcess(const std::filesystem::path& file)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            const int fd = ::open(file.c_str(), O_RDWR | O_CREAT, 0644);
            const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
            if (locked && ::write(ready[1], "L", 1) == 1) {
                char end;
                // Waits until the parent closes its end.
                [[maybe_unused]] const ssize_t read = ::read(release[0], &end, 1);
            }
            ::_exit(locked ? 0 : 1);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char answer = 0;
        m_held = ::read(ready[0], &answer, 1) == 1;
        ::close(ready[0]);
    }
    ~LockHeldByAnotherProcess() { Release(); }
    LockHeldByAnotherProcess(const LockHeldByAnotherProcess&) = delete;
    LockHeldByAnotherProcess& operator=(const LockHeldByAnotherProcess&) = delete;

    // The child holds the lock now.
    bool Held() const { return m_held; }

    // Lets the lock go and waits until the child has ended.
    void Release()
    {
        if (m_release >= 0)
            ::close(m_release);
        m_release = -1;
        if (m_child > 0)
            ::waitpid(m_child, nullptr, 0);
        m_child = -1;
        m_held = false;
    }

private:
    pid_t m_child = -1;
    int m_release = -1;  // closing it lets the child go
    bool m_held = false;
};

}  // namespace testing_support
