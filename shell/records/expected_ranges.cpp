#include "expected_ranges.h"

#include "window_text.h"

#include "shell/core/format.h"

#include <algorithm>
#include <numbers>

namespace records {

namespace {

enum KessorCell { kKPhi1 = 2, kKM1 = 6, kKM2 = 7, kKRatio = 8 };
enum DravinCell { kDM = 1, kDL = 2, kDt1 = 4, kDt2, kDn1, kDn2, kDJ = 11 };

constexpr int kKessorCells[] = {kKRatio};
constexpr int kVarnokCells[] = {3};
constexpr int kPellimCells[] = {4};
constexpr int kDravinCells[] = {kDJ};
constexpr int kMirtelCells[] = {5, 6};

// Half a unit of the second decimal: Dravin records m and L so.
constexpr double kTwoDecimals = 0.005;

std::optional<double> Number(const Record& record, int cell)
{
    return static_cast<std::size_t>(cell) < record.cells.size() ? record.cells[static_cast<std::size_t>(cell)].number : std::nullopt;
}

// p′/p = K within the stray the guide allows for the balls' masses, over the initial momentum.
std::optional<ExpectedRange> KessorRange(const Record& record)
{
    const auto phi1 = Number(record, kKPhi1), m1 = Number(record, kKM1), m2 = Number(record, kKM2);
    if (!phi1 || !m1 || !m2 || *phi1 <= 0 || *m1 <= 0 || *m2 <= 0)
        return std::nullopt;
    const expected::MomentumShare share = expected::KessorShare(record.cells[1].text == "упругий", *m1, *m2);
    const double spread = share.Stray(*m1, *m2) / (*m1 * *phi1);
    return ExpectedRange{share.share - spread, share.share + spread};
}

// J = m·g·L·T²/(4π²) for the recorded m and L (to their two decimals) and the recorded
// times' period within the stopwatches' error.
std::optional<ExpectedRange> DravinRange(const Record& record)
{
    const auto m = Number(record, kDM), L = Number(record, kDL), t1 = Number(record, kDt1), t2 = Number(record, kDt2);
    const auto n1 = Number(record, kDn1), n2 = Number(record, kDn2);
    if (!m || !L || !t1 || !t2 || !n1 || !n2 || *m <= 0 || *L <= 0 || *n1 <= 0 || *n2 <= 0)
        return std::nullopt;
    const double period = (*t1 / *n1 + *t2 / *n2) / 2;
    if (period <= expected::kPeriodError)
        return std::nullopt;
    const auto inertia = [](double mass, double length, double T) {
        return mass * expected::kG * length * T * T / (4 * std::numbers::pi * std::numbers::pi);
    };
    return ExpectedRange{inertia(std::max(*m - kTwoDecimals, 0.0), std::max(*L - kTwoDecimals, 0.0), period - expected::kPeriodError),
                         inertia(*m + kTwoDecimals, *L + kTwoDecimals, period + expected::kPeriodError)};
}

}  // namespace

expected::MomentumShare expected::KessorShare(bool elastic, double m1, double m2)
{
    if (!elastic)
        return {0.7, 0.25};
    return m1 > m2 ? MomentumShare{0.7, 0.25} : m1 == m2 ? MomentumShare{0.7, 0.3} : MomentumShare{0.6, 0.8, true};
}

double PellimG(double m, double M, double t)
{
    return (2 * M + m) * expected::kPellimS2 * expected::kPellimS2 / (2 * m * expected::kPellimS1 * t * t);
}

std::optional<ExpectedRange> ExpectedRangeOf(Lab lab, const Record& record)
{
    switch (lab) {
    case Lab::Kessor: return KessorRange(record);
    case Lab::Varnok: return ExpectedRange{expected::kGammaOfAir - expected::kGammaSpread, expected::kGammaOfAir + expected::kGammaSpread};
    case Lab::Pellim: return ExpectedRange{expected::kLeastRunG, expected::kGreatestRunG};
    case Lab::Dravin: return DravinRange(record);
    case Lab::Mirtel:
        return ExpectedRange{expected::kLeastWheelJ * (1 - expected::kWheelJError), expected::kGreatestWheelJ * (1 + expected::kWheelJError)};
    }
    return std::nullopt;
}

std::span<const int> ExpectedCells(Lab lab)
{
    switch (lab) {
    case Lab::Kessor: return kKessorCells;
    case Lab::Varnok: return kVarnokCells;
    case Lab::Pellim: return kPellimCells;
    case Lab::Dravin: return kDravinCells;
    case Lab::Mirtel: return kMirtelCells;
    }
    return {};
}

std::string OutsideExpectedNote(const ExpectedRange& range, const shell::Translate& translation)
{
    return Said(translation, QT_TRANSLATE_NOOP("Journal", "вне ожидаемого: %1 … %2"),
                {shell::Printf("%.3g", range.low), shell::Printf("%.3g", range.high)});
}

}  // namespace records
