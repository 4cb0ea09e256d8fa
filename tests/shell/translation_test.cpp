#include "shell/core/translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct LocaleCase {
    std::map<std::string, std::string> variables;
    std::string language;
};

// The language follows the locale as a GNU program's messages do, among Russian and the suite's
// translations ("en" and, here, "pt_BR"); Russian wherever none of them is asked for.
TEST(Translation, TheLanguageFollowsTheLocaleAndFallsBackToRussian)
{
    const std::vector<std::string> translated{"en", "pt_BR"};
    const LocaleCase cases[] = {
        {{}, "ru"},
        {{{"LANG", "C"}}, "ru"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "en"}}, "ru"},  // LANGUAGE counts only outside the C locale
        {{{"LANG", "POSIX"}}, "ru"},
        {{{"LANG", "en_GB.UTF-8"}}, "en"},
        {{{"LANG", "en_US.UTF-8@euro"}}, "en"},
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "de_DE.UTF-8"}}, "ru"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de:en"}}, "en"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, "ru"},  // the list alone decides
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}, "ru"},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", ""}}, "en"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "::fr::en_AU"}}, "en"},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {{{"LANG", "pt_PT.UTF-8"}}, "ru"},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, "en"},
        {{{"LC_ALL", "C"}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "en_GB.UTF-8"}}, "ru"},
        {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "en"},
        {{{"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANG", "en_IE.UTF-8"}}, "en"},
    };
    for (const LocaleCase& c : cases) {
        std::string shown;
        for (const auto& [name, value] : c.variables)
            shown += name + "=" + value + " ";
        const auto variable = [&c](const char* name) -> const char* {
            const auto found = c.variables.find(name);
            return found != c.variables.end() ? found->second.c_str() : nullptr;
        };
        EXPECT_EQ(shell::ChooseLanguage(variable, translated), c.language) << shown;
    }
}

TEST(Translation, FillInPutsTheValuesInTheirPlaces)
{
    EXPECT_EQ(shell::FillIn("%1 — «%2». %3", {"Dravin", "Физический маятник", "50%"}), "Dravin — «Физический маятник». 50%");
    EXPECT_EQ(shell::FillIn("%2, %1; %", {"a", "%1"}), "%1, a; %");
}

}  // namespace
