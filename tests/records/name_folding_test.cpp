#include "shell/records/name_folding.h"

#include <gtest/gtest.h>

namespace records_testing {
namespace {

TEST(FoldedName, SpellingsOfOneNameOrGroupShareAKey)
{
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"letter case", "ИС-11", "ис-11", true},
        {"a hyphen dropped", "ИС-11", "ИС11", true},
        {"spaces and a non-breaking space", "ИС 11", "ИС\u00A011", true},
        {"other dashes", "ИС\u201311", "ИС\u221211", true},
        {"ё as е, in either case", "СОЛОВЬЁВ", "соловьев", true},
        {"Latin look-alikes", "COKOЛOB", "соколов", true},
        {"small Latin look-alikes", "ceкpeтapь", "секретарь", true},
        {"Latin without a look-alike stays Latin", "Ivan", "ivan", true},
        {"a different letter", "ИС-11", "ИС-12", false},
        {"и is no й", "Иванов", "Йванов", false},
        {"a digit stays a digit", "Ф-11", "Ф-1l", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records::FoldedName(c.a) == records::FoldedName(c.b), c.same) << c.name;
    EXPECT_EQ(records::FoldedName("Ёлкина-Петрова"), "елкинапетрова");
    EXPECT_EQ(records::FoldedName("\xC0\xFF"), "\xC0\xFF") << "bytes that are no UTF-8 are kept";
    EXPECT_EQ(records::FoldedName(""), "");
}

}  // namespace
}  // namespace records_testing
