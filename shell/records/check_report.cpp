#include "check_report.h"

#include "lab_formats.h"
#include "record_checks.h"
#include "window_text.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <thread>

namespace records {

namespace {

// Journals read ahead of the one being printed, and the report text a journal holds
// before it waits for its turn to print it.
constexpr std::size_t kMostReadAhead = 32;
constexpr std::size_t kMostHeldText = 1 << 20;
constexpr std::size_t kMostThreads = 4;

constexpr const char* kSummary =
    QT_TRANSLATE_NOOP("Journal", "Журналов: %1, блоков: %2, отмечено значений: %3, вне ожидаемого: %4, непрочитанных строк: %5");

std::string Who(const Block& block, const shell::Translate& translation)
{
    std::string who = std::string(LabName(block.lab));
    if (!block.surname.empty() || !block.group.empty())
        who += ", " + (block.surname.empty() ? Said(translation, QT_TRANSLATE_NOOP("Journal", "без фамилии")) : block.surname) +
               ", " + Said(translation, QT_TRANSLATE_NOOP("Journal", "группа %1"), {block.group});
    if (block.when)
        who += ", " + block.when->Text();
    return who;
}

std::string UnreadText(const std::filesystem::path& file, const UnreadLine& line, const shell::Translate& translation)
{
    std::string text = file.string() + ":" + std::to_string(line.line) + ": " +
                       Said(translation, QT_TRANSLATE_NOOP("Journal", "не прочитано")) + ": " + SaidInParts(translation, line.reason);
    if (line.line > 0)
        text += ": «" + line.text + "»";
    return text + "\n";
}

// What one journal's reading gave: its report so far and its counts.
struct JournalReport {
    std::string text;
    CheckCounts counts;
    std::set<Lab> labs;
    bool done = false;
};

// What the report says, and in which language. The reader checks every block in Russian as it
// reads it; in another language a block with findings is checked again in it.
struct ReportLanguage {
    const shell::Translate& translation;
    bool russian;
};

void ReportBlock(const JournalFile& file, const Block& block, const CheckedBlock& checked, const ReportLanguage& language,
                 JournalReport& report)
{
    ++report.counts.blocks;
    report.labs.insert(block.lab);
    const bool findings = !checked.notes.empty() || std::any_of(checked.records.begin(), checked.records.end(), [](const Record& record) {
        return std::any_of(record.cells.begin(), record.cells.end(),
                           [](const Cell& cell) { return cell.mark != Mark::None || !cell.outsideExpected.empty(); });
    });
    if (!findings)
        return;
    std::optional<CheckedBlock> again;
    if (!language.russian)
        again = CheckBlock(block, language.translation);
    const CheckedBlock& said = again ? *again : checked;
    const auto columns = Columns(block.lab);
    const std::string where = file.Path().string() + ":";
    const std::string who = Who(block, language.translation);
    for (const std::string& note : said.notes)
        report.text += where + std::to_string(block.line) + ": " + who + ": " + note + "\n";
    for (const Record& record : said.records) {
        for (std::size_t i = 0; i < record.cells.size(); ++i) {
            const Cell& cell = record.cells[i];
            const std::string& finding = cell.mark != Mark::None ? cell.reason : cell.outsideExpected;
            if (finding.empty())
                continue;
            ++(cell.mark != Mark::None ? report.counts.marked : report.counts.outsideExpected);
            report.text += where + std::to_string(record.line) + ": " + who + ": N" + record.cells[0].text + " " +
                           SaidInParts(language.translation, columns[i].title) + " = «" + cell.text + "»: " + finding + "\n";
        }
    }
}

void ReportUnread(const JournalFile& file, const shell::Translate& translation, JournalReport& report)
{
    const std::vector<UnreadLine> kept = UnreadOfFile(file);
    for (const UnreadLine& line : kept)
        report.text += UnreadText(file.Path(), line, translation);
    report.counts.unread = file.UnreadCount();
    if (report.counts.unread > kept.size())
        report.text += file.Path().string() + ": " +
                       Said(translation, QT_TRANSLATE_NOOP("Journal", "и ещё не прочитано строк: %1"),
                            {std::to_string(report.counts.unread - kept.size())}) +
                       "\n";
}

}  // namespace

std::vector<UnreadLine> UnreadOfFile(const JournalFile& file)
{
    std::vector<UnreadLine> lines = file.Unread();
    if (auto held = file.HeldLine())
        lines.push_back(std::move(*held));
    return lines;
}

std::vector<UnreadInFile> AllUnread(const JournalFolder& folder)
{
    std::vector<UnreadInFile> unread;
    for (const FolderProblem& problem : folder.Problems())
        unread.push_back({problem.folder, {.text = problem.folder.string(), .reason = problem.reason}});
    for (const auto& file : folder.Files())
        for (UnreadLine& line : UnreadOfFile(*file))
            unread.push_back({file->Path(), std::move(line)});
    return unread;
}

std::uint64_t UnreadCount(const JournalFolder& folder)
{
    std::uint64_t count = folder.Problems().size();
    for (const auto& file : folder.Files())
        count += file->UnreadCount();
    return count;
}

CheckCounts PrintCheckReport(JournalFolder& folder, std::ostream& out, const shell::Translate& translation)
{
    // A translation that leaves the summary as it is written speaks Russian.
    const ReportLanguage language{translation, translation("Journal", kSummary) == kSummary};
    CheckCounts total;
    for (const FolderProblem& problem : folder.Problems()) {
        out << UnreadText(problem.folder, {.text = problem.folder.string(), .reason = problem.reason}, translation);
        ++total.unread;
    }
    const auto& files = folder.Files();
    std::vector<JournalReport> reports(files.size());
    std::mutex mutex;
    std::condition_variable turn;
    std::size_t printing = 0;  // the journal whose report is printed next
    std::atomic<std::size_t> next{0};

    // On a helper thread: reads journals in order of their index, never too far ahead of
    // the one printed; a report grown large is printed by its own thread once its turn has come.
    const auto read = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            {
                std::unique_lock lock(mutex);
                turn.wait(lock, [&] { return i < printing + kMostReadAhead; });
            }
            JournalReport& report = reports[i];
            files[i]->ReadThrough([&](const Block& block, const CheckedBlock& checked) {
                ReportBlock(*files[i], block, checked, language, report);
                if (report.text.size() < kMostHeldText)
                    return;
                std::unique_lock lock(mutex);
                turn.wait(lock, [&] { return printing == i; });
                lock.unlock();  // the printing thread waits for this journal to be done
                out << report.text;
                report.text.clear();
            });
            ReportUnread(*files[i], translation, report);
            files[i]->Forget();
            std::lock_guard lock(mutex);
            report.done = true;
            turn.notify_all();
        }
    };
    const std::size_t threads = std::min<std::size_t>({kMostThreads, std::max(1u, std::thread::hardware_concurrency()), files.size()});
    std::vector<std::thread> helpers;
    for (std::size_t i = 0; i < threads; ++i)
        helpers.emplace_back(read);
    std::set<Lab> labs;
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::unique_lock lock(mutex);
        turn.wait(lock, [&] { return reports[i].done; });
        lock.unlock();
        JournalReport report = std::move(reports[i]);
        out << report.text;
        total.blocks += report.counts.blocks;
        total.marked += report.counts.marked;
        total.outsideExpected += report.counts.outsideExpected;
        total.unread += report.counts.unread;
        labs.insert(report.labs.begin(), report.labs.end());
        lock.lock();
        printing = i + 1;
        turn.notify_all();
    }
    for (std::thread& helper : helpers)
        helper.join();

    for (const Lab lab : labs)
        if (const std::string_view note = UncheckedNote(lab); !note.empty())
            out << LabName(lab) << ": " << Said(translation, note.data()) << "\n";
    out << Said(translation, kSummary,
                {std::to_string(files.size()), std::to_string(total.blocks), std::to_string(total.marked),
                 std::to_string(total.outsideExpected), std::to_string(total.unread)})
        << "\n";
    return total;
}

}  // namespace records
