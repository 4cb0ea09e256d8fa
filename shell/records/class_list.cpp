#include "class_list.h"

#include "name_folding.h"
#include "text_decoding.h"
#include "window_text.h"
#include "xlsx_reading.h"

#include <algorithm>
#include <array>
#include <optional>

namespace records {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using Row = std::vector<std::string>;

// The character that parts the fields: the one of comma, semicolon and tab that the first
// line holds most often outside quotes.
char Separator(std::string_view text)
{
    std::array<int, 3> counts{};
    constexpr std::array<char, 3> kSeparators{',', ';', '\t'};
    bool quoted = false;
    for (const char c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && (c == '\n' || c == '\r'))
            break;
        else if (!quoted)
            for (std::size_t i = 0; i < kSeparators.size(); ++i)
                counts[i] += c == kSeparators[i];
    }
    return kSeparators[static_cast<std::size_t>(std::max_element(counts.begin(), counts.end()) - counts.begin())];
}

// The rows of the table, each with the line it begins on; a quoted field may hold line breaks.
std::vector<std::pair<int, Row>> Rows(std::string_view text, char separator)
{
    std::vector<std::pair<int, Row>> rows;
    Row row;
    std::string field;
    bool quoted = false, rowStarted = false;
    int line = 1, rowLine = 1;
    const auto endRow = [&] {
        if (rowStarted) {
            row.push_back(std::move(field));
            rows.emplace_back(rowLine, std::move(row));
        }
        row = {};
        field.clear();
        rowStarted = false;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!rowStarted) {
            rowLine = line;
            rowStarted = c != '\r' && c != '\n';
        }
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                line += c == '\n';
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == separator) {
            row.push_back(std::move(field));
            field.clear();
        } else if (c == '\n') {
            ++line;
            endRow();
        } else if (c != '\r') {
            field += c;
        }
    }
    endRow();
    return rows;
}

std::string Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// Where surname, name and group stand, when the row is a header naming them.
std::optional<std::array<std::size_t, 3>> HeaderColumns(const Row& row)
{
    constexpr std::array<std::string_view, 3> kHeads{"фамил", "имя", "групп"};
    std::array<std::optional<std::size_t>, 3> found;
    for (std::size_t column = 0; column < row.size(); ++column) {
        const std::string head = FoldedName(Trimmed(row[column]));
        for (std::size_t i = 0; i < kHeads.size(); ++i)
            if (!found[i] && head.starts_with(kHeads[i]))
                found[i] = column;
    }
    if (!found[0])
        return std::nullopt;
    constexpr std::size_t kMissing = static_cast<std::size_t>(-1);
    return std::array<std::size_t, 3>{*found[0], found[1].value_or(kMissing), found[2].value_or(kMissing)};
}

// The students of a table's rows, each with the line it begins on: surname, name and group in
// that order, or where a header row places them.
ClassListReading StudentsOfRows(std::vector<std::pair<int, Row>> rows, const shell::Translate& translation)
{
    std::array<std::size_t, 3> columns{0, 1, 2};
    if (!rows.empty())
        if (const auto header = HeaderColumns(rows.front().second)) {
            columns = *header;
            rows.erase(rows.begin());
        }
    ClassListReading reading;
    for (const auto& [line, row] : rows) {
        const auto at = [&row](std::size_t column) { return column < row.size() ? Trimmed(row[column]) : std::string(); };
        ListedStudent student{at(columns[0]), at(columns[1]), at(columns[2])};
        if (student.surname.empty() && student.name.empty() && student.group.empty())
            continue;
        if (student.surname.empty())
            reading.problems.push_back(
                Said(translation, QT_TRANSLATE_NOOP("Journal", "строка %1: нет фамилии"), {std::to_string(line)}));
        else
            reading.students.push_back(std::move(student));
    }
    return reading;
}

}  // namespace

ClassListReading ReadClassListCsv(std::string_view bytes, const shell::Translate& translation)
{
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    const std::string text = DecodeJournalLine(bytes);
    return StudentsOfRows(Rows(text, Separator(text)), translation);
}

ClassListReading ReadClassListXlsx(std::string_view bytes, const shell::Translate& translation)
{
    SheetReading sheet = ReadFirstSheet(bytes);
    if (!sheet.rows)
        return {{}, {Said(translation, sheet.problem.c_str())}};
    std::vector<std::pair<int, Row>> rows;
    for (std::size_t i = 0; i < sheet.rows->size(); ++i)
        rows.emplace_back(static_cast<int>(i) + 1, std::move((*sheet.rows)[i]));
    return StudentsOfRows(std::move(rows), translation);
}

std::vector<ListedStudent> ReadTypedList(std::string_view utf8, const std::string& group)
{
    std::vector<ListedStudent> students;
    for (std::size_t start = 0; start <= utf8.size();) {
        std::size_t end = utf8.find('\n', start);
        if (end == std::string_view::npos)
            end = utf8.size();
        std::string line = Trimmed(utf8.substr(start, end - start));
        start = end + 1;
        if (!line.empty() && line.back() == '\r')
            line = Trimmed(line.substr(0, line.size() - 1));
        if (line.empty())
            continue;
        const std::size_t blank = line.find_first_of(" \t");
        students.push_back({line.substr(0, blank), blank == std::string::npos ? std::string() : Trimmed(line.substr(blank)), group});
    }
    return students;
}

}  // namespace records
