#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace records {

// The turn one teachers' program takes to read and write the teacher's file, as the journals'
// writers take theirs: flock on "<file>.lock", which orders the programs of one computer, then
// "<file>.owner", made by an exclusive create and holding host, process and time, which every
// computer of a share sees. An owner file older than the stale age is taken for that of a
// program that died with its turn, and removed. The turn ends with the object.
class GradebookLock {
public:
    static constexpr std::chrono::seconds kStaleAge{60};

    // Waits up to `patience` for the turn; Held() tells whether it came, Problem() why not.
    GradebookLock(const std::filesystem::path& file, std::chrono::milliseconds patience);
    ~GradebookLock();
    GradebookLock(const GradebookLock&) = delete;
    GradebookLock& operator=(const GradebookLock&) = delete;

    bool Held() const { return m_owner.has_value(); }
    const std::string& Problem() const { return m_problem; }

private:
    int m_fd = -1;
    std::optional<std::filesystem::path> m_owner;
    std::string m_problem;
};

// The system's error number as one Russian phrase: "нет прав на запись", "на диске нет места".
std::string SystemReason(int error);

}  // namespace records
