#pragma once

#include "journal_model.h"
#include "record_checks.h"

#include <cstdint>
#include <functional>
#include <set>
#include <string_view>
#include <vector>

namespace records {

// The two shapes of journal: the labs' results.txt (blocks opened by an empty line, the
// header "<surname>, группа <group>" and the date) and Pellim's log (series between
// "Опыт начат" and "Опыт окончен").
enum class JournalKind : std::uint8_t { Results, PellimLog };

// What takes each block of a journal read through, with its records checked.
using BlockTaker = std::function<void(const Block&, const CheckedBlock&)>;

// Reads a journal line by line, as its lines arrive: each line becomes part of a block or
// an unread line with its reason, so that every byte is accounted for. Of the unread lines
// the first kKeptUnread are kept and all are counted, so that a journal of junk costs no
// more memory than one of those.
class JournalReader {
public:
    static constexpr std::size_t kKeptUnread = 2000;

    JournalReader(Lab lab, JournalKind kind) : m_lab(lab), m_kind(kind) {}

    // One complete line: its bytes without the line feed (a CR before it is dropped here),
    // where it begins and how many bytes it takes with its line end.
    void Line(std::string_view bytes, std::uint64_t offset, std::uint64_t length);

    // One complete line of which only the first bytes are at hand (a line longer than any
    // journal holds): it is unread, its length counted.
    void OverlongLine(std::string_view firstBytes, std::uint64_t offset, std::uint64_t length);

    // Checks the blocks that gained records since the last call.
    void CheckChangedBlocks();

    // Hands each block that is complete to `take`, checked, and forgets it; with `all`, the
    // last one too (the journal has ended), else it stays, as more records may follow.
    void HandOverBlocks(bool all, const BlockTaker& take);

    const std::vector<Block>& Blocks() const { return m_blocks; }
    // The first kKeptUnread unread lines.
    const std::vector<UnreadLine>& Unread() const { return m_unread; }
    // Every unread line, kept or not.
    std::uint64_t UnreadCount() const { return m_unreadCount; }
    // Bytes of the lines read into blocks.
    std::uint64_t BytesRead() const { return m_bytesRead; }
    // Bytes of the unread lines, kept or not.
    std::uint64_t UnreadBytes() const { return m_unreadBytes; }
    int Lines() const { return m_lines; }

private:
    enum class Expect : std::uint8_t { Block, Date, Records };

    void ResultsLine(std::string_view text, std::string_view& unreadReason);
    void PellimLine(std::string_view text, std::string_view& unreadReason);
    bool AddRecord(std::string_view text);
    void OpenBlock();
    void KeepUnread(std::string_view bytes, std::uint64_t offset, std::uint64_t length, std::string_view reason);

    Lab m_lab;
    JournalKind m_kind;
    Expect m_expect = Expect::Block;
    bool m_blockOpen = false;
    int m_lines = 0;
    std::uint64_t m_bytesRead = 0;
    std::uint64_t m_unreadCount = 0;
    std::uint64_t m_unreadBytes = 0;
    std::vector<Block> m_blocks;
    std::vector<UnreadLine> m_unread;
    std::set<std::size_t> m_unchecked;
};

// The date of a journal line: "2002/3/5  9:7:0" (blanks between date and time).
std::optional<DateTime> ParseJournalDate(std::string_view text);

}  // namespace records
