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

// The record line of the lab read into cells (unchecked), or nothing when the line does
// not have the record's form. Line ends are already removed.
std::optional<Record> ParseRecord(Lab lab, std::string_view line, int lineNumber);

// True when the line begins as a results record does: "N<number> |".
bool LooksLikeRecord(std::string_view line);

}  // namespace records
