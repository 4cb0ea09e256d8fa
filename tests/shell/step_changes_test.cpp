#include "shell/core/step_changes.h"

#include <gtest/gtest.h>

namespace {

using shell::Rect;

bool Covers(const std::vector<Rect>& cover, const Rect& part)
{
    for (const Rect& r : cover)
        if (r.left <= part.left && r.top <= part.top && r.right >= part.right && r.bottom >= part.bottom)
            return true;
    return false;
}

TEST(StepChanges, OverlappingPartsJoinAndDistantOnesStayApartUntilThereAreTooMany)
{
    shell::StepChanges changes;
    changes.Moved({0, 0, 10, 10}, {2, 0, 12, 10});    // a shape moved 2 px
    changes.Changed({100, 100, 110, 110});              // far away
    changes.Changed({130, 100, 140, 110});              // near the second
    EXPECT_EQ(changes.Joined(8), (std::vector<Rect>{{0, 0, 12, 10}, {100, 100, 110, 110}, {130, 100, 140, 110}}));
    EXPECT_EQ(changes.Joined(2), (std::vector<Rect>{{0, 0, 12, 10}, {100, 100, 140, 110}})) << "the nearer pair joins first";
    EXPECT_EQ(changes.Joined(1), (std::vector<Rect>{{0, 0, 140, 110}}));
}

TEST(StepChanges, ALineIsCoveredByBoxesAlongItNotByItsBoundingBox)
{
    shell::StepChanges changes;
    changes.Line({0, 0}, {120, 120}, 1);
    long long area = 0;
    for (const Rect& box : changes.Parts())
        area += static_cast<long long>(box.Width()) * box.Height();
    EXPECT_LT(area, 120 * 120 / 2);
    for (int along = 0; along <= 120; along += 10)
        EXPECT_TRUE(Covers(changes.Parts(), {along, along, along + 1, along + 1})) << along;
    EXPECT_TRUE(shell::StepChanges().Joined(4).empty());
}

TEST(StepChanges, LinesThatRunAlikeAreCutAtTheSameEdgesSoTheirRepaintBreaksIntoFewBands)
{
    // A thread before and after a step, and its neighbour: boxes that share their edges.
    const auto edges = [](shell::Point from, shell::Point to) {
        shell::StepChanges changes;
        changes.Line(from, to, 2);
        std::vector<int> inner;
        for (std::size_t i = 0; i + 1 < changes.Parts().size(); ++i)
            inner.push_back(changes.Parts()[i].bottom);
        return inner;
    };
    const std::vector<int> thread = edges({100, 30}, {112, 330});
    EXPECT_EQ(thread, edges({100, 30}, {106, 330}));
    EXPECT_EQ(thread, edges({140, 330}, {130, 30})) << "whichever end it is drawn from";
    EXPECT_EQ(thread, (std::vector<int>{40, 80, 120, 160, 200, 240, 280, 320}));
}

}  // namespace
