#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace records {

// A table as CSV for a spreadsheet set up for Russian: UTF-8 with a byte-order mark, fields
// parted by semicolons, quoted where they hold one, a quote or a line break (quotes doubled),
// CR LF line ends. A field that begins with =, +, -, @, a tab or a CR is written after a ',
// so that no spreadsheet takes a name or a comment for a formula.
std::string RussianCsv(const std::vector<std::vector<std::string>>& table);

// Writes the table so to the file; returns why it could not (Russian).
std::optional<std::string> WriteRussianCsv(const std::filesystem::path& file, const std::vector<std::vector<std::string>>& table);

}  // namespace records
