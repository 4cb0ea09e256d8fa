#pragma once

#include "shell/core/share_lock.h"
#include "shell/core/translation.h"

#include <chrono>
#include <filesystem>
#include <string>

namespace records {

// The turn one teachers' program takes to read and write the teacher's file, as the journals'
// writers take theirs: flock on the file's folder, which orders the programs of one computer
// (the file itself is replaced at each save, so it cannot carry the lock), then the share lock
// beside it (`<file>.lock`, shell::ShareLock), which every computer of a share sees. The turn
// ends with the object.
class GradebookLock {
public:
    // Waits up to `patience` for the turn; Held() tells whether it came, Problem() why not (in
    // Russian or the language `translation` gives).
    GradebookLock(const std::filesystem::path& file, std::chrono::milliseconds patience,
                  const shell::Translate& translation = shell::Untranslated);
    ~GradebookLock();
    GradebookLock(const GradebookLock&) = delete;
    GradebookLock& operator=(const GradebookLock&) = delete;

    bool Held() const { return m_held; }
    // Why the turn did not come, a phrase to follow "Не удалось записать ведомость …: ".
    const std::string& Problem() const { return m_problem; }
    // The folder, open while the turn is held.
    int Folder() const { return m_folder; }

private:
    int m_folder = -1;
    shell::ShareLock m_share;
    bool m_held = false;
    std::string m_problem;
};

}  // namespace records
