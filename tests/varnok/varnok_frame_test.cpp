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

TEST_F(VarnokFrames, EachClickRepaintsWhatItChangedAndNotTheView)
{
    // The press of a click on `at`, recorded: the move to it is made first, as the lab acts
    // where the pointer last moved to, and it may show or take away an explanation itself.
    // The valve shows nothing at once: it moves from the next step.
    const auto click = [&](QPoint at, const char* what, bool showsAtOnce = true) {
        MoveTo(at);
        StepRepaints record;
        testing_support::RecordRepaints(view, CVarnokView::kLayout, record, [&] { ClickHere(at); });
        EXPECT_EQ(record.uncovered, 0) << what;
        EXPECT_EQ(record.changed > 0, showsAtOnce) << what;
        EXPECT_LT(record.repainted, 100000) << what << ", of " << CVarnokView::kLayout.width * CVarnokView::kLayout.height;
        view.UpdateWindow();
    };
    click(Centre(Button::Start), "Начать");
    for (int experiment = 1; experiment <= 2; ++experiment) {
        click(Centre(varnok::kPumpArea), "the pump");
        ASSERT_TRUE(RunUntil([&] { return !a().m_bRunning; }));
        lab.random.Push({0, 12});
        click(Centre(varnok::kValveArea), "the valve", false);
        ASSERT_TRUE(RunUntil([&] { return a().m_bFinished; }));
        view.UpdateWindow();
        if (experiment == 1)
            click(Centre(Button::Continue), "Продолжить");
    }
    lab.platform.answers = {true};
    click(Centre(Button::Restart), "Сначала");
}

}  // namespace
}  // namespace varnok_testing
