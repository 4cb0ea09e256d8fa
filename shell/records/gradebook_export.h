#pragma once

#include "csv_export.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace records {

// Writes a table of texts (the gradebook's) as CSV in the form, as the blocks' CSV is written;
// returns why it could not, in Russian or the language `translation` gives.
std::optional<std::string> WriteTextTableCsv(const std::filesystem::path& file, const std::vector<std::vector<std::string>>& table,
                                             CsvForm form = CsvForm::Russian,
                                             const shell::Translate& translation = shell::Untranslated);

}  // namespace records
