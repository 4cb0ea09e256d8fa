#pragma once

#include "shell/core/append_queue.h"
#include "shell/core/services.h"

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace pellim {

// The experiment log "Pellim.log": when a series began, one line per run, and when the
// series was closed. Each line is appended whole at once (Windows-1251, CR LF), so a crash
// loses nothing the table shows and two copies of the program never mix their lines; a log
// another program holds is waited for a little, with the lab going on. Every line that
// cannot be written is told to the student, with why, and the lab goes on; the next line
// that can be written goes in whole.
class CExperimentLog {
public:
    static constexpr const char* kFileName = "Pellim.log";

    // The log in `folder`; nothing is written yet.
    CExperimentLog(const std::filesystem::path& folder, shell::Services& services);
    virtual ~CExperimentLog() = default;

    // A separator and the line "Опыт начат" with the date and time.
    void WriteStart();
    // One run: number, m, M, t and g as the table shows them.
    void WriteRow(const std::string& number, const std::string& addedMass, const std::string& loadMass,
                  const std::string& time, const std::string& g);
    // The line "Опыт окончен" with the date and time, and a separator.
    void WriteEnd();

    const std::filesystem::path& Path() const { return m_path; }
    // Rows of this series that are not in the log: still waiting for it, or lost. The table
    // then holds the only copy of them until the series is closed with WriteEnd.
    bool RowsMissing() const { return !m_missingRows.empty(); }

private:
    // "year/month/day hour:minute:second" of now, without zero padding.
    std::string Now() const;
    // Appends lines; `what` names them for the student should they fail ("опыт 2"), and
    // `written` hears when they are in.
    void Write(std::string lines, std::string what, std::function<void()> written = {});
    // Tells the student that the lines `what` are not in the log, and why. The log's next
    // line waits until the message is closed.
    void TellMissing(const std::string& what, const shell::WriteOutcome& failure);

    std::filesystem::path m_folder;
    std::filesystem::path m_path;
    shell::Services& m_services;
    shell::AppendQueue m_queue;
    int m_nRowsHanded = 0;        // rows handed to the log since the program started
    std::set<int> m_missingRows;  // those of this series not in the log, by that count
};

}  // namespace pellim
