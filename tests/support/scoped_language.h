#pragma once

// The programs' language chosen from a locale for one test: the locale's variables set, the
// suite's and the toolkit's translations loaded for it; the variables as they were and the
// translations loaded again at the end.

#include "shell/qt/toolkit_translations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace testing_support {

class ScopedLanguage {
public:
    // `locale` as LANG holds it ("en_GB.UTF-8"); LANGUAGE, LC_ALL and LC_MESSAGES unset.
    explicit ScopedLanguage(const char* locale)
    {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* old = std::getenv(name);
            m_old[name] = old ? std::optional<std::string>(old) : std::nullopt;
            unsetenv(name);
        }
        setenv("LANG", locale, 1);
        shell::LoadToolkitTranslations();
    }
    ~ScopedLanguage()
    {
        for (const auto& [name, value] : m_old)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        shell::LoadToolkitTranslations();
    }
    ScopedLanguage(const ScopedLanguage&) = delete;
    ScopedLanguage& operator=(const ScopedLanguage&) = delete;

private:
    std::map<std::string, std::optional<std::string>> m_old;
};

// A fixture whose tests run once in each language the suite speaks, with
// INSTANTIATE_TEST_SUITE_P(Languages, <its name>, EachLanguage()).
class InEachLanguage : public ::testing::TestWithParam<const char*> {
protected:
    ScopedLanguage language{GetParam()};
};

inline auto EachLanguage()
{
    return ::testing::Values("ru_RU.UTF-8", "en_US.UTF-8");
}

}  // namespace testing_support
