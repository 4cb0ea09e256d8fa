#pragma once

#include "journal_model.h"
#include "shell/core/translation.h"

#include <optional>
#include <span>
#include <string>

namespace records {

// The values a result may take on the lab's apparatus, measured as its method guide says.
struct ExpectedRange {
    double low = 0, high = 0;
    bool Holds(double value) const { return value >= low && value <= high; }
};

// What each lab's guide states of its apparatus.
namespace expected {
inline constexpr double kGammaOfAir = 1.40, kGammaSpread = 0.09;  // Varnok: each experiment's γ
inline constexpr double kLeastRunG = 7.4, kGreatestRunG = 10.7;   // Pellim: each run's g, m/s²
inline constexpr double kPellimS1 = 1.618, kPellimS2 = 1.05;      // Pellim: the paths with the pulley at its start, m
inline constexpr double kLeastWheelJ = 0.055, kGreatestWheelJ = 0.064;  // Mirtel: the wheel's J, kg·m²
inline constexpr double kWheelJError = 0.05;                      // Mirtel: a measured J, relative
inline constexpr double kG = 9.81;                                // Dravin: m/s²
inline constexpr double kPeriodError = 0.25;                      // Dravin: ΔT of a timed period, s

// Kessor: the share of the momentum left after the impact, and how far the momentum after
// may stray from that share, per gram of both balls or, where the heavier ball's shift is
// what strays, of m2 alone (г·град).
struct MomentumShare {
    double share, strayPerGram;
    bool strayOfM2Alone = false;
    double Stray(double m1, double m2) const { return strayPerGram * (strayOfM2Alone ? m2 : m1 + m2); }
};
MomentumShare KessorShare(bool elastic, double m1, double m2);
}  // namespace expected

// The range the record's results (the cells `ExpectedCells` names) may take, worked out from
// the record's own values where it depends on them; none when those do not allow it.
std::optional<ExpectedRange> ExpectedRangeOf(Lab lab, const Record& record);

// The cells of a record held to the range: the lab's results.
std::span<const int> ExpectedCells(Lab lab);

// Pellim's g from a row's m, M and t, with the pulley at its start (the log holds no paths).
double PellimG(double m, double M, double t);

// "вне ожидаемого: 1.31 … 1.49", the note a value outside its range carries, in the language
// `translation` gives.
std::string OutsideExpectedNote(const ExpectedRange& range, const shell::Translate& translation = shell::Untranslated);

}  // namespace records
