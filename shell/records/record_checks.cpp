#include "record_checks.h"

#include "expected_ranges.h"
#include "lab_formats.h"
#include "window_text.h"
#include "shell/core/format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace records {

namespace {

// Values written with two decimals are right to within half a unit of the second.
constexpr double kTwoDecimals = 0.005;
// Room for the binary representation of decimal numbers.
constexpr double kSlack = 1e-9;

// A value the student works out agrees with the exact one when it lies within what the
// record's digits leave open (the rounding of the values it is worked out from, and of the
// digits the guide asks for), or within a fraction of the value stated per quantity,
// whichever is larger. The digits the student types are no tolerance of their own: "1" is
// no rounding of γ = 1.337.
constexpr double kPeriodFraction = 0;    // T10, T20, Tср: asked to two decimals, whose rounding is the bound
constexpr double kGammaFraction = 0.005; // γ: two decimals at about 1.4, as the guide works it
constexpr double kMeanJFraction = 0.01;  // Jср: three decimals at about 0.06 kg·m², as the guide works it

void MarkCell(Cell& cell, Mark mark, std::string reason)
{
    if (cell.mark != Mark::None)
        return;
    cell.mark = mark;
    cell.reason = std::move(reason);
}

std::string Shown(double value)
{
    return shell::Printf("%.4g", value);
}

// The larger of the two bounds a worked-out value is held to.
double Bound(double exact, double digits, double fraction)
{
    return std::max(digits, fraction * std::abs(exact)) + kSlack;
}

// Marks the value unless it lies within the bound of `expected`; `formula` says how the
// expected value was found.
void CheckAgainst(Cell& cell, double expected, double digits, double fraction, const std::string& formula,
                  const shell::Translate& translation)
{
    if (!cell.number || std::abs(*cell.number - expected) <= Bound(expected, digits, fraction))
        return;
    MarkCell(cell, Mark::Disagrees,
             Said(translation, QT_TRANSLATE_NOOP("Journal", "%1 = %2, записано %3"), {formula, Shown(expected), cell.text}));
}

// Every value that should be a number and is not: a typed field may be left empty, a
// recorded one not.
void MarkNonNumbers(Lab lab, Record& record, const shell::Translate& translation)
{
    const auto columns = Columns(lab);
    for (std::size_t i = 0; i < record.cells.size() && i < columns.size(); ++i) {
        Cell& cell = record.cells[i];
        if (!columns[i].numeric || columns[i].derived || cell.number)
            continue;
        if (!cell.text.empty())
            MarkCell(cell, Mark::NotANumber, Said(translation, QT_TRANSLATE_NOOP("Journal", "не число")));
        else if (!columns[i].typed && !(lab == Lab::Kessor && (i >= 3 && i <= 5)))
            MarkCell(cell, Mark::NotANumber, Said(translation, QT_TRANSLATE_NOOP("Journal", "нет значения")));
    }
}

std::optional<double> Mean(const std::vector<double>& values)
{
    if (values.empty())
        return std::nullopt;
    double sum = 0;
    for (const double v : values)
        sum += v;
    return sum / static_cast<double>(values.size());
}

// The mean of one column's numbers over the records.
std::optional<double> ColumnMean(const std::vector<Record>& records, std::size_t column)
{
    std::vector<double> values;
    for (const Record& record : records)
        if (column < record.cells.size() && record.cells[column].number && record.cells[column].mark == Mark::None)
            values.push_back(*record.cells[column].number);
    return Mean(values);
}

enum DravinCell { kDM = 1, kDL, kDr, kDt1, kDt2, kDn1, kDn2, kDT10, kDT20, kDTsr, kDJ };

double RoundedToTwoDecimals(double value)
{
    return std::round(value * 100) / 100;
}

// T10 = t1/n1 and T20 = t2/n2, Tср their mean, to the rounding of the recorded two decimals.
void CheckDravin(Record& record, const shell::Translate& translation)
{
    auto& c = record.cells;
    const bool counts = c[kDn1].number && c[kDn2].number && *c[kDn1].number > 0 && *c[kDn2].number > 0;
    if (!counts || !c[kDt1].number || !c[kDt2].number)
        return;
    const double n1 = *c[kDn1].number, n2 = *c[kDn2].number;
    const double T10 = *c[kDt1].number / n1, T20 = *c[kDt2].number / n2;
    CheckAgainst(c[kDT10], T10, kTwoDecimals + kTwoDecimals / n1, kPeriodFraction, "t1/n1", translation);
    CheckAgainst(c[kDT20], T20, kTwoDecimals + kTwoDecimals / n2, kPeriodFraction, "t2/n2", translation);
    if (!c[kDTsr].number)
        return;
    // Tср may be the mean of the exact periods or of the periods rounded first (the typed
    // ones, or the exact ones rounded), itself rounded either way.
    const double tsr = *c[kDTsr].number;
    const double exactMean = (T10 + T20) / 2;
    const double roundedMean = (RoundedToTwoDecimals(T10) + RoundedToTwoDecimals(T20)) / 2;
    const double timesRounding = kTwoDecimals * (1 / n1 + 1 / n2) / 2;
    if (std::abs(tsr - roundedMean) <= Bound(roundedMean, kTwoDecimals, kPeriodFraction))
        return;
    if (c[kDT10].number && c[kDT20].number) {
        const double typedMean = (*c[kDT10].number + *c[kDT20].number) / 2;
        if (std::abs(tsr - typedMean) <= Bound(typedMean, kTwoDecimals, kPeriodFraction))
            return;
    }
    CheckAgainst(c[kDTsr], exactMean, kTwoDecimals + timesRounding, kPeriodFraction, "(t1/n1 + t2/n2)/2", translation);
}

enum MirtelCell { kMJ = 5, kMJs = 6 };

// Every typed Jср is the mean of the typed J, to the digits those are written with or to
// the fraction stated for it.
void CheckMirtel(std::vector<Record>& records, std::vector<std::string>& notes, const shell::Translate& translation)
{
    std::vector<double> typed;
    double halfUnits = 0;
    bool allNumbers = true;
    for (const Record& record : records) {
        const Cell& j = record.cells[kMJ];
        if (j.text.empty())
            continue;
        allNumbers &= j.number.has_value();
        if (j.number) {
            typed.push_back(*j.number);
            halfUnits += HalfUnitOfLastDigit(j.text);
        }
    }
    bool meanTyped = false;
    for (const Record& record : records)
        meanTyped |= !record.cells[kMJs].text.empty();
    if (meanTyped && (!allNumbers || typed.empty())) {
        notes.push_back(typed.empty()
                            ? Said(translation, QT_TRANSLATE_NOOP("Journal", "Jср не проверено: ни одно J не введено"))
                            : Said(translation, QT_TRANSLATE_NOOP("Journal", "Jср не проверено: не все введённые J — числа")));
        return;
    }
    const auto mean = Mean(typed);
    if (!mean)
        return;
    const double meanRounding = halfUnits / static_cast<double>(typed.size());
    const std::string formula = Said(translation, QT_TRANSLATE_NOOP("Journal", "среднее введённых J"));
    for (Record& record : records)
        CheckAgainst(record.cells[kMJs], *mean, meanRounding, kMeanJFraction, formula, translation);
}

// γ = h/(h − h1), with h and h1 known to the nearest millimetre, or to the fraction stated for γ.
void CheckVarnok(Record& record, const shell::Translate& translation)
{
    auto& c = record.cells;
    if (!c[1].number || !c[2].number || !c[3].number)
        return;
    const double h = *c[1].number, h1 = *c[2].number;
    if (h - h1 <= 1 || h1 < 0.5) {
        MarkCell(c[3], Mark::Disagrees,
                 Said(translation, QT_TRANSLATE_NOOP("Journal", "h − h1 = %1: γ = h/(h − h1) не определено"), {Shown(h - h1)}));
        return;
    }
    const double low = (h + 0.5) / (h + 0.5 - (h1 - 0.5));
    const double high = (h - 0.5) / (h - 0.5 - (h1 + 0.5));
    const double gamma = *c[3].number, exact = h / (h - h1);
    const double bound = Bound(exact, 0, kGammaFraction);
    if (gamma + bound < low || gamma - bound > high)
        MarkCell(
            c[3], Mark::Disagrees,
            Said(translation, QT_TRANSLATE_NOOP("Journal", "%1 = %2, записано %3"), {"h/(h − h1)", Shown(exact), c[3].text}));
}

// The masses the sliders give, the twelve initial angles the electromagnet gives, and the
// ratio of the momenta after and before the impact, for the teacher to compare.
void CheckKessor(Record& record, const shell::Translate& translation)
{
    auto& c = record.cells;
    for (const int mass : {6, 7}) {
        const auto m = c[mass].number;
        if (m && (*m < 20 || *m > 400 || std::fmod(*m, 2) != 0))
            MarkCell(c[mass], Mark::Disagrees,
                     Said(translation, QT_TRANSLATE_NOOP("Journal", "масса шарика бывает только чётной, от 20 до 400 гр.")));
    }
    if (const auto phi1 = c[2].number) {
        bool possible = false;
        for (int k = -8; k <= 3; ++k)
            possible |= std::abs(std::round((9.0 + 0.46 * k) * 10) / 10 - *phi1) < 0.05 + kSlack;
        if (!possible)
            MarkCell(
                c[2], Mark::Disagrees,
                Said(translation, QT_TRANSLATE_NOOP("Journal", "φ1 бывает только 5.3, 5.8, … 10.4 град. (шаг электромагнита)")));
    }
    const bool elastic = c[1].text == "упругий";
    const auto phi1 = c[2].number, m1 = c[6].number, m2 = c[7].number;
    if (!phi1 || !m1 || !m2 || *phi1 == 0 || *m1 == 0)
        return;
    std::optional<double> after;
    if (elastic && c[3].number && c[4].number)
        after = *m1 * *c[3].number + *m2 * *c[4].number;
    if (!elastic && c[5].number)
        after = (*m1 + *m2) * *c[5].number;
    if (!after)
        return;
    c[8].number = *after / (*m1 * *phi1);
    c[8].text = shell::Printf("%.3f", *c[8].number);
}

// g from the row's m, M and t, for a log that leaves it empty (the student works it out on paper).
void WorkOutPellimG(Record& record)
{
    auto& c = record.cells;
    if (!c[4].text.empty() || !c[1].number || !c[2].number || !c[3].number || *c[1].number <= 0 || *c[3].number <= 0)
        return;
    c[4].number = PellimG(*c[1].number, *c[2].number, *c[3].number);
    c[4].text = shell::Printf("%.2f", *c[4].number);
}

// Each result outside the range the apparatus gives carries that range.
int FlagOutsideExpected(Lab lab, Record& record, const shell::Translate& translation)
{
    const auto range = ExpectedRangeOf(lab, record);
    if (!range)
        return 0;
    int flagged = 0;
    for (const int index : ExpectedCells(lab)) {
        Cell& cell = record.cells[static_cast<std::size_t>(index)];
        if (cell.number && cell.mark == Mark::None && !range->Holds(*cell.number)) {
            cell.outsideExpected = OutsideExpectedNote(*range, translation);
            ++flagged;
        }
    }
    return flagged;
}

}  // namespace

