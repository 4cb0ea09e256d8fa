#include "xlsx_export.h"

#include "lab_formats.h"
#include "window_text.h"

#include <xlsxwriter.h>

#include <cerrno>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace records {

namespace {

// The characters a cell of a sheet holds, and the mark a cut text ends with.
constexpr std::size_t kMostCellCharacters = 32767;
constexpr std::string_view kCutMark = "…[обрезано]";
constexpr std::size_t kCutMarkCharacters = 11;

std::size_t Characters(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char c : utf8)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

// The first `characters` characters of the text.
std::string_view FirstCharacters(std::string_view utf8, std::size_t characters)
{
    std::size_t i = 0;
    for (std::size_t seen = 0; i < utf8.size(); ++i)
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80 && seen++ == characters)
            break;
    return utf8.substr(0, i);
}

// Standard error sent nowhere while it lives: the library prints its own English lines there.
class QuietStandardError {
public:
    QuietStandardError() : m_saved(dup(STDERR_FILENO))
    {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (m_saved >= 0 && nowhere >= 0)
            dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            close(nowhere);
    }
    ~QuietStandardError()
    {
        if (m_saved >= 0) {
            dup2(m_saved, STDERR_FILENO);
            close(m_saved);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int m_saved;
};

// What the library's error means, in Russian or the language `translation` gives.
std::string LibraryFailure(const std::filesystem::path& file, lxw_error error, const shell::Translate& translation)
{
    const auto failure = [&](const char* russian, const std::string& number = {}) {
        return Said(translation, QT_TRANSLATE_NOOP("Journal", "Не удалось записать файл %1: %2"),
                    {file.string(), Said(translation, russian, {number})});
    };
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return failure(QT_TRANSLATE_NOOP("Journal", "не хватило памяти"));
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return failure(QT_TRANSLATE_NOOP("Journal", "не удалось записать временный файл (нет места во временной папке?)"));
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE: return WriteFailure(file, errno, translation);
    default: return failure(QT_TRANSLATE_NOOP("Journal", "ошибка библиотеки книг номер %1"), std::to_string(error));
    }
}

class XlsxBook final : public BlockExport {
public:
    XlsxBook(const std::filesystem::path& file, shell::Translate translation);
    ~XlsxBook() override;

    void Add(const std::filesystem::path& journal, const Block& block, const CheckedBlock& checked) override;
    void AddUnread(const UnreadInFile& line) override;
    ExportOutcome Finish() override;

private:
    struct Sheet {
        lxw_worksheet* sheet = nullptr;
        lxw_row_t lastRow = 0;
        lxw_col_t lastColumn = 0;
    };

    void WriteText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::string_view text, lxw_format* format = nullptr);
    void WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Cell& cell);
    void Heading(lxw_worksheet* sheet, const std::vector<std::string>& titles);

    std::filesystem::path m_file;
    shell::Translate m_translation;
    bool m_created = false;     // the file was made here, and goes again when the export fails
    std::optional<std::string> m_failure;
    lxw_workbook* m_book = nullptr;
    lxw_format* m_heading = nullptr;
    lxw_format* m_marked = nullptr;
    lxw_format* m_date = nullptr;
    std::map<Lab, Sheet> m_sheets;
    Sheet m_unread;
    int m_cut = 0;
};

XlsxBook::XlsxBook(const std::filesystem::path& file, shell::Translate translation)
    : m_file(file), m_translation(std::move(translation))
{
    // The library opens the file only at the end: whether it can be written is seen now.
    struct stat status {};
    const bool existed = stat(file.c_str(), &status) == 0;
    const int probe = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (probe < 0) {
        m_failure = WriteFailure(file, errno, m_translation);
        return;
    }
    close(probe);
    m_created = !existed;
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = nullptr, .use_zip64 = LXW_TRUE};
    {
        const QuietStandardError quiet;
        m_book = workbook_new_opt(file.c_str(), &options);
    }
    if (!m_book) {
        m_failure = LibraryFailure(file, LXW_ERROR_MEMORY_MALLOC_FAILED, m_translation);
        return;
    }
    m_heading = workbook_add_format(m_book);
    format_set_bold(m_heading);
    m_marked = workbook_add_format(m_book);
    format_set_bg_color(m_marked, 0xFFC7CE);
    m_date = workbook_add_format(m_book);
    format_set_num_format(m_date, "yyyy-mm-dd hh:mm:ss");
    for (const Lab lab : kLabs) {
        Sheet& sheet = m_sheets[lab];
        sheet.sheet = workbook_add_worksheet(m_book, std::string(LabName(lab)).c_str());
        std::vector<std::string> titles(std::begin(kLeadingTitles), std::end(kLeadingTitles));
        for (const Column& column : Columns(lab))
            titles.emplace_back(column.title);
        titles.insert(titles.end(), std::begin(kTrailingTitles), std::end(kTrailingTitles));
        sheet.lastColumn = static_cast<lxw_col_t>(titles.size() - 1);
        worksheet_set_column(sheet.sheet, 0, 1, 14, nullptr);
        worksheet_set_column(sheet.sheet, 2, 2, 19, nullptr);
        Heading(sheet.sheet, titles);
    }
}

