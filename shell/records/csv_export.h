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

// What a CSV file of the form begins with: the byte-order mark, or nothing.
std::string_view CsvStart(CsvForm form);

// Appends one row of the form to `csv`, CR LF ended. A field that is no plain number and
// begins with =, +, -, @, a tab or a CR starts with ' so that no spreadsheet takes it for a
// formula; the fields `numbers` marks (none when it is empty) are written with the
// form's decimal sign when they are numbers.
void AppendCsvRow(std::string& csv, const std::vector<std::string>& fields, CsvForm form, const std::vector<bool>& numbers = {});

// The records of the blocks as one CSV table, row by row as the blocks come: one row per
// record, the lab in the first column, each lab's columns side by side, the values as the
// journal holds them (a number with the form's decimal sign), each field as AppendCsvRow
// writes it.
class CsvTable {
public:
    CsvTable(std::ostream& out, CsvForm form);

    void Add(const std::filesystem::path& journal, const Block& block, const CheckedBlock& checked);

private:
    void WriteRow(const std::vector<std::string>& fields, const std::vector<bool>& numbers);

    std::ostream& m_out;
    CsvForm m_form;
    std::map<Lab, std::size_t> m_firstColumn;
    std::size_t m_columns = 0;
    std::size_t m_trailing = 0;
    std::string m_row;
};

// The whole table as text.
std::string CsvText(std::span<const ChosenBlock> blocks, CsvForm form = CsvForm::Russian);

// The table written to the file as the blocks come (the unread lines are no part of it). The
// file's texts are Russian in every language; a failure is told in the language `translation`
// gives.
std::unique_ptr<BlockExport> OpenCsv(const std::filesystem::path& file, CsvForm form,
                                     const shell::Translate& translation = shell::Untranslated);

// Writes the table to the file.
ExportOutcome WriteCsv(const std::filesystem::path& file, std::span<const ChosenBlock> blocks, CsvForm form = CsvForm::Russian,
                       const shell::Translate& translation = shell::Untranslated);

}  // namespace records
