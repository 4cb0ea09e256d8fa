#pragma once

#include "journal_model.h"

#include <cstdint>
#include <set>
#include <string_view>
#include <vector>

namespace records {

// The two shapes of journal: the labs' results.txt (blocks opened by an empty line, the
// header "<surname>, группа <group>" and the date) and Pellim's log (series between
// "Опыт начат" and "Опыт окончен").
enum class JournalKind : std::uint8_t { Results, PellimLog };

// Reads a journal line by line, as its lines arrive: each line becomes part of a block or
// an unread line with its reason, so that every byte is accounted for.
class JournalReader {
public:
    JournalReader(Lab lab, JournalKind kind) : m_lab(lab), m_kind(kind) {}

    // One complete line: its bytes without the line feed (a CR before it is dropped here),
    // where it begins and how many bytes it takes with its line end.
    void Line(std::string_view bytes, std::uint64_t offset, std::uint64_t length);

    // Checks the blocks that gained records since the last call.
    void CheckChangedBlocks();

    const std::vector<Block>& Blocks() const { return m_blocks; }
    const std::vector<UnreadLine>& Unread() const { return m_unread; }
    // Bytes of the lines read into blocks (unread lines hold the rest).
    std::uint64_t BytesRead() const { return m_bytesRead; }
    int Lines() const { return m_lines; }

private:
    enum class Expect : std::uint8_t { Block, Date, Records };

    void ResultsLine(std::string_view text, std::string_view& unreadReason);
    void PellimLine(std::string_view text, std::string_view& unreadReason);
    bool AddRecord(std::string_view text);
    void OpenBlock();

    Lab m_lab;
    JournalKind m_kind;
    Expect m_expect = Expect::Block;
    bool m_blockOpen = false;
    int m_lines = 0;
    std::uint64_t m_bytesRead = 0;
    std::vector<Block> m_blocks;
    std::vector<UnreadLine> m_unread;
    std::set<std::size_t> m_unchecked;
};

// The date of a journal line: "2002/3/5  9:7:0" (blanks between date and time).
std::optional<DateTime> ParseJournalDate(std::string_view text);

}  // namespace records
