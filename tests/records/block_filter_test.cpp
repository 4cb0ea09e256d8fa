#include "shell/records/block_filter.h"
#include "shell/records/group_results.h"

#include <gtest/gtest.h>

namespace records_testing {
namespace {

using records::Lab;

records::Block MakeBlock(Lab lab, std::string surname, std::string group, int day, std::optional<double> result = {})
{
    records::Block block;
    block.lab = lab;
    block.surname = std::move(surname);
    block.group = std::move(group);
    block.when = records::DateTime{2026, 3, day, 9, 0, 0};
    block.result = result;
    return block;
}

TEST(BlockFilter, EachSettingNarrowsAndTheDaysAreInclusive)
{
    const records::Block block = MakeBlock(Lab::Dravin, "Ёлкина", "Ф-11", 5);
    struct Case {
        const char* name;
        records::BlockFilter filter;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"nothing set", {}, true},
        {"its lab", {.lab = Lab::Dravin}, true},
        {"another lab", {.lab = Lab::Mirtel}, false},
        {"its group", {.group = "Ф-11"}, true},
        {"a group it begins", {.group = "Ф-1"}, false},
        {"from its day", {.firstDay = records::DayKey(2026, 3, 5)}, true},
        {"to its day", {.lastDay = records::DayKey(2026, 3, 5)}, true},
        {"from the day after", {.firstDay = records::DayKey(2026, 3, 6)}, false},
        {"a part of the surname in other letter case", {.surnamePart = "ЁЛК"}, true},
        {"е for ё", {.surnamePart = "елкина"}, true},
        {"another surname", {.surnamePart = "Петр"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.filter.Passes(block), c.passes) << c.name;
    records::Block undated = block;
    undated.when.reset();
    EXPECT_FALSE((records::BlockFilter{.lastDay = records::DayKey(2030, 1, 1)}.Passes(undated))) << "no date, no day";
}

TEST(GroupResults, EachStudentsLatestResultAndTheGroupsMedian)
{
    const std::vector<records::Block> blocks = {
        MakeBlock(Lab::Dravin, "Иванов", "Ф-11", 1, 0.030), MakeBlock(Lab::Dravin, "Иванов", "Ф-11", 9, 0.034),
        MakeBlock(Lab::Dravin, "Петров", "Ф-11", 2, 0.020), MakeBlock(Lab::Dravin, "Сидорова", "Ф-11", 3),
        MakeBlock(Lab::Dravin, "Смирнов", "Ф-12", 3, 0.9), MakeBlock(Lab::Mirtel, "Петров", "Ф-11", 3, 0.5),
    };
    std::vector<records::ChosenBlock> chosen;
    for (const records::Block& block : blocks)
        chosen.push_back({nullptr, &block});
    const records::GroupResults results = records::ResultsOfGroup(chosen, Lab::Dravin, "Ф-11");
    ASSERT_EQ(results.students.size(), 2u) << "a block without a result gives none";
    EXPECT_EQ(results.students[0].surname, "Иванов");
    EXPECT_DOUBLE_EQ(results.students[0].value, 0.034);
    EXPECT_DOUBLE_EQ(*results.median, 0.027);
    EXPECT_DOUBLE_EQ(*records::Median({3, 1, 2}), 2);
    EXPECT_FALSE(records::Median({}));
}

}  // namespace
}  // namespace records_testing
