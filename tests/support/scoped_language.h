#pragma once

// The programs' language chosen from a locale for one test: the locale's variables set, the
// suite's and the toolkit's translations loaded for it; the variables as they were and the
// translations loaded again at the end.

#include "shell/qt/toolkit_translations.h"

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

}  // namespace testing_support
