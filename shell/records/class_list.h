#pragma once

#include "shell/core/translation.h"

#include <string>
#include <string_view>
#include <vector>

namespace records {

// A student as a teacher's class list names them.
struct ListedStudent {
    std::string surname;
    std::string name;
    std::string group;
    friend bool operator==(const ListedStudent&, const ListedStudent&) = default;
};

// A class list read from a table, with what of it could not be taken, line by line (in Russian
// or the language the reading is given).
struct ClassListReading {
    std::vector<ListedStudent> students;
    std::vector<std::string> problems;
};

// Reads a class list from a CSV file's bytes: UTF-8 (with or without a byte-order mark) or
// Windows-1251, fields parted by commas (RFC 4180, quotes doubled) or by the semicolons of a
// spreadsheet set up for Russian, or tabs. The columns are surname, name and group, in that
// order or as a first line headed "Фамилия", "Имя" and "Группа" places them. Empty lines are
// passed over; a line without a surname is reported and left out.
ClassListReading ReadClassListCsv(std::string_view bytes, const shell::Translate& translation = shell::Untranslated);

// Reads a class list from the first sheet of an .xlsx workbook, its columns as in a CSV file;
// a file that is no workbook gives one problem saying so.
ClassListReading ReadClassListXlsx(std::string_view bytes, const shell::Translate& translation = shell::Untranslated);

// A list typed in, one student a line, "Фамилия Имя" (the name may be several words or none),
// all of the group given. Empty lines are passed over.
std::vector<ListedStudent> ReadTypedList(std::string_view utf8, const std::string& group);

}  // namespace records
