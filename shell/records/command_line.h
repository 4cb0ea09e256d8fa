#pragma once

#include "shell/core/suite.h"

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string_view>

namespace records {

using shell::kJournalProgram;
using shell::kJournalTitle;

// Exit statuses of the work without a window.
enum ExitStatus : int {
    kAllRead = 0,      // every line read, nothing marked (or the export written)
    kFindings = 1,     // a value was marked or a line left unread, or the folder holds no journal
    kFailure = 2,      // the command line is wrong, the folder is missing, a file cannot be written
};

// What the command line asks for: the answer has been given (with its exit status), or the
// window is to open on a folder.
struct CommandLineOutcome {
    std::optional<int> exitStatus;
    std::filesystem::path folder;  // for the window
};

// Carries out --help, --version, --check [FOLDER] and --export [--rfc4180] FILE.xlsx|FILE.csv
// [FOLDER], printing to `out` and `err`; any other command line opens the window, on its one
// argument as the folder when given. A folder not given is $FIZIKA_DIR or ~/fizika. Both
// read each journal once, keeping no block longer than it takes to check or write it. The help,
// the messages and the export's line go through `translation`; --check's report is the same in
// every language, for the scripts that read it.
CommandLineOutcome RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
                                  const shell::Translate& translation = shell::Untranslated);

}  // namespace records
