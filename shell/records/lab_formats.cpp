#include "lab_formats.h"

#include "shell/core/format.h"
#include "shell/core/translation.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace records {

namespace {

// The columns of each table, their titles marked for the window's translation. Keys in the
// records follow the same order (see RecordFields).
constexpr Column kDravinColumns[] = {
    {QT_TRANSLATE_NOOP("Journal", "№"), false, false},
    {QT_TRANSLATE_NOOP("Journal", "m, кг")},
    {QT_TRANSLATE_NOOP("Journal", "L, м")},
    {QT_TRANSLATE_NOOP("Journal", "r, м")},
    {QT_TRANSLATE_NOOP("Journal", "t1, с")},
    {QT_TRANSLATE_NOOP("Journal", "t2, с")},
    {"n1"},
    {"n2"},
    {QT_TRANSLATE_NOOP("Journal", "T10, с"), true},
    {QT_TRANSLATE_NOOP("Journal", "T20, с"), true},
    {QT_TRANSLATE_NOOP("Journal", "Tср, с"), true},
    {QT_TRANSLATE_NOOP("Journal", "Jo, кг·м²"), true},
};
constexpr std::string_view kDravinKeys[] = {"m", "L", "r", "t1", "t2", "n1", "n2", "T10", "T20", "Tsr", "J"};

constexpr Column kMirtelColumns[] = {
    {QT_TRANSLATE_NOOP("Journal", "№"), false, false},
    {QT_TRANSLATE_NOOP("Journal", "r, м")},
    {QT_TRANSLATE_NOOP("Journal", "t, с")},
    {"N1"},
    {"N2"},
    {QT_TRANSLATE_NOOP("Journal", "J, кг·м²"), true},
    {QT_TRANSLATE_NOOP("Journal", "Jср, кг·м²"), true},
};
constexpr std::string_view kMirtelKeys[] = {"r", "t", "N1", "N2", "J", "J_s"};

constexpr Column kVarnokColumns[] = {
    {QT_TRANSLATE_NOOP("Journal", "№"), false, false},
    {QT_TRANSLATE_NOOP("Journal", "h, мм")},
    {QT_TRANSLATE_NOOP("Journal", "h1, мм")},
    {"γ"},
};
constexpr std::string_view kVarnokKeys[] = {"h", "h1", "gamma"};

// Kessor's two tables share one layout: a cell the kind of impact lacks stays empty.
constexpr Column kKessorColumns[] = {
    {QT_TRANSLATE_NOOP("Journal", "№"), false, false},
    {QT_TRANSLATE_NOOP("Journal", "удар"), false, false},
    {QT_TRANSLATE_NOOP("Journal", "φ1, град")},
    {QT_TRANSLATE_NOOP("Journal", "φ′1, град")},
    {QT_TRANSLATE_NOOP("Journal", "φ′2, град")},
    {QT_TRANSLATE_NOOP("Journal", "φ, град")},
    {QT_TRANSLATE_NOOP("Journal", "m1, гр.")},
    {QT_TRANSLATE_NOOP("Journal", "m2, гр.")},
    {"p′/p", false, true, true},
};
constexpr std::string_view kKessorElasticKeys[] = {"phi1", "phi1'", "phi2'", "m1", "m2"};
constexpr std::string_view kKessorInelasticKeys[] = {"phi1", "phi", "m1", "m2"};
constexpr int kKessorElasticCells[] = {2, 3, 4, 6, 7};
constexpr int kKessorInelasticCells[] = {2, 5, 6, 7};

constexpr Column kPellimColumns[] = {
    {QT_TRANSLATE_NOOP("Journal", "№"), false, false},
    {QT_TRANSLATE_NOOP("Journal", "m, кг")},
    {QT_TRANSLATE_NOOP("Journal", "M, кг")},
    {QT_TRANSLATE_NOOP("Journal", "t, с")},
    {QT_TRANSLATE_NOOP("Journal", "g, м/с²"), false, false},
};

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A number with a point or a comma, as the dialogs take it; short texts are read without
// an allocation, as nearly every value of a journal is short.
std::optional<double> ParseNumber(std::string_view text)
{
    constexpr std::size_t kShort = 32;
    if (text.empty() || text.size() > kShort)
        return text.empty() ? std::nullopt : shell::ParseDialogNumber(text);
    char buffer[kShort];
    std::size_t length = 0;
    for (const char c : text)
        buffer[length++] = c == ',' ? '.' : c;
    const char* first = buffer[0] == '+' ? buffer + 1 : buffer;
    double value = 0;
    const auto [end, error] = std::from_chars(first, buffer + length, value);
    if (first == buffer + length || error != std::errc() || end != buffer + length || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Cell MakeCell(std::string_view text)
{
    Cell cell;
    cell.text = std::string(Trimmed(text));
    cell.number = ParseNumber(cell.text);
    return cell;
}

// "N<number> |" at the start: the number, and the rest after the bar.
std::optional<std::pair<std::string_view, std::string_view>> SplitRecordNumber(std::string_view line)
{
    if (line.size() < 2 || line[0] != 'N' || !std::isdigit(static_cast<unsigned char>(line[1])))
        return std::nullopt;
    std::size_t end = 1;
    while (end < line.size() && std::isdigit(static_cast<unsigned char>(line[end])))
        ++end;
    if (line.substr(end, 2) != " |")
        return std::nullopt;
    return std::pair{line.substr(1, end - 1), line.substr(end + 2)};
}

// The most keys a record has.
constexpr std::size_t kMostKeys = 12;
using KeyValues = std::array<std::string_view, kMostKeys>;

// Where " <key>=" stands in the text from `from` on, or npos.
std::size_t FindKey(std::string_view text, std::string_view key, std::size_t from)
{
    for (std::size_t at = text.find(key, from); at != std::string_view::npos; at = text.find(key, at + 1))
        if (at > 0 && text[at - 1] == ' ' && at + key.size() < text.size() && text[at + key.size()] == '=')
            return at - 1;
    return std::string_view::npos;
}

// The values of "key1=v1 key2=v2 …" with the keys in this order. A value runs up to the
// blank before the next key, so a typed value may hold blanks; the last runs to the end.
bool ValuesOfKeys(std::string_view text, std::span<const std::string_view> keys, KeyValues& values)
{
    std::size_t valueStart = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::size_t found = FindKey(text, keys[i], i == 0 ? 0 : valueStart);
        if (found == std::string_view::npos || (i == 0 && !Trimmed(text.substr(0, found)).empty()))
            return false;
        if (i > 0)
            values[i - 1] = text.substr(valueStart, found - valueStart);
        valueStart = found + keys[i].size() + 2;
    }
    values[keys.size() - 1] = text.substr(valueStart);
    return true;
}

// The texts of a record's cells, by column; empty where the record has no such value.
struct Fields {
    std::array<std::string_view, kMostKeys + 1> texts{};
    std::size_t count = 0;
};

bool KeyedFields(std::string_view number, std::string_view rest, std::span<const std::string_view> keys,
                 std::size_t cellCount, std::span<const int> cellOf, Fields& fields)
{
    KeyValues values;
    if (!ValuesOfKeys(rest, keys, values))
        return false;
    fields.count = cellCount;
    fields.texts[0] = number;
    for (std::size_t i = 0; i < keys.size(); ++i)
        fields.texts[cellOf.empty() ? i + 1 : static_cast<std::size_t>(cellOf[i])] = values[i];
    return true;
}

bool KessorFields(std::string_view number, std::string_view rest, Fields& fields)
{
    rest = Trimmed(rest);
    for (const bool elastic : {true, false}) {
        const std::string_view kind = elastic ? "elastic" : "inelastic";
        if (rest.substr(0, kind.size()) != kind || rest.substr(kind.size(), 1) != " ")
            continue;
        const bool read = elastic ? KeyedFields(number, rest.substr(kind.size()), kKessorElasticKeys, std::size(kKessorColumns),
                                                kKessorElasticCells, fields)
                                  : KeyedFields(number, rest.substr(kind.size()), kKessorInelasticKeys,
                                                std::size(kKessorColumns), kKessorInelasticCells, fields);
        fields.texts[1] = elastic ? QT_TRANSLATE_NOOP("Journal", "упругий") : QT_TRANSLATE_NOOP("Journal", "неупругий");
        return read;
    }
    return false;
}

// A row of Pellim's log: " 1         | m     | M    | t      | g".
bool PellimFields(std::string_view line, Fields& fields)
{
    for (std::size_t start = 0;;) {
        const std::size_t bar = line.find('|', start);
        if (fields.count == std::size(kPellimColumns))
            return false;
        fields.texts[fields.count++] = line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    const std::string_view number = Trimmed(fields.texts[0]);
    const bool numbered = !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
    return fields.count == std::size(kPellimColumns) && numbered;
}

bool RecordFields(Lab lab, std::string_view line, Fields& fields)
{
    if (lab == Lab::Pellim)
        return PellimFields(line, fields);
    const auto split = SplitRecordNumber(line);
    if (!split)
        return false;
    const auto [number, rest] = *split;
    switch (lab) {
    case Lab::Kessor: return KessorFields(number, rest, fields);
    case Lab::Varnok: return KeyedFields(number, rest, kVarnokKeys, std::size(kVarnokColumns), {}, fields);
    case Lab::Dravin: return KeyedFields(number, rest, kDravinKeys, std::size(kDravinColumns), {}, fields);
    case Lab::Mirtel: return KeyedFields(number, rest, kMirtelKeys, std::size(kMirtelColumns), {}, fields);
    case Lab::Pellim: break;
    }
    return false;
}

}  // namespace

std::span<const Column> Columns(Lab lab)
{
    switch (lab) {
    case Lab::Kessor: return kKessorColumns;
    case Lab::Varnok: return kVarnokColumns;
    case Lab::Pellim: return kPellimColumns;
    case Lab::Dravin: return kDravinColumns;
    case Lab::Mirtel: return kMirtelColumns;
    }
    return {};
}

bool LooksLikeRecord(std::string_view line)
{
    return SplitRecordNumber(line).has_value();
}

bool AppendRecordFields(Lab lab, std::string_view line, std::string& stored)
{
    Fields fields;
    if (!RecordFields(lab, line, fields))
        return false;
    for (std::size_t i = 0; i < fields.count; ++i) {
        if (i > 0)
            stored += kFieldSeparator;
        stored += Trimmed(fields.texts[i]);
    }
    stored += '\n';
    return true;
}

Record RecordOfFields(std::string_view stored, int lineNumber)
{
    Record record{lineNumber, {}};
    for (std::size_t start = 0;;) {
        const std::size_t end = stored.find(kFieldSeparator, start);
        record.cells.push_back(MakeCell(stored.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos)
            return record;
        start = end + 1;
    }
}

}  // namespace records
