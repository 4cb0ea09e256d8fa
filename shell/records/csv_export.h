#pragma once

#include "export_rows.h"

#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <span>
#include <string>

namespace records {

// The two forms of the CSV table. For a spreadsheet set up for Russian: a byte-order mark,
// semicolons, decimal commas. Plain RFC 4180: UTF-8 without a mark, commas, decimal points.
// Both end rows with CR LF and double the quotes in a quoted field.
enum class CsvForm : std::uint8_t { Russian, Rfc4180 };

// The records of the blocks as one CSV table, row by row as the blocks come: one row per
// record, the lab in the first column, each lab's columns side by side, the values as the
// journal holds them (a number with the form's decimal sign). A field that is no plain
// number and begins with =, +, -, @, a tab or a CR starts with ' so that no spreadsheet
// takes it for a formula.
class CsvTable {
public:
    CsvTable(std::ostream& out, CsvForm form);

    void Add(const std::filesystem::path& journal, const Block& block, const CheckedBlock& checked);

private:
    void AppendRow(const std::vector<std::string>& fields, const std::vector<bool>& numbers);

    std::ostream& m_out;
    CsvForm m_form;
    std::map<Lab, std::size_t> m_firstColumn;
    std::size_t m_columns = 0;
    std::size_t m_trailing = 0;
};

// One row of a table in the form, with its line end; a field of `numbers` takes the form's
// decimal sign when it is a plain number, any field a quote when it needs one, and a ' first
// when a spreadsheet would take it for a formula.
std::string CsvRow(const std::vector<std::string>& fields, const std::vector<bool>& numbers, CsvForm form);
// What a file in the form begins with: the byte-order mark of the Russian form, or nothing.
std::string_view CsvStart(CsvForm form);

// The whole table as text.
std::string CsvText(std::span<const ChosenBlock> blocks, CsvForm form = CsvForm::Russian);

// The table written to the file as the blocks come (the unread lines are no part of it).
std::unique_ptr<BlockExport> OpenCsv(const std::filesystem::path& file, CsvForm form);

// Writes the table to the file.
ExportOutcome WriteCsv(const std::filesystem::path& file, std::span<const ChosenBlock> blocks, CsvForm form = CsvForm::Russian);

}  // namespace records
