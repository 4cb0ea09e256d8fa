// The lab worked at random in a window of any size, down to a pixel: nothing it draws is
// given a size of zero or less.

#include "tests/support/random_input.h"
#include "varnok_fixture.h"

namespace varnok_testing {
namespace {

TEST_F(VarnokTest, AtAnySizeNoFontOrPenIsSizedZeroOrLess)
{
    const auto onExit = [&](QPoint at) { return shell::PtInRect(varnok::ButtonRect(Button::Exit), view.Host().ToClient(at)); };
    for (const unsigned seed : {1u, 2u, 3u}) {
        testing_support::ToolkitWarnings warnings;
        testing_support::WorkAtRandom(WidgetOf(view), lab.time, QSize(900, 700), 1500, seed, onExit, "Выход");
        EXPECT_EQ(warnings.Containing("size <= 0"), std::vector<std::string>{}) << "seed " << seed;
    }
}

}  // namespace
}  // namespace varnok_testing
