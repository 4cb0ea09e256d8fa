#pragma once

#include "journal_folder.h"
#include "export_rows.h"

#include <cstdint>
#include <iosfwd>
#include <set>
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

// What --check prints, written as the journals are read: each marked value and each result
// outside what the apparatus gives with its file and line, each journal's unread lines
// after its blocks (the first ones, and how many more), then the notes and a summary.
class CheckReport {
public:
    explicit CheckReport(std::ostream& out) : m_out(out) {}

    void Block(const JournalFile& file, const records::Block& block);
    // After the journal's last block.
    void Read(const JournalFile& file);
    void FolderProblems(const JournalFolder& folder);
    void Finish(std::size_t journals);

    int Marked() const { return m_marked; }
    std::uint64_t UnreadLines() const { return m_unread; }

private:
    std::ostream& m_out;
    int m_marked = 0;
    int m_outsideExpected = 0;
    std::uint64_t m_unread = 0;
    std::uint64_t m_blocks = 0;
    std::set<Lab> m_labs;
};

}  // namespace records
