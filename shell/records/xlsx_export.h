#pragma once

#include "export_rows.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace records {

// An unread line with the journal it belongs to.
struct UnreadInFile {
    std::filesystem::path file;
    UnreadLine line;
};

// Writes the blocks' records to an .xlsx workbook: one sheet per lab, one row per record,
// numbers as numbers, marked values coloured with their reason as a comment, and a sheet
// of the lines that could not be read. Returns the message when it cannot be written.
std::optional<std::string> WriteXlsx(const std::filesystem::path& file, std::span<const ChosenBlock> blocks,
                                     std::span<const UnreadInFile> unread);

}  // namespace records
