#include "xlsx_export.h"

#include "lab_formats.h"

#include <xlsxwriter.h>

#include <map>

namespace records {

namespace {

struct Formats {
    lxw_format* heading;
    lxw_format* marked;
    lxw_format* markedNumber;
    lxw_format* date;
};

Formats MakeFormats(lxw_workbook* book)
{
    Formats f{workbook_add_format(book), workbook_add_format(book), workbook_add_format(book), workbook_add_format(book)};
    format_set_bold(f.heading);
    format_set_bg_color(f.marked, 0xFFC7CE);
    format_set_bg_color(f.markedNumber, 0xFFC7CE);
    format_set_num_format(f.date, "yyyy-mm-dd hh:mm:ss");
    return f;
}

void WriteHeading(lxw_worksheet* sheet, const std::vector<std::string>& titles, const Formats& formats)
{
    for (std::size_t i = 0; i < titles.size(); ++i)
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(i), titles[i].c_str(), formats.heading);
    worksheet_freeze_panes(sheet, 1, 0);
}

void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Cell& cell, const Formats& formats)
{
    const bool marked = cell.mark != Mark::None;
    if (cell.number)
        worksheet_write_number(sheet, row, column, *cell.number, marked ? formats.markedNumber : nullptr);
    else if (!cell.text.empty() || marked)
        worksheet_write_string(sheet, row, column, cell.text.c_str(), marked ? formats.marked : nullptr);
    if (marked)
        worksheet_write_comment(sheet, row, column, cell.reason.c_str());
}

void WriteLabSheet(lxw_workbook* book, Lab lab, std::span<const ChosenBlock> blocks, const Formats& formats)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, std::string(LabName(lab)).c_str());
    std::vector<std::string> titles(std::begin(kLeadingTitles), std::end(kLeadingTitles));
    const auto columns = Columns(lab);
    for (const Column& column : columns)
        titles.emplace_back(column.title);
    titles.insert(titles.end(), std::begin(kTrailingTitles), std::end(kTrailingTitles));
    WriteHeading(sheet, titles, formats);
    const auto first = static_cast<lxw_col_t>(std::size(kLeadingTitles));
    const auto trailing = static_cast<lxw_col_t>(first + columns.size());
    lxw_row_t row = 0;
    for (const ChosenBlock& chosen : blocks) {
        if (chosen.block->lab != lab)
            continue;
        const Block& block = *chosen.block;
        for (const Record& record : CheckBlock(block).records) {
            ++row;
            worksheet_write_string(sheet, row, 0, block.group.c_str(), nullptr);
            worksheet_write_string(sheet, row, 1, block.surname.c_str(), nullptr);
            if (block.when) {
                lxw_datetime when{block.when->year, block.when->month, block.when->day,
                                  block.when->hour, block.when->minute, static_cast<double>(block.when->second)};
                worksheet_write_datetime(sheet, row, 2, &when, formats.date);
            }
            for (std::size_t i = 0; i < record.cells.size(); ++i)
                WriteCell(sheet, row, static_cast<lxw_col_t>(first + i), record.cells[i], formats);
            worksheet_write_string(sheet, row, trailing, chosen.file->Path().c_str(), nullptr);
            worksheet_write_number(sheet, row, trailing + 1, record.line, nullptr);
            const std::string marks = MarksText(lab, record), outside = OutsideExpectedText(lab, record);
            if (!marks.empty())
                worksheet_write_string(sheet, row, trailing + 2, marks.c_str(), nullptr);
            if (!outside.empty())
                worksheet_write_string(sheet, row, trailing + 3, outside.c_str(), nullptr);
        }
    }
    worksheet_set_column(sheet, 0, 1, 14, nullptr);
    worksheet_set_column(sheet, 2, 2, 19, nullptr);
    worksheet_autofilter(sheet, 0, 0, row, static_cast<lxw_col_t>(titles.size() - 1));
}

void WriteUnreadSheet(lxw_workbook* book, std::span<const UnreadInFile> unread, const Formats& formats)
{
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Не прочитано");
    WriteHeading(sheet, {"Файл", "Строка", "Причина", "Текст"}, formats);
    lxw_row_t row = 0;
    for (const UnreadInFile& entry : unread) {
        ++row;
        worksheet_write_string(sheet, row, 0, entry.file.c_str(), nullptr);
        worksheet_write_number(sheet, row, 1, entry.line.line, nullptr);
        worksheet_write_string(sheet, row, 2, entry.line.reason.c_str(), nullptr);
        worksheet_write_string(sheet, row, 3, entry.line.text.c_str(), nullptr);
    }
    worksheet_set_column(sheet, 0, 0, 40, nullptr);
    worksheet_set_column(sheet, 2, 3, 50, nullptr);
}

}  // namespace

std::optional<std::string> WriteXlsx(const std::filesystem::path& file, std::span<const ChosenBlock> blocks,
                                     std::span<const UnreadInFile> unread)
{
    lxw_workbook* book = workbook_new(file.c_str());
    if (!book)
        return "Не удалось создать файл " + file.string();
    const Formats formats = MakeFormats(book);
    for (const Lab lab : kLabs)
        WriteLabSheet(book, lab, blocks, formats);
    if (!unread.empty())
        WriteUnreadSheet(book, unread, formats);
    const lxw_error error = workbook_close(book);
    if (error != LXW_NO_ERROR)
        return "Не удалось записать файл " + file.string() + ": " + lxw_strerror(error);
    return std::nullopt;
}

}  // namespace records
