#pragma once

#include "journal_file.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace records {

// A folder that could not be looked into while the journals were sought.
struct FolderProblem {
    std::filesystem::path folder;
    std::string reason;  // in Russian
};

// The folder a journal comes from below the journals' folder, the machine's or student's
// (the lab's own folder left out): "pc-3/fizika" for <root>/pc-3/fizika/Dravin/results.txt,
// empty for the root's own journals.
std::filesystem::path MachineFolder(const std::filesystem::path& root, const JournalFile& journal);

// A refresh's change to one journal, by its index in Files().
struct FileChange {
    std::size_t file = 0;
    JournalChange change;
};

// Every journal beneath a folder: each <Lab>/results.txt of the five labs and each
// Pellim.log, at any depth (a share may hold a fizika folder per machine or per student).
// Folder links are followed, each folder once, so a link loop ends the search there.
class JournalFolder {
public:
    explicit JournalFolder(std::filesystem::path root);

    // Looks for journals not yet known; returns how many were found. Their content is read
    // by the next Refresh.
    std::size_t Search();
    // Reads what each known journal gained; returns the journals that changed.
    std::vector<FileChange> Refresh();
    // The same for the one journal at this path, as when a watcher names it.
    std::vector<FileChange> Refresh(const std::filesystem::path& file);

    const std::filesystem::path& Root() const { return m_root; }
    const std::vector<std::unique_ptr<JournalFile>>& Files() const { return m_files; }
    const std::vector<FolderProblem>& Problems() const { return m_problems; }
    // The folders holding the journals found, and the root: those a watcher should watch.
    std::vector<std::filesystem::path> Folders() const;

private:
    std::filesystem::path m_root;
    std::vector<std::unique_ptr<JournalFile>> m_files;
    std::vector<FolderProblem> m_problems;
};

}  // namespace records
