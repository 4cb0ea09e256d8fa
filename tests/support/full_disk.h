#pragma once

#include <csignal>
#include <cstdint>
#include <sys/resource.h>

namespace testing_support {

// While it lives, no file of the process may grow beyond `bytes`: a write past that is cut
// short or refused, as on a small file system that has just filled up.
class DiskFullBeyond {
public:
    explicit DiskFullBeyond(std::uintmax_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit tight = m_old;
        tight.rlim_cur = static_cast<rlim_t>(bytes);
        m_set = setrlimit(RLIMIT_FSIZE, &tight) == 0;
    }
    ~DiskFullBeyond()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    DiskFullBeyond(const DiskFullBeyond&) = delete;
    DiskFullBeyond& operator=(const DiskFullBeyond&) = delete;

    // The limit is in force.
    bool Set() const { return m_set; }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
    bool m_set = false;
};

}  // namespace testing_support
