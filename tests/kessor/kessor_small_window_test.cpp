// The lab worked at random in a window of any size, down to a pixel: nothing it draws is
// given a size of zero or less.

#include "kessor_fixture.h"
#include "tests/support/random_input.h"

namespace kessor_testing {
namespace {

TEST(KessorAnySize, NoFontOrPenIsSizedZeroOrLess)
{
    for (const unsigned seed : {1u, 2u, 3u}) {
        testing_support::ToolkitWarnings warnings;
        KessorStand stand;
        const auto onExit = [&](QPoint at) {
            const shell::Point client = stand.view.Host().ToClient(at);
            return shell::PtInRect(stand.view.m_rcExit, client);
        };
        testing_support::WorkAtRandom(WidgetOf(stand.view), stand.lab.time, QSize(900, 700), 1500, seed, onExit, "Выход");
        EXPECT_EQ(warnings.Containing("size <= 0"), std::vector<std::string>{}) << "seed " << seed;
    }
}

}  // namespace
}  // namespace kessor_testing
