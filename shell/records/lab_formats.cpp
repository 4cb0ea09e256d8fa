#include "lab_formats.h"

#include "shell/format.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace records {

namespace {

// The columns of each table. Keys in the records follow the same order (see ParseRecord).
constexpr Column kDravinColumns[] = {
    {"№", false, false}, {"m, кг"}, {"L, м"}, {"r, м"}, {"t1, с"}, {"t2, с"}, {"n1"}, {"n2"},
    {"T10, с", true}, {"T20, с", true}, {"Tср, с", true}, {"Jo, кг·м²", true},
};
constexpr std::string_view kDravinKeys[] = {"m", "L", "r", "t1", "t2", "n1", "n2", "T10", "T20", "Tsr", "J"};

constexpr Column kMirtelColumns[] = {
    {"№", false, false}, {"r, м"}, {"t, с"}, {"N1"}, {"N2"}, {"J, кг·м²", true}, {"Jср, кг·м²", true},
};
constexpr std::string_view kMirtelKeys[] = {"r", "t", "N1", "N2", "J", "J_s"};

constexpr Column kVarnokColumns[] = {{"№", false, false}, {"h, мм"}, {"h1, мм"}, {"γ"}};
constexpr std::string_view kVarnokKeys[] = {"h", "h1", "gamma"};

// Kessor's two tables share one layout: a cell the kind of impact lacks stays empty.
constexpr Column kKessorColumns[] = {
    {"№", false, false}, {"удар", false, false}, {"φ1, град"}, {"φ′1, град"}, {"φ′2, град"}, {"φ, град"},
    {"m1, гр."}, {"m2, гр."}, {"p′/p", false, true, true},
};
constexpr std::string_view kKessorElasticKeys[] = {"phi1", "phi1'", "phi2'", "m1", "m2"};
constexpr std::string_view kKessorInelasticKeys[] = {"phi1", "phi", "m1", "m2"};
constexpr int kKessorElasticCells[] = {2, 3, 4, 6, 7};
constexpr int kKessorInelasticCells[] = {2, 5, 6, 7};

constexpr Column kPellimColumns[] = {{"№", false, false}, {"m, кг"}, {"M, кг"}, {"t, с"}, {"g, м/с²", false, false}};

std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

Cell MakeCell(std::string_view text)
{
    Cell cell;
    cell.text = std::string(Trimmed(text));
    cell.number = shell::ParseDialogNumber(cell.text);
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

// The values of "key1=v1 key2=v2 …" with the keys in this order. A value runs up to the
// blank before the next key, so a typed value may hold blanks; the last runs to the end.
std::optional<std::vector<std::string_view>> ValuesOfKeys(std::string_view text, std::span<const std::string_view> keys)
{
    std::vector<std::string_view> values;
    std::size_t valueStart = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const std::string pattern = " " + std::string(keys[i]) + "=";
        const std::size_t found = text.find(pattern, i == 0 ? 0 : valueStart);
        if (found == std::string_view::npos || (i == 0 && !Trimmed(text.substr(0, found)).empty()))
            return std::nullopt;
        if (i > 0)
            values.push_back(text.substr(valueStart, found - valueStart));
        valueStart = found + pattern.size();
    }
    values.push_back(text.substr(valueStart));
    return values;
}

std::optional<Record> ParseKeyed(std::string_view number, std::string_view rest, std::span<const std::string_view> keys,
                                 std::size_t cellCount, std::span<const int> cellOf, int lineNumber)
{
    const auto values = ValuesOfKeys(rest, keys);
    if (!values)
        return std::nullopt;
    Record record{lineNumber, std::vector<Cell>(cellCount)};
    record.cells[0] = MakeCell(number);
    for (std::size_t i = 0; i < values->size(); ++i)
        record.cells[cellOf.empty() ? i + 1 : static_cast<std::size_t>(cellOf[i])] = MakeCell((*values)[i]);
    return record;
}

std::optional<Record> ParseKessor(std::string_view number, std::string_view rest, int lineNumber)
{
    rest = Trimmed(rest);
    for (const bool elastic : {true, false}) {
        const std::string_view kind = elastic ? "elastic" : "inelastic";
        if (rest.substr(0, kind.size()) != kind)
            continue;
        auto record = elastic ? ParseKeyed(number, rest.substr(kind.size()), kKessorElasticKeys, std::size(kKessorColumns),
                                           kKessorElasticCells, lineNumber)
                              : ParseKeyed(number, rest.substr(kind.size()), kKessorInelasticKeys,
                                           std::size(kKessorColumns), kKessorInelasticCells, lineNumber);
        if (record)
            record->cells[1].text = elastic ? "упругий" : "неупругий";
        return record;
    }
    return std::nullopt;
}

// A row of Pellim's log: " 1         | m     | M    | t      | g".
std::optional<Record> ParsePellim(std::string_view line, int lineNumber)
{
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos)
            break;
        start = bar + 1;
    }
    const std::string_view number = Trimmed(fields[0]);
    const bool numbered = !number.empty() && number.find_first_not_of("0123456789") == std::string_view::npos;
    if (fields.size() != std::size(kPellimColumns) || !numbered)
        return std::nullopt;
    Record record{lineNumber, {}};
    for (const std::string_view field : fields)
        record.cells.push_back(MakeCell(field));
    return record;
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

std::optional<Record> ParseRecord(Lab lab, std::string_view line, int lineNumber)
{
    if (lab == Lab::Pellim)
        return ParsePellim(line, lineNumber);
    const auto split = SplitRecordNumber(line);
    if (!split)
        return std::nullopt;
    const auto [number, rest] = *split;
    switch (lab) {
    case Lab::Kessor: return ParseKessor(number, rest, lineNumber);
    case Lab::Varnok: return ParseKeyed(number, rest, kVarnokKeys, std::size(kVarnokColumns), {}, lineNumber);
    case Lab::Dravin: return ParseKeyed(number, rest, kDravinKeys, std::size(kDravinColumns), {}, lineNumber);
    case Lab::Mirtel: return ParseKeyed(number, rest, kMirtelKeys, std::size(kMirtelColumns), {}, lineNumber);
    case Lab::Pellim: break;
    }
    return std::nullopt;
}

}  // namespace records
