#include "journal_folder.h"

#include "shell/core/translation.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <cctype>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace records {

namespace {

// Folders deeper than this below the root are not searched: no share nests journals so deep.
constexpr int kMaxDepth = 32;
// A refresh reads the journals on at most this many threads, each with at least this many
// journals to read (fewer are read on the caller's thread alone).
constexpr std::size_t kMostThreads = 4;
constexpr std::size_t kJournalsPerThread = 64;

// The kind of journal a file of this name in this folder is, if any.
std::optional<std::pair<Lab, JournalKind>> JournalAt(const std::filesystem::path& file)
{
    const std::string name = file.filename().string();
    if (SameLetters(name, "Pellim.log"))
        return std::pair{Lab::Pellim, JournalKind::PellimLog};
    if (!SameLetters(name, "results.txt"))
        return std::nullopt;
    if (const auto lab = LabOfFolder(file.parent_path().filename().string()))
        return std::pair{*lab, JournalKind::Results};
    return std::nullopt;
}

}  // namespace

std::filesystem::path MachineFolder(const std::filesystem::path& root, const JournalFile& journal)
{
    std::filesystem::path folder = journal.Path().parent_path();
    if (journal.Kind() == JournalKind::Results)
        folder = folder.parent_path();
    const std::filesystem::path below = folder.lexically_relative(root);
    return below == "." ? std::filesystem::path() : below;
}

JournalFolder::JournalFolder(std::filesystem::path root) : m_root(std::move(root)) {}

std::size_t JournalFolder::Search()
{
    std::set<std::filesystem::path> known;
    for (const auto& file : m_files)
        known.insert(file->Path());
    m_problems.clear();
    std::set<std::pair<dev_t, ino_t>> visited;
    std::vector<std::pair<std::filesystem::path, int>> pending{{m_root, 0}};
    std::size_t found = 0;
    while (!pending.empty()) {
        auto [folder, depth] = std::move(pending.back());
        pending.pop_back();
        struct stat status {};
        if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
            if (depth == 0)
                m_problems.push_back({folder, QT_TRANSLATE_NOOP("Journal", "папки нет")});
            continue;
        }
        if (!visited.insert({status.st_dev, status.st_ino}).second)
            continue;
        std::error_code error;
        std::filesystem::directory_iterator entries(folder, error);
        if (error) {
            m_problems.push_back({folder, std::string(QT_TRANSLATE_NOOP("Journal", "папка не открывается")) + ": " + error.message()});
            continue;
        }
        for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
            if (error) {
                m_problems.push_back({folder, std::string(QT_TRANSLATE_NOOP("Journal", "папка читается не до конца")) + ": " + error.message()});
                break;
            }
            const std::filesystem::path path = entries->path();
            if (const auto journal = JournalAt(path)) {
                if (known.insert(path).second) {
                    m_files.push_back(std::make_unique<JournalFile>(path, journal->first, journal->second));
                    ++found;
                }
                continue;
            }
            std::error_code ignored;
            if (depth < kMaxDepth && entries->is_directory(ignored))
                pending.emplace_back(path, depth + 1);
        }
    }
    return found;
}

std::vector<FileChange> JournalFolder::Refresh()
{
    // The journals are independent of each other: a few threads read them side by side.
    std::vector<JournalChange> results(m_files.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < m_files.size(); i = next++)
            results[i] = m_files[i]->Refresh();
    };
    const std::size_t threads = std::min<std::size_t>({kMostThreads, std::max(1u, std::thread::hardware_concurrency()),
                                                       m_files.size() / kJournalsPerThread});
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < threads; ++i)
        helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers)
        helper.join();
    std::vector<FileChange> changes;
    for (std::size_t i = 0; i < results.size(); ++i)
        if (results[i].changed)
            changes.push_back({i, results[i]});
    return changes;
}

std::vector<FileChange> JournalFolder::Refresh(const std::filesystem::path& file)
{
    for (std::size_t i = 0; i < m_files.size(); ++i) {
        if (m_files[i]->Path() != file)
            continue;
        const JournalChange change = m_files[i]->Refresh();
        if (change.changed)
            return {{i, change}};
        return {};
    }
    return {};
}

std::vector<std::filesystem::path> JournalFolder::Folders() const
{
    std::set<std::filesystem::path> folders{m_root};
    for (const auto& file : m_files)
        folders.insert(file->Path().parent_path());
    return {folders.begin(), folders.end()};
}

}  // namespace records
