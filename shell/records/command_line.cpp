#include "command_line.h"

#include "check_report.h"
#include "csv_export.h"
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

// The folder searched and read, or nothing (with the message given) when it is not there.
std::optional<JournalFolder> OpenFolder(const std::filesystem::path& root, std::ostream& err)
{
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        err << kJournalProgram << ": папки " << root.string() << " нет\n";
        return std::nullopt;
    }
    JournalFolder folder(root);
    folder.Search();
    folder.Refresh();
    return folder;
}

int Check(const std::filesystem::path& root, std::ostream& out, std::ostream& err)
{
    const auto folder = OpenFolder(root, err);
    if (!folder)
        return kFailure;
    const CheckReport report = MakeCheckReport(*folder);
    out << report.text;
    return report.marked + report.unread > 0 ? kFindings : kAllRead;
}

int Export(const std::filesystem::path& file, const std::filesystem::path& root, std::ostream& out, std::ostream& err)
{
    const bool csv = HasSuffix(file, ".csv");
    if (!csv && !HasSuffix(file, ".xlsx")) {
        err << kJournalProgram << ": файл выгрузки должен оканчиваться на .xlsx или .csv: " << file.string() << "\n";
        return kFailure;
    }
    const auto folder = OpenFolder(root, err);
    if (!folder)
        return kFailure;
    const std::vector<ChosenBlock> blocks = AllBlocks(folder->Files());
    const auto failure = csv ? WriteCsv(file, blocks) : WriteXlsx(file, blocks, AllUnread(*folder));
    if (failure) {
        err << kJournalProgram << ": " << *failure << "\n";
        return kFailure;
    }
    out << "Выгружено блоков: " << blocks.size() << " в " << file.string() << "\n";
    return kAllRead;
}

}  // namespace

CommandLineOutcome RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const auto folderAt = [&](std::size_t i) { return i < args.size() ? std::filesystem::path(args[i]) : shell::FizikaDir(); };
    if (args.empty())
        return {std::nullopt, shell::FizikaDir()};
    const std::string_view first = args[0];
    if (first == "--help" || first == "-h" || first == "--version" || first == "-v") {
        out << *shell::CommandLineAnswer(kJournalProgram, 2, argv);
        return {kAllRead, {}};
    }
    if (first == "--check" && args.size() <= 2)
        return {Check(folderAt(1), out, err), {}};
    if (first == "--export" && args.size() >= 2 && args.size() <= 3)
        return {Export(std::filesystem::path(args[1]), folderAt(2), out, err), {}};
    if (first.starts_with("-") || args.size() > 1) {
        err << kJournalProgram << ": непонятная команда; см. " << kJournalProgram << " --help\n";
        return {kFailure, {}};
    }
    return {std::nullopt, std::filesystem::path(first)};
}

}  // namespace records
