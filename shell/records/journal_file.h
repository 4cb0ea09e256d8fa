#pragma once

#include "journal_reader.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <functional>
#include <sys/stat.h>
#include <sys/types.h>

namespace records {

// What a refresh of a journal changed.
struct JournalChange {
    bool changed = false;          // anything at all: blocks, unread lines or the file's state
    bool reread = false;           // the file was replaced or cut: every block may differ
    std::size_t firstBlock = 0;    // otherwise the blocks from this one on are new or grew
};

// One journal file, read as it grows: each refresh reads only the bytes appended since the
// last one. A last line without its line end is held until the end arrives. Only a regular
// file is read, never more than it held when the refresh began, so a FIFO, a device or a
// file that keeps growing cannot make a refresh wait or run on.
class JournalFile {
public:
    JournalFile(std::filesystem::path path, Lab lab, JournalKind kind);

    // Reads what was appended since the last refresh; reads the whole file again when it was
    // replaced, cut or changed before the end.
    JournalChange Refresh();
    // Reads the file once to its end as it stands, handing each block to `take` as soon as
    // it is complete and forgetting it: memory stays that of one block and the unread lines
    // kept, whatever the file's size.
    void ReadThrough(const BlockTaker& take);
    // Forgets what was read (the unread lines kept, a held line, the file's problem), as
    // after a read through that has been reported; the next read starts at the beginning.
    void Forget();

    const std::filesystem::path& Path() const { return m_path; }
    Lab GetLab() const { return m_lab; }
    JournalKind Kind() const { return m_kind; }
    const JournalReader& Reader() const { return *m_reader; }
    const std::vector<Block>& Blocks() const { return m_reader->Blocks(); }

    // The unread lines, the file's own problem first (line 0) when it could not be read.
    std::vector<UnreadLine> Unread() const;
    // The last line so far when its line end has not arrived, as an unread line; none when
    // the file ends with a line end.
    std::optional<UnreadLine> HeldLine() const;
    // Every unread line, kept or not: the file's own problem and a held last line among them.
    std::uint64_t UnreadCount() const { return (m_problem ? 1 : 0) + m_reader->UnreadCount() + (HeldBytes() > 0 ? 1 : 0); }
    // Bytes taken from the file so far, held bytes included.
    std::uint64_t Offset() const { return m_offset; }
    std::uint64_t HeldBytes() const { return m_held.size() + m_heldBeyond; }

private:
    void Restart();
    JournalChange Read(const BlockTaker* take);
    void Feed(std::string_view chunk);
    void EndLine(std::string_view rest, std::uint64_t lineStart, std::uint64_t length);
    bool SameFileAsBefore(int descriptor, const struct ::stat& status) const;

    std::filesystem::path m_path;
    Lab m_lab;
    JournalKind m_kind;
    std::unique_ptr<JournalReader> m_reader;
    std::uint64_t m_offset = 0;
    std::string m_held;        // the bytes of the last line whose line end has not come (its first ones when it is overlong)
    std::uint64_t m_heldBeyond = 0;  // the bytes of that line beyond those held
    std::string m_lastBytes;   // the bytes just before m_offset, to see a file rewritten
    dev_t m_device = 0;
    ino_t m_inode = 0;
    std::int64_t m_modified = 0;  // ns since the epoch, when last read
    std::optional<UnreadLine> m_problem;
};

}  // namespace records