double HalfUnitOfLastDigit(std::string_view number)
{
    const auto exponentAt = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, exponentAt);
    const int exponent = exponentAt == std::string_view::npos ? 0 : std::atoi(std::string(number.substr(exponentAt + 1)).c_str());
    const auto separator = mantissa.find_first_of(".,");
    const int decimals = separator == std::string_view::npos ? 0 : static_cast<int>(mantissa.size() - separator - 1);
    return 0.5 * std::pow(10.0, exponent - decimals);
}

std::string_view UncheckedNote(Lab lab)
{
    switch (lab) {
    case Lab::Kessor: return QT_TRANSLATE_NOOP("Journal", "φ′ не проверяются: их даёт опыт; p′/p — отношение импульсов после и до удара, для сравнения");
    case Lab::Varnok: return "";
    case Lab::Pellim: return QT_TRANSLATE_NOOP("Journal", "g рассчитано для блока в начальном положении (S1 = 1.618 м, S2 = 1.05 м): путей грузов в журнале нет");
    case Lab::Dravin: return QT_TRANSLATE_NOOP("Journal", "Jo не пересчитывается: g и формулы методических указаний в записи нет; он сравнивается с диапазоном, который дают m, L и времена записи");
    case Lab::Mirtel: return QT_TRANSLATE_NOOP("Journal", "J не пересчитывается: в записи нет массы груза m и высоты падения h; он сравнивается с диапазоном установки");
    }
    return "";
}

