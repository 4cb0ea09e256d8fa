#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// The five laboratory works whose results reach the journals' folder.
enum class Lab : std::uint8_t { Kessor, Varnok, Pellim, Dravin, Mirtel };

inline constexpr Lab kLabs[] = {Lab::Kessor, Lab::Varnok, Lab::Pellim, Lab::Dravin, Lab::Mirtel};

// The lab's program name, which is also its folder under the journals' folder.
std::string_view LabName(Lab lab);

// True when the two names differ in letter case at most (ASCII letters).
bool SameLetters(std::string_view a, std::string_view b);

// The lab whose folder has this name (letter case aside).
std::optional<Lab> LabOfFolder(std::string_view name);

// Local date and time of a save, as the journal's date line gives it.
struct DateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;

    // Comparable as a number: yyyymmddhhmmss.
    std::int64_t Key() const;
    // "2002-03-05 09:07:00".
    std::string Text() const;
    auto operator<=>(const DateTime&) const = default;
};

// What a check found in one value.
enum class Mark : std::uint8_t {
    None,
    NotANumber,  // a number was expected
    Disagrees,   // the value disagrees with what the record's other values give
};

// One value of a record, as the lab's table showed it.
struct Cell {
    std::string text;               // as written, blanks around it removed
    std::optional<double> number;   // when the text is a number (a point or a comma)
    Mark mark = Mark::None;
    std::string reason;             // why it is marked, in Russian; empty when it is not
    std::string outsideExpected;    // a result outside what the apparatus gives: the range, in Russian
};

// One record: one row of the lab's table, with its line in the file.
struct Record {
    int line = 0;
    std::vector<Cell> cells;  // in the order of the lab's columns
};

// One save of a lab (for Pellim, one series of its log): who, when and the records' lines.
// The records are kept as their text and read into cells when they are shown, which keeps
// a school year of journals small in memory.
struct Block {
    Lab lab = Lab::Dravin;
    int line = 0;                    // the line that opens it (1-based)
    std::string surname;
    std::string group;
    std::optional<DateTime> when;    // missing when the date line is
    std::string recordText;          // the records' cell texts (see AppendRecordFields), UTF-8
    int marks = 0;                   // marked values, after the checks
    int outsideExpected = 0;         // results outside what the apparatus gives (not marks)
    int unreadLines = 0;             // lines within the block that could not be read (a torn record)
    std::optional<double> result;    // the lab's result for the charts (see ResultName)

    int Runs() const { return m_runs; }
    // The line of record i (0-based) in the file.
    int RecordLine(int i) const { return m_laterLines.empty() ? m_firstRecordLine + i : m_laterLines[static_cast<std::size_t>(i)]; }
    // Counts one more record, on this line.
    void AddRecordLine(int line);
    void Compact() { m_laterLines.shrink_to_fit(); }

private:
    // Records nearly always follow each other line by line: their lines are kept one by one
    // only when some do not.
    int m_firstRecordLine = 0;
    int m_runs = 0;
    std::vector<int> m_laterLines;
};

// A line that could not be read as part of a journal, kept so that nothing is dropped
// silently. Line 0 stands for the whole file (it could not be opened or is no file).
struct UnreadLine {
    int line = 0;
    std::uint64_t offset = 0;   // of its first byte in the file
    std::uint64_t length = 0;   // bytes, with its line end
    std::string text;           // shown text, UTF-8, shortened
    std::string reason;         // in Russian
};

}  // namespace records
