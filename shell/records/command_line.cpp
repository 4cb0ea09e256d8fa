#include "command_line.h"

#include "check_report.h"
#include "csv_export.h"
#include "window_text.h"
#include "xlsx_export.h"
#include "shell/core/environment.h"
#include "shell/core/suite.h"

#include <ostream>
#include <string>
#include <vector>

namespace records {

namespace {

bool HasSuffix(const std::filesystem::path& file, std::string_view suffix)
{
    return SameLetters(file.extension().string(), suffix);
}

// The folder searched for journals, not yet read, or nothing (with the message given) when
// it is not a folder.
std::optional<JournalFolder> FindJournals(const std::filesystem::path& root, std::ostream& err, const shell::Translate& translation)
{
    std::error_code error;
    const auto status = std::filesystem::status(root, error);
    if (!std::filesystem::exists(status)) {
        err << kJournalProgram << ": " << Said(translation, QT_TRANSLATE_NOOP("Journal", "папки %1 нет"), {root.string()})
            << "\n";
        return std::nullopt;
    }
    if (!std::filesystem::is_directory(status)) {
        err << kJournalProgram << ": "
            << Said(translation, QT_TRANSLATE_NOOP("Journal", "%1 — не папка; нужна папка журналов"), {root.string()}) << "\n";
        return std::nullopt;
    }
    JournalFolder folder(root);
    folder.Search();
    return folder;
}

int Check(const std::filesystem::path& root, std::ostream& out, std::ostream& err, const shell::Translate& translation)
{
    auto folder = FindJournals(root, err, translation);
    if (!folder)
        return kFailure;
    const CheckCounts counts = PrintCheckReport(*folder, out, translation);
    if (folder->Files().empty()) {
        err << kJournalProgram << ": "
            << Said(translation, QT_TRANSLATE_NOOP("Journal", "в папке %1 нет журналов (<работа>/results.txt, Pellim.log)"),
                    {root.string()})
            << "\n";
        return kFindings;
    }
    return counts.marked > 0 || counts.unread > 0 ? kFindings : kAllRead;
}

int Export(const std::filesystem::path& file, CsvForm form, const std::filesystem::path& root, std::ostream& out,
           std::ostream& err, const shell::Translate& translation)
{
    const bool csv = HasSuffix(file, ".csv");
    if (!csv && !HasSuffix(file, ".xlsx")) {
        err << kJournalProgram << ": "
            << Said(translation, QT_TRANSLATE_NOOP("Journal", "файл выгрузки должен оканчиваться на .xlsx или .csv: %1"),
                    {file.string()})
            << "\n";
        return kFailure;
    }
    if (!csv && form == CsvForm::Rfc4180) {
        err << kJournalProgram << ": "
            << Said(translation, QT_TRANSLATE_NOOP("Journal", "--rfc4180 — форма CSV, а не книги .xlsx: %1"), {file.string()})
            << "\n";
        return kFailure;
    }
    auto folder = FindJournals(root, err, translation);
    if (!folder)
        return kFailure;
    const std::unique_ptr<BlockExport> exported = csv ? OpenCsv(file, form, translation) : OpenXlsx(file, translation);
    std::size_t blocks = 0;
    for (const FolderProblem& problem : folder->Problems())
        exported->AddUnread({problem.folder, {.text = problem.folder.string(), .reason = problem.reason}});
    // One journal at a time, in order: each sheet is written row by row.
    for (const auto& journal : folder->Files()) {
        journal->ReadThrough([&](const Block& block, const CheckedBlock& checked) {
            exported->Add(journal->Path(), block, checked);
            ++blocks;
        });
        for (UnreadLine& line : UnreadOfFile(*journal))
            exported->AddUnread({journal->Path(), std::move(line)});
        journal->Forget();
    }
    const ExportOutcome outcome = exported->Finish();
    if (outcome.failure)
        err << kJournalProgram << ": ";
    (outcome.failure ? err : out) << outcome.Message(blocks, file, translation) << "\n";
    return outcome.failure ? kFailure : kAllRead;
}

}  // namespace

CommandLineOutcome RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                  const shell::Translate& translation)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto folderAt = [&](std::size_t i) { return i < args.size() ? std::filesystem::path(args[i]) : shell::FizikaDir(); };
    if (args.empty())
        return {std::nullopt, shell::FizikaDir()};
    const std::string_view first = args[0];
    if (first == "--help" || first == "-h" || first == "--version" || first == "-v") {
        out << *shell::CommandLineAnswer(kJournalProgram, 2, argv, translation);
        return {kAllRead, {}};
    }
    if (first == "--check" && args.size() <= 2)
        return {Check(folderAt(1), out, err, translation), {}};
    const bool rfc4180 = first == "--export" && args.size() >= 2 && args[1] == "--rfc4180";
    const std::size_t fileAt = rfc4180 ? 2 : 1;
    if (first == "--export" && args.size() > fileAt && args.size() <= fileAt + 2)
        return {Export(std::filesystem::path(args[fileAt]), rfc4180 ? CsvForm::Rfc4180 : CsvForm::Russian, folderAt(fileAt + 1),
                       out, err, translation),
                {}};
    if (first.starts_with("-") || args.size() > 1) {
        err << kJournalProgram << ": "
            << Said(translation, QT_TRANSLATE_NOOP("Journal", "непонятная команда; см. %1 --help"), {kJournalProgram}) << "\n";
        return {kFailure, {}};
    }
    return {std::nullopt, std::filesystem::path(first)};
}

}  // namespace records
