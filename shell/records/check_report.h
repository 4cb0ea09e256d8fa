#pragma once

#include "export_rows.h"
#include "journal_folder.h"
#include "shell/core/translation.h"

#include <cstdint>
#include <iosfwd>
#include <vector>

namespace records {

// Every line of the folder's journals that could not be read and is kept: unread lines, a
// last line without its line end, journals that could not be opened and folders that could
// not be searched (line 0).
std::vector<UnreadInFile> AllUnread(const JournalFolder& folder);

// Every line that could not be read, counted, kept or not.
std::uint64_t UnreadCount(const JournalFolder& folder);

// The unread lines of one journal that are kept, its own problem and a held last line among them.
std::vector<UnreadLine> UnreadOfFile(const JournalFile& file);

// What --check found.
struct CheckCounts {
    std::uint64_t blocks = 0;
    std::uint64_t marked = 0;
    std::uint64_t outsideExpected = 0;  // results outside their range: no fault of the arithmetic
    std::uint64_t unread = 0;
};

// Reads every journal of the searched folder once and prints what --check prints: each
// marked value and each result outside what the apparatus gives with its file and line,
// each journal's unread lines after its blocks (the first ones, and how many more), then
// the notes and a summary. The journals are read side by side on a few threads and printed
// in the folder's order; a journal's report is held only until its turn comes, and what was
// read of it is forgotten once its report is made. Said in the language `translation` gives;
// file names, the journals' own texts and numbers as they are.
CheckCounts PrintCheckReport(JournalFolder& folder, std::ostream& out,
                             const shell::Translate& translation = shell::Untranslated);

}  // namespace records
