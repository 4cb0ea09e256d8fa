// The ranges a result is held to, against the labs' own models: every result the apparatus
// gives, worked out as the method guide says from what the record holds, lies within its
// range, and the range reaches no further than the apparatus and the guide's errors allow.

#include "kessor/model/collision_model.h"
#include "tests/dravin/student_timing.h"
#include "mirtel/model/flywheel_model.h"
#include "varnok/model/apparatus.h"

#include "shell/core/format.h"
#include "shell/records/expected_ranges.h"
#include "shell/records/lab_formats.h"
#include "shell/records/record_checks.h"
#include "tests/support/guide_text.h"
#include "tests/support/scripted_random.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace records_testing {
namespace {

using namespace std::chrono_literals;
using records::Lab;

// The record of this journal line, checked.
records::Record CheckedRecord(Lab lab, const std::string& line)
{
    records::Block block;
    block.lab = lab;
    EXPECT_TRUE(records::AppendRecordFields(lab, line, block.recordText)) << line;
    block.AddRecordLine(4);
    return records::CheckBlock(block).records.at(0);
}

TEST(ExpectedRanges, VarnokGammaOfEveryTargetTheApparatusDrawsAndNoFurther)
{
    double least = 10, greatest = 0;
    for (int signDraw : {0, 99})
        for (int deviationDraw = 0; deviationDraw < 25; deviationDraw += 3) {
            varnok::Apparatus a;
            testing_support::ScriptedRandom random({signDraw, deviationDraw});
            a.ResetExperiment();
            a.m_bStarted = a.m_bPumping = a.m_bRunning = true;
            const auto run = [&] {
                while (a.m_bRunning)
                    for (auto wait = a.StepModel(random); wait > 0ms; wait = a.ResumeStep(random)) {
                    }
            };
            run();
            a.m_bValvePressed = a.m_bRunning = true;
            run();
            // The line as the lab's save writes it.
            const std::string line = shell::Printf("N1 | h=%.0f h1=%.0f gamma=%.3f", a.m_aH[1] * 1000.0, a.m_aH1[1] * 1000.0, a.m_aGamma[1]);
            EXPECT_EQ(CheckedRecord(Lab::Varnok, line).cells[3].outsideExpected, "") << line;
            least = std::min(least, static_cast<double>(a.m_aGamma[1]));
            greatest = std::max(greatest, static_cast<double>(a.m_aGamma[1]));
        }
    const auto range = *records::ExpectedRangeOf(Lab::Varnok, {});
    EXPECT_LT(range.high - greatest, 0.01) << "the guide's spread is the apparatus's";
    EXPECT_LT(least - range.low, 0.05);
    EXPECT_EQ(CheckedRecord(Lab::Varnok, "N1 | h=600 h1=284 gamma=1.899").cells[3].outsideExpected, "вне ожидаемого: 1.31 … 1.49");
}

TEST(ExpectedRanges, KessorMomentumRatioOfEveryKindOfRunAndNotThreeOrAHalf)
{
    const int masses[] = {20, 56, 100, 200, 400};
    int runs = 0;
    for (bool elastic : {true, false})
        for (int m1 : masses)
            for (int m2 : masses)
                for (int magnetSteps : {-3, 0, 8})
                    for (int deviation : {0, 10, 19}) {
                        kessor::CollisionModel model;
                        model.SetMass1(m1);
                        model.SetMass2(m2);
                        for (int step = 0; step < std::abs(magnetSteps); ++step)
                            model.DragMagnet(magnetSteps < 0);
                        model.ChooseImpact(elastic);
                        testing_support::ScriptedRandom random({deviation, 19 - deviation});
                        model.PrepareRun(random);
                        model.Release();
                        for (int step = 0; step < 20 && !model.StepSwing(); ++step) {
                        }
                        const std::string line =
                            elastic ? shell::Printf("N1 | elastic phi1=%.1f phi1'=%.2f phi2'=%.2f m1=%d m2=%d", model.m_aPhi1[0],
                                                    model.m_aPhi1After[0], model.m_aPhi2After[0], m1, m2)
                                    : shell::Printf("N1 | inelastic phi1=%.1f phi=%.2f m1=%d m2=%d", model.m_aPhi1[0],
                                                    model.m_aPhi2After[0], m1, m2);
                        const records::Record record = CheckedRecord(Lab::Kessor, line);
                        ASSERT_TRUE(record.cells[8].number) << line;
                        EXPECT_EQ(record.cells[8].outsideExpected, "") << line << ": p′/p " << *record.cells[8].number;
                        ++runs;
                    }
    EXPECT_GT(runs, 400);
    for (const char* line : {"N1 | inelastic phi1=9.0 phi=13.86 m1=100 m2=100", "N1 | inelastic phi1=9.0 phi=2.12 m1=100 m2=100"})
        EXPECT_NE(CheckedRecord(Lab::Kessor, line).cells[8].outsideExpected, "") << line << ": p′/p 3.08 and 0.47";
}

TEST(ExpectedRanges, DravinJOfThePendulumsOwnSwingAndTheStudentsWithinTheStopwatchesError)
{
    int timed = 0;
    for (float m : {0.2f, 1.0f, 5.0f})
        for (float L : {0.1f, 0.125f, 0.2f})
            for (float startAngle : {0.571f, 1.2f})
                for (int gainNoise : {0, 99})
                    for (int reading : {0, 99}) {
                        const dravin_testing::Outcome o = dravin_testing::AsTheStudentTimesIt({m, L, 0.02f, startAngle, {gainNoise, 99, 1}, 400, reading, reading});
                        if (!o.timed || o.ownPeriod < dravin_testing::kShortestPeriod)
                            continue;
                        for (const double J : {o.ownJ, o.shownJ}) {
                            const std::string line = shell::Printf("N1 | m=%.2f L=%.2f r=0.02 t1=%.2f t2=%.2f n1=10 n2=20 T10= T20= Tsr= J=%.4f",
                                                                   m, L, o.t1, o.t2, J);
                            EXPECT_EQ(CheckedRecord(Lab::Dravin, line).cells[11].outsideExpected, "") << line;
                        }
                        ++timed;
                    }
    EXPECT_GT(timed, 20);
    EXPECT_DOUBLE_EQ(records::expected::kG, dravin_testing::kG);
    EXPECT_DOUBLE_EQ(records::expected::kPeriodError, dravin_testing::kPeriodError);
    const std::string doubled = "N1 | m=1.00 L=0.15 r=0.02 t1=19.37 t2=38.05 n1=10 n2=20 T10= T20= Tsr= J=0.28";
    EXPECT_NE(CheckedRecord(Lab::Dravin, doubled).cells[11].outsideExpected, "") << "J of a period twice as long";
}

TEST(ExpectedRanges, MirtelJOfEveryWheelTheApparatusDrawsWithinTheGuidesError)
{
    double least = 1, greatest = 0;
    for (int draw : {0, 9, 12345, 32767}) {
        mirtel::FlywheelModel model;
        testing_support::ScriptedRandom random({draw});
        model.DrawInertia(random);
        least = std::min(least, static_cast<double>(model.m_fInertia));
        greatest = std::max(greatest, static_cast<double>(model.m_fInertia));
    }
    const auto range = *records::ExpectedRangeOf(Lab::Mirtel, {});
    EXPECT_NEAR(range.low, least * (1 - records::expected::kWheelJError), 1e-6);
    EXPECT_NEAR(range.high, greatest * (1 + records::expected::kWheelJError), 1e-6);
    EXPECT_NE(testing_support::GuideText("mirtel").find("около 5 %"), std::string::npos) << "the guide states the error of J";
    const auto row = [](const std::string& J) { return "N1 |  r=0.017000 t=37.840000  N1=2.000000 N2=7.500000 J=" + J + " J_s="; };
    EXPECT_EQ(CheckedRecord(Lab::Mirtel, row("0.060")).cells[5].outsideExpected, "");
    EXPECT_EQ(CheckedRecord(Lab::Mirtel, row("0.6")).cells[5].outsideExpected, "вне ожидаемого: 0.0522 … 0.0672");
}

}  // namespace
}  // namespace records_testing
