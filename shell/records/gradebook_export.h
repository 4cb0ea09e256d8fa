#pragma once

#include "csv_export.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace records {

// Writes a table of texts (the gradebook's) as CSV in the form, as the blocks' CSV is written;
// returns why it could not (Russian).
std::optional<std::string> WriteTextTableCsv(const std::filesystem::path& file, const std::vector<std::vector<std::string>>& table,
                                             CsvForm form = CsvForm::Russian);

}  // namespace records
