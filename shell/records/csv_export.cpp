#include "csv_export.h"

#include "lab_formats.h"

#include <cerrno>
#include <fstream>
#include <sstream>

namespace records {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A number as a spreadsheet reads one: a minus at most, digits, a decimal sign, an exponent.
bool IsPlainNumber(std::string_view text)
{
    std::size_t i = text.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        return i > start;
    };
    bool any = digits();
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        ++i;
        any |= digits();
    }
    if (any && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            ++i;
        any = digits();
    }
    return any && i == text.size();
}

// A field a spreadsheet would take for a formula begins with '.
std::string Neutralised(std::string_view text)
{
    const bool formulaLike = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
    return formulaLike && !IsPlainNumber(text) ? "'" + std::string(text) : std::string(text);
}

}  // namespace

CsvTable::CsvTable(std::ostream& out, CsvForm form) : m_out(out), m_form(form)
{
    // Each lab's columns take their own place in the row, after those of the labs before it.
    std::vector<std::string> header{"Работа"};
    header.insert(header.end(), std::begin(kLeadingTitles), std::end(kLeadingTitles));
    for (const Lab lab : kLabs) {
        m_firstColumn[lab] = header.size();
        for (const Column& column : Columns(lab))
            header.push_back(std::string(LabName(lab)) + ": " + std::string(column.title));
    }
    m_trailing = header.size();
    header.insert(header.end(), std::begin(kTrailingTitles), std::end(kTrailingTitles));
    m_columns = header.size();
    m_out << CsvStart(form);
    WriteRow(header, {});
}

void CsvTable::Add(const std::filesystem::path& journal, const Block& block, const CheckedBlock& checked)
{
    for (const Record& record : checked.records) {
        std::vector<std::string> row(m_columns);
        std::vector<bool> numbers(m_columns, false);
        row[0] = LabName(block.lab);
        row[1] = block.group;
        row[2] = block.surname;
        row[3] = block.when ? block.when->Text() : "";
        for (std::size_t i = 0; i < record.cells.size(); ++i) {
            row[m_firstColumn[block.lab] + i] = record.cells[i].text;
            numbers[m_firstColumn[block.lab] + i] = record.cells[i].number.has_value();
        }
        row[m_trailing] = journal.string();
        row[m_trailing + 1] = std::to_string(record.line);
        row[m_trailing + 2] = MarksText(block.lab, record);
        row[m_trailing + 3] = OutsideExpectedText(block.lab, record);
        WriteRow(row, numbers);
    }
}

void CsvTable::WriteRow(const std::vector<std::string>& fields, const std::vector<bool>& numbers)
{
    m_row.clear();
    AppendCsvRow(m_row, fields, m_form, numbers);
    m_out.write(m_row.data(), static_cast<std::streamsize>(m_row.size()));
}

std::string_view CsvStart(CsvForm form)
{
    return form == CsvForm::Russian ? kByteOrderMark : std::string_view();
}

void AppendCsvRow(std::string& csv, const std::vector<std::string>& fields, CsvForm form, const std::vector<bool>& numbers)
{
    const char separator = form == CsvForm::Russian ? ';' : ',';
    const char decimal = form == CsvForm::Russian ? ',' : '.';
    const std::string_view special = form == CsvForm::Russian ? ";\"\r\n" : ",\"\r\n";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv += separator;
        std::string text = Neutralised(fields[i]);
        if (i < numbers.size() && numbers[i] && IsPlainNumber(text))
            for (char& c : text)
                if (c == '.' || c == ',')
                    c = decimal;
        if (text.find_first_of(special) == std::string::npos) {
            csv += text;
            continue;
        }
        csv += '"';
        for (const char c : text) {
            if (c == '"')
                csv += '"';
            csv += c;
        }
        csv += '"';
    }
    csv += "\r\n";
}

std::string CsvText(std::span<const ChosenBlock> blocks, CsvForm form)
{
    std::ostringstream text;
    CsvTable table(text, form);
    for (const ChosenBlock& chosen : blocks)
        table.Add(chosen.file->Path(), *chosen.block, CheckBlock(*chosen.block));
    return std::move(text).str();
}

namespace {

class CsvFile final : public BlockExport {
public:
    CsvFile(const std::filesystem::path& file, CsvForm form, shell::Translate translation)
        : m_file(file), m_out(file, std::ios::binary | std::ios::trunc), m_translation(std::move(translation))
    {
        if (!m_out)
            m_failure = WriteFailure(file, errno, m_translation);
        else
            m_table.emplace(m_out, form);
    }

    void Add(const std::filesystem::path& journal, const Block& block, const CheckedBlock& checked) override
    {
        if (m_table && m_out)
            m_table->Add(journal, block, checked);
    }
    void AddUnread(const UnreadInFile&) override {}
    ExportOutcome Finish() override
    {
        if (m_failure)
            return {m_failure};
        m_out.close();
        if (!m_out)
            return {WriteFailure(m_file, errno, m_translation)};
        return {};
    }

private:
    std::filesystem::path m_file;
    std::ofstream m_out;
    std::optional<CsvTable> m_table;
    shell::Translate m_translation;
    std::optional<std::string> m_failure;
};

}  // namespace

std::unique_ptr<BlockExport> OpenCsv(const std::filesystem::path& file, CsvForm form, const shell::Translate& translation)
{
    return std::make_unique<CsvFile>(file, form, translation);
}

ExportOutcome WriteCsv(const std::filesystem::path& file, std::span<const ChosenBlock> blocks, CsvForm form,
                       const shell::Translate& translation)
{
    CsvFile csv(file, form, translation);
    return WriteExport(csv, blocks, {});
}

}  // namespace records
