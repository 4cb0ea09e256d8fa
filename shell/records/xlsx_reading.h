#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace records {

// The first sheet of an .xlsx workbook as rows of cell texts, or why it cannot be read
// (Russian). A workbook is a zip of XML files; the cells are taken as their texts (shared or
// inline strings, numbers as written), a missing cell as an empty text, in their columns, and
// row i of the result is the sheet's row i + 1 (a gap of more than 10 000 empty rows closes up).
struct SheetReading {
    std::optional<std::vector<std::vector<std::string>>> rows;
    std::string problem;
};
SheetReading ReadFirstSheet(std::string_view xlsx);

// One file of a zip archive, stored or deflated; none when it is not there or cannot be read.
std::optional<std::string> ZipEntry(std::string_view zip, std::string_view name);

}  // namespace records
