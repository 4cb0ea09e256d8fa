#pragma once

#include "export_rows.h"

#include <filesystem>
#include <memory>
#include <span>

namespace records {

// The blocks' records as an .xlsx workbook, written row by row in the library's
// constant-memory mode: one sheet per lab, one row per record, numbers as numbers, marked
// values coloured with their reason as a comment, and a sheet of the lines that could not be
// read. A text longer than a cell holds (32,767 characters) is cut with "…[обрезано]" and
// counted. The book's texts are Russian in every language. Every failure is told with its cause,
// in Russian or the language `translation` gives; the library prints nothing.
std::unique_ptr<BlockExport> OpenXlsx(const std::filesystem::path& file, const shell::Translate& translation = shell::Untranslated);

ExportOutcome WriteXlsx(const std::filesystem::path& file, std::span<const ChosenBlock> blocks,
                        std::span<const UnreadInFile> unread, const shell::Translate& translation = shell::Untranslated);

}  // namespace records
