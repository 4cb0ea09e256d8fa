#pragma once

#include "journal_model.h"

#include <optional>
#include <span>
#include <string_view>

namespace records {

// A column of a lab's results table.
struct Column {
    std::string_view title;   // as the lab's table heads it
    bool typed = false;       // the student typed it; otherwise the program recorded it
    bool numeric = true;      // a number is expected
    bool derived = false;     // worked out here from the record, not in the file
};

// The columns of the lab's table, the row number first.
std::span<const Column> Columns(Lab lab);

// Separates the cells of a record as a block keeps them: no line of a journal holds it.
inline constexpr char kFieldSeparator = '\x1F';

// Appends the cell texts of the lab's record line to `stored`, joined by kFieldSeparator and
// ended by '\n'; returns false, appending nothing, when the line does not have the record's
// form. Line ends are already removed. Only the values are kept, not the keys around them.
bool AppendRecordFields(Lab lab, std::string_view line, std::string& stored);

// The record (unchecked) of one line of cell texts stored so, without its '\n'.
Record RecordOfFields(std::string_view stored, int lineNumber);

// True when the line begins as a results record does: "N<number> |".
bool LooksLikeRecord(std::string_view line);

}  // namespace records
