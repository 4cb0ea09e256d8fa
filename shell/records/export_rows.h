#pragma once

#include "journal_file.h"
#include "record_checks.h"

#include <span>
#include <string>
#include <vector>

namespace records {

// A block chosen for export, with the journal it comes from.
struct ChosenBlock {
    const JournalFile* file = nullptr;
    const Block* block = nullptr;
};

// The columns every exported row begins with, before the lab's own.
inline constexpr std::string_view kLeadingTitles[] = {"Группа", "Фамилия", "Дата"};
// And those it ends with.
inline constexpr std::string_view kTrailingTitles[] = {"Файл", "Строка", "Отметки", "Вне ожидаемого"};

// The marks of a record as one text: "T10: t1/n1 = 1.937, записано 1.84; …".
std::string MarksText(Lab lab, const Record& record);

// The results of a record outside their range as one text: "γ: вне ожидаемого: 1.31 … 1.49".
std::string OutsideExpectedText(Lab lab, const Record& record);

// Every block of every journal, in the folder's order.
std::vector<ChosenBlock> AllBlocks(const std::vector<std::unique_ptr<JournalFile>>& files);

}  // namespace records
