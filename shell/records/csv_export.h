#pragma once

#include "export_rows.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace records {

// The records of the blocks as one CSV table (UTF-8, RFC 4180: commas, CR LF, quotes
// doubled): one row per record, the lab in the first column, each lab's columns side by
// side, the values as the journal holds them.
std::string CsvText(std::span<const ChosenBlock> blocks);

// Writes the table to the file; returns the message when it cannot be written.
std::optional<std::string> WriteCsv(const std::filesystem::path& file, std::span<const ChosenBlock> blocks);

}  // namespace records
