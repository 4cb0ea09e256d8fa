#pragma once

#include "journal_folder.h"
#include "xlsx_export.h"

#include <string>
#include <vector>

namespace records {

// Every line of the folder's journals that could not be read: unread lines, a last line
// without its line end, journals that could not be opened and folders that could not be
// searched (line 0).
std::vector<UnreadInFile> AllUnread(const JournalFolder& folder);

// What --check prints: each marked value, each result outside what the apparatus gives and
// each unread line with its file and line, then a summary.
struct CheckReport {
    std::string text;
    int marked = 0;
    int outsideExpected = 0;  // results outside their range: no fault of the arithmetic
    int unread = 0;
};

CheckReport MakeCheckReport(const JournalFolder& folder);

}  // namespace records
