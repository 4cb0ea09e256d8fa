#include "shell/records/journal_reader.h"
#include "shell/records/lab_formats.h"
#include "shell/records/record_checks.h"

#include <gtest/gtest.h>

namespace records_testing {
namespace {

using records::Lab;
using records::Mark;

// The block of one lab holding these record lines.
records::CheckedBlock Checked(Lab lab, const std::vector<std::string>& lines)
{
    records::Block block;
    block.lab = lab;
    int number = 3;
    for (const std::string& line : lines) {
        EXPECT_TRUE(records::AppendRecordFields(lab, line, block.recordText)) << line;
        block.AddRecordLine(++number);
    }
    return records::CheckBlock(block);
}

// The marks of the first record: one letter per cell, '.' none, 'n' not a number, 'x' disagrees.
std::string Marks(const records::Record& record)
{
    std::string marks;
    for (const records::Cell& cell : record.cells)
        marks += cell.mark == Mark::None ? '.' : cell.mark == Mark::NotANumber ? 'n' : 'x';
    return marks;
}

std::string DravinRecord(const std::string& T10, const std::string& T20, const std::string& Tsr)
{
    return "N1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10=" + T10 + " T20=" + T20 + " Tsr=" + Tsr + " J=0.031";
}

TEST(RecordChecks, DravinPeriodsAgreeToTwoDecimalsWithAPointOrAComma)
{
    struct Case {
        std::string T10, T20, Tsr, marks;
    };
    // t1/10 = 1.937, t2/20 = 1.9025, their mean 1.91975.
    const std::vector<Case> cases = {
        {"1.94", "1.90", "1.92", "............"},
        {"1,937", "1,9025", "1,92", "............"},
        {"1.93", "1.90", "1.92", "........x..."},      // cut off instead of rounded
        {"1.84", "1.90", "1.87", "........x..."},      // T10 wrong, Tср the mean of what was typed
        {"1.94", "1.90", "1.99", "..........x."},      // Tср the mean of neither
        {"1.9", "1.90", "1.92", "........x..."},       // one decimal is not the rounding of two
        {"", "", "", "............"},                  // not filled in: nothing to mark
        {"1.94с", "1..9", "1.92", "........nn.."},
    };
    for (const Case& c : cases) {
        const auto checked = Checked(Lab::Dravin, {DravinRecord(c.T10, c.T20, c.Tsr)});
        EXPECT_EQ(Marks(checked.records[0]), c.marks) << c.T10 << " " << c.T20 << " " << c.Tsr;
    }
    const auto wrong = Checked(Lab::Dravin, {DravinRecord("1.84", "1.90", "1.87")});
    EXPECT_EQ(wrong.records[0].cells[8].reason, "t1/n1 = 1.937, записано 1.84");
    EXPECT_EQ(wrong.marks, 1);
}

// Each rule a worked-out value is held to, with the cases that show it: a value typed with
// too few digits is no rounding of the right one, a mean of periods rounded first is right.
TEST(RecordChecks, AWorkedOutValueAgreesWithinWhatTheDigitsHoldOrTheStatedFraction)
{
    const auto mirtel = [](const std::string& J, const std::string& Js) {
        std::vector<std::string> rows;
        for (int n = 1; n <= 5; ++n)
            rows.push_back("N" + std::to_string(n) + " |  r=0.017000 t=5.250000  N1=2.000000 N2=7.500000 J=" + J
                           + " J_s=" + (n == 1 ? Js : ""));
        return rows;
    };
    const auto dravin = [](const std::string& t1, const std::string& t2, const std::string& Tsr) {
        return std::vector<std::string>{"N1 | m=1.00 L=0.15 r=0.02 t1=" + t1 + " t2=" + t2 + " n1=10 n2=20 T10= T20= Tsr=" + Tsr
                                        + " J=0.031"};
    };
    struct Case {
        const char* rule;
        Lab lab;
        std::vector<std::string> lines;
        int marks;
    };
    const std::vector<Case> cases = {
        {"γ: one digit for 1.336", Lab::Varnok, {"N1 | h=600 h1=151 gamma=1"}, 1},
        {"γ: one decimal for 1.364", Lab::Varnok, {"N1 | h=600 h1=160 gamma=1.4"}, 1},
        {"γ: two decimals for 1.364", Lab::Varnok, {"N1 | h=600 h1=160 gamma=1.36"}, 0},
        {"γ: within half a percent", Lab::Varnok, {"N1 | h=600 h1=160 gamma=1.370"}, 0},
        {"Jср: 0 for 0.0606", Lab::Mirtel, mirtel("0.0606", "0"), 1},
        {"Jср: 0.1 for 0.0606", Lab::Mirtel, mirtel("0.0606", "0.1"), 1},
        {"Jср: three decimals for 0.0606", Lab::Mirtel, mirtel("0.0606", "0.061"), 0},
        {"Jср: 0.06 for 0.0606, within one percent", Lab::Mirtel, mirtel("0.0606", "0.06"), 0},
        {"Jср: to the digits the J are typed with", Lab::Mirtel, mirtel("0.06", "0.06"), 0},
        {"Tср: the rounded periods' mean 1.855, rounded up", Lab::Dravin, dravin("18.49", "37.19", "1.86"), 0},
        {"Tср: the exact periods' mean 1.854, rounded", Lab::Dravin, dravin("18.49", "37.19", "1.85"), 0},
        {"Tср: the mean of neither", Lab::Dravin, dravin("18.49", "37.19", "1.87"), 1},
        {"Tср: one decimal", Lab::Dravin, dravin("18.49", "37.19", "1.9"), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Checked(c.lab, c.lines).marks, c.marks) << c.rule;
}

TEST(RecordChecks, MirtelMeanIsTheMeanOfTheTypedJ)
{
    const auto row = [](int n, const std::string& J, const std::string& Js) {
        return "N" + std::to_string(n) + " |  r=0.017000 t=5.250000  N1=2.000000 N2=7.500000 J=" + J + " J_s=" + Js;
    };
    EXPECT_EQ(Checked(Lab::Mirtel, {row(1, "0.0012", "0.0013"), row(2, "0,0014", ""), row(3, "", "")}).marks, 0);
    const auto wrong = Checked(Lab::Mirtel, {row(1, "0.0012", "0.0015"), row(2, "0.0014", "0.0013")});
    EXPECT_EQ(Marks(wrong.records[0]), "......x");
    EXPECT_EQ(Marks(wrong.records[1]), ".......");
    const auto unreadable = Checked(Lab::Mirtel, {row(1, "0.0012", "0.0013"), row(2, "много", "")});
    EXPECT_EQ(Marks(unreadable.records[1]), ".....n.");
    EXPECT_EQ(unreadable.marks, 1) << "Jср cannot be checked, and is not marked";
    EXPECT_NE(std::find(unreadable.notes.begin(), unreadable.notes.end(), "Jср не проверено: не все введённые J — числа"),
              unreadable.notes.end());
}

TEST(RecordChecks, ChecksThatNeedAConstantTheRecordLacksSaySo)
{
    for (const Lab lab : {Lab::Dravin, Lab::Mirtel, Lab::Pellim})
        EXPECT_NE(records::UncheckedNote(lab).find("нет"), std::string::npos) << records::LabName(lab);
}

TEST(RecordChecks, VarnokGammaIsHOverHMinusH1ToTheRecordedMillimetres)
{
    struct Case {
        std::string line, marks;
    };
    const std::vector<Case> cases = {
        {"N1 | h=600 h1=151 gamma=1.336", "...."},
        {"N1 | h=600 h1=151 gamma=1.34", "...."},
        {"N1 | h=600 h1=187 gamma=1.453", "...."},
        {"N1 | h=600 h1=151 gamma=1.40", "...x"},
        {"N1 | h=600 h1=600 gamma=1.40", "...x"},
        {"N1 | h=600 h1= gamma=1.336", "..n."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marks(Checked(Lab::Varnok, {c.line}).records[0]), c.marks) << c.line;
}

TEST(RecordChecks, KessorMassesAndAnglesAreThoseTheApparatusGives)
{
    struct Case {
        std::string line, marks;
    };
    const std::vector<Case> cases = {
        {"N1 | elastic phi1=9.0 phi1'=0.10 phi2'=6.30 m1=20 m2=20", "........."},
        {"N1 | inelastic phi1=5.3 phi=2.10 m1=400 m2=20", "........."},
        {"N1 | elastic phi1=9.2 phi1'=0.10 phi2'=6.30 m1=21 m2=500", "..x...xx."},
        {"N1 | elastic phi1=9.0 phi1'=? phi2'=6.30 m1=20 m2=20", "...n....."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Marks(Checked(Lab::Kessor, {c.line}).records[0]), c.marks) << c.line;
}

TEST(RecordChecks, HalfUnitFollowsTheWrittenDigits)
{
    EXPECT_DOUBLE_EQ(records::HalfUnitOfLastDigit("1.94"), 0.005);
    EXPECT_DOUBLE_EQ(records::HalfUnitOfLastDigit("1,9"), 0.05);
    EXPECT_DOUBLE_EQ(records::HalfUnitOfLastDigit("2"), 0.5);
    EXPECT_DOUBLE_EQ(records::HalfUnitOfLastDigit("1.2e-3"), 0.00005);
}

}  // namespace
}  // namespace records_testing