XlsxBook::~XlsxBook()
{
    if (m_book) {
        const QuietStandardError quiet;
        workbook_close(m_book);
    }
}

void XlsxBook::Heading(lxw_worksheet* sheet, const std::vector<std::string>& titles)
{
    for (std::size_t i = 0; i < titles.size(); ++i)
        WriteText(sheet, 0, static_cast<lxw_col_t>(i), titles[i], m_heading);
    worksheet_freeze_panes(sheet, 1, 0);
}

void XlsxBook::WriteText(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, std::string_view text, lxw_format* format)
{
    if (Characters(text) <= kMostCellCharacters) {
        worksheet_write_string(sheet, row, column, std::string(text).c_str(), format);
        return;
    }
    ++m_cut;
    const std::string cut = std::string(FirstCharacters(text, kMostCellCharacters - kCutMarkCharacters)) + std::string(kCutMark);
    worksheet_write_string(sheet, row, column, cut.c_str(), format);
}

void XlsxBook::WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t column, const Cell& cell)
{
    const bool marked = cell.mark != Mark::None;
    if (cell.number)
        worksheet_write_number(sheet, row, column, *cell.number, marked ? m_marked : nullptr);
    else if (!cell.text.empty() || marked)
        WriteText(sheet, row, column, cell.text, marked ? m_marked : nullptr);
    if (marked)
        worksheet_write_comment(sheet, row, column, cell.reason.c_str());
}

void XlsxBook::Add(const std::filesystem::path& journal, const Block& block, const CheckedBlock& checked)
{
    if (!m_book)
        return;
    Sheet& sheet = m_sheets[block.lab];
    const auto first = static_cast<lxw_col_t>(std::size(kLeadingTitles));
    const auto trailing = static_cast<lxw_col_t>(first + Columns(block.lab).size());
    for (const Record& record : checked.records) {
        const lxw_row_t row = ++sheet.lastRow;
        WriteText(sheet.sheet, row, 0, block.group);
        WriteText(sheet.sheet, row, 1, block.surname);
        if (block.when) {
            lxw_datetime when{block.when->year, block.when->month, block.when->day,
                              block.when->hour, block.when->minute, static_cast<double>(block.when->second)};
            worksheet_write_datetime(sheet.sheet, row, 2, &when, m_date);
        }
        for (std::size_t i = 0; i < record.cells.size(); ++i)
            WriteCell(sheet.sheet, row, static_cast<lxw_col_t>(first + i), record.cells[i]);
        WriteText(sheet.sheet, row, trailing, journal.string());
        worksheet_write_number(sheet.sheet, row, trailing + 1, record.line, nullptr);
        if (const std::string marks = MarksText(block.lab, record); !marks.empty())
            WriteText(sheet.sheet, row, trailing + 2, marks);
        if (const std::string outside = OutsideExpectedText(block.lab, record); !outside.empty())
            WriteText(sheet.sheet, row, trailing + 3, outside);
    }
}

void XlsxBook::AddUnread(const UnreadInFile& entry)
{
    if (!m_book)
        return;
    if (!m_unread.sheet) {
        m_unread.sheet = workbook_add_worksheet(m_book, "Не прочитано");
        worksheet_set_column(m_unread.sheet, 0, 0, 40, nullptr);
        worksheet_set_column(m_unread.sheet, 2, 3, 50, nullptr);
        Heading(m_unread.sheet, {"Файл", "Строка", "Причина", "Текст"});
    }
    const lxw_row_t row = ++m_unread.lastRow;
    WriteText(m_unread.sheet, row, 0, entry.file.string());
    worksheet_write_number(m_unread.sheet, row, 1, entry.line.line, nullptr);
    WriteText(m_unread.sheet, row, 2, entry.line.reason);
    WriteText(m_unread.sheet, row, 3, entry.line.text);
}

ExportOutcome XlsxBook::Finish()
{
    if (m_book) {
        for (const auto& [lab, sheet] : m_sheets)
            worksheet_autofilter(sheet.sheet, 0, 0, sheet.lastRow, sheet.lastColumn);
        lxw_error error = LXW_NO_ERROR;
        errno = 0;
        {
            const QuietStandardError quiet;
            error = workbook_close(m_book);
        }
        m_book = nullptr;
        if (error != LXW_NO_ERROR)
            m_failure = LibraryFailure(m_file, error, m_translation);
    }
    if (m_failure && m_created)
        unlink(m_file.c_str());
    return {m_failure, m_cut};
}

}  // namespace

std::unique_ptr<BlockExport> OpenXlsx(const std::filesystem::path& file, const shell::Translate& translation)
{
    return std::make_unique<XlsxBook>(file, translation);
}

ExportOutcome WriteXlsx(const std::filesystem::path& file, std::span<const ChosenBlock> blocks, std::span<const UnreadInFile> unread,
                        const shell::Translate& translation)
{
    XlsxBook book(file, translation);
    return WriteExport(book, blocks, unread);
}

}  // namespace records