std::string_view ResultName(Lab lab)
{
    switch (lab) {
    case Lab::Kessor: return "p′/p";
    case Lab::Varnok: return "γ";
    case Lab::Dravin: return "Jo";
    case Lab::Mirtel: return "J";
    case Lab::Pellim: return "";
    }
    return "";
}

CheckedBlock CheckBlock(const Block& block, const shell::Translate& translation)
{
    CheckedBlock checked;
    std::string_view text = block.recordText;
    for (int i = 0; i < block.Runs(); ++i) {
        const auto end = text.find('\n');
        checked.records.push_back(RecordOfFields(text.substr(0, end), block.RecordLine(i)));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    for (Record& record : checked.records) {
        MarkNonNumbers(block.lab, record, translation);
        if (block.lab == Lab::Dravin)
            CheckDravin(record, translation);
        if (block.lab == Lab::Varnok)
            CheckVarnok(record, translation);
        if (block.lab == Lab::Kessor)
            CheckKessor(record, translation);
        if (block.lab == Lab::Pellim)
            WorkOutPellimG(record);
    }
    switch (block.lab) {
    case Lab::Dravin:
        checked.result = ColumnMean(checked.records, kDJ);
        break;
    case Lab::Mirtel:
        CheckMirtel(checked.records, checked.notes, translation);
        checked.result = ColumnMean(checked.records, kMJ);
        break;
    case Lab::Varnok:
        checked.result = ColumnMean(checked.records, 3);
        break;
    case Lab::Kessor:
        checked.result = ColumnMean(checked.records, 8);
        break;
    case Lab::Pellim:
        break;
    }
    if (block.unreadLines > 0)
        checked.notes.push_back(
            Said(translation,
                 QT_TRANSLATE_NOOP("Journal",
                                   "в блоке не прочитано строк: %1 (разорванная или испорченная запись, см. «Не прочитано»)"),
                 {std::to_string(block.unreadLines)}));
    for (Record& record : checked.records) {
        checked.outsideExpected += FlagOutsideExpected(block.lab, record, translation);
        for (const Cell& cell : record.cells)
            checked.marks += cell.mark != Mark::None;
    }
    return checked;
}

}  // namespace records
