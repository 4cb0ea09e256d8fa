#include "varnok_fixture.h"
#include "tests/support/step_repaints.h"

namespace varnok_testing {
namespace {

using testing_support::StepRepaints;

struct VarnokFrames : VarnokTest {
    // Takes steps while `going` holds, `most` at most, and records what they changed.
    StepRepaints Steps(const std::function<bool()>& going, int most = 100)
    {
        StepRepaints record;
        while (going() && record.steps < most)
            testing_support::TakeStep(view, CVarnokView::kLayout, lab.time, record);
        return record;
    }
};

TEST_F(VarnokFrames, EachStepRepaintsWhatItMovedAndLittleElse)
{
    ClickAt(Button::Start);
    ClickAt(Centre(varnok::kPumpArea));
    const StepRepaints pumping = Steps([&] { return a().m_bPumping; }, 120);
    ASSERT_TRUE(RunUntil([&] { return a().m_nClampY > 105 || !a().m_bRunning; }));
    const StepRepaints clamping = Steps([&] { return a().m_bRunning; });
    lab.random.Push({0, 12});
    ClickAt(Centre(varnok::kValveArea));
    const StepRepaints valveAndWarming = Steps([&] { return !a().m_bFinished; });
    for (const StepRepaints& stage : {pumping, clamping, valveAndWarming}) {
        EXPECT_EQ(stage.uncovered, 0) << "every changed pixel is repainted";
        EXPECT_GT(stage.changed, 0);
    }
    // A pump step moves the handle's crossbar by a pixel, and maybe a water surface and the
    // last digit of h: a few hundred pixels, where the work area has three hundred thousand.
    // The smoothed edges and the cells of the digits make the repaint a few times what the
    // step changes to the pixel.
    EXPECT_LT(pumping.mostRepainted, 1000);
    EXPECT_LE(pumping.repainted, 5 * pumping.changed);
    EXPECT_LE(clamping.repainted, 4 * clamping.changed);
    EXPECT_LE(valveAndWarming.repainted, 4 * valveAndWarming.changed);
    EXPECT_LT(valveAndWarming.mostRepainted, 30000) << "the step that ends the experiment, with its hint, row and hand";
}

}  // namespace
}  // namespace varnok_testing
