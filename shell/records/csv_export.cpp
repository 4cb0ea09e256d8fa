#include "csv_export.h"

#include "lab_formats.h"

#include <fstream>
#include <map>

namespace records {

namespace {

std::string Field(std::string_view text)
{
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void AppendRow(std::string& csv, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            csv += ',';
        csv += Field(fields[i]);
    }
    csv += "\r\n";
}

}  // namespace

std::string CsvText(std::span<const ChosenBlock> blocks)
{
    // Each lab's columns take their own place in the row, after those of the labs before it.
    std::map<Lab, std::size_t> firstColumn;
    std::vector<std::string> header{"Работа"};
    header.insert(header.end(), std::begin(kLeadingTitles), std::end(kLeadingTitles));
    for (const Lab lab : kLabs) {
        firstColumn[lab] = header.size();
        for (const Column& column : Columns(lab))
            header.push_back(std::string(LabName(lab)) + ": " + std::string(column.title));
    }
    const std::size_t trailing = header.size();
    header.insert(header.end(), std::begin(kTrailingTitles), std::end(kTrailingTitles));

    std::string csv;
    AppendRow(csv, header);
    for (const ChosenBlock& chosen : blocks) {
        const Block& block = *chosen.block;
        const CheckedBlock checked = CheckBlock(block);
        for (const Record& record : checked.records) {
            std::vector<std::string> row(header.size());
            row[0] = LabName(block.lab);
            row[1] = block.group;
            row[2] = block.surname;
            row[3] = block.when ? block.when->Text() : "";
            for (std::size_t i = 0; i < record.cells.size(); ++i)
                row[firstColumn[block.lab] + i] = record.cells[i].text;
            row[trailing] = chosen.file->Path().string();
            row[trailing + 1] = std::to_string(record.line);
            row[trailing + 2] = MarksText(block.lab, record);
            row[trailing + 3] = OutsideExpectedText(block.lab, record);
            AppendRow(csv, row);
        }
    }
    return csv;
}

std::optional<std::string> WriteCsv(const std::filesystem::path& file, std::span<const ChosenBlock> blocks)
{
    const std::string csv = CsvText(blocks);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
    out.close();
    if (!out)
        return "Не удалось записать файл " + file.string();
    return std::nullopt;
}

}  // namespace records
