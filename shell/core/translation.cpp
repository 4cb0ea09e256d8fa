#include "translation.h"

#include <algorithm>
#include <optional>

namespace shell {

namespace {

constexpr std::string_view kSourceLanguage = "ru";

// "en_GB.UTF-8@euro" without its code set and modifier: "en_GB".
std::string_view WithoutCodeSet(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of(".@"));
}

// The language the suite speaks for one locale name: that of its country, else of its language.
std::optional<std::string> Spoken(std::string_view name, const std::vector<std::string>& translated)
{
    const std::string_view country = WithoutCodeSet(name);
    const std::string_view language = country.substr(0, country.find('_'));
    for (const std::string_view wanted : {country, language}) {
        if (wanted == kSourceLanguage)
            return std::string(kSourceLanguage);
        if (std::find(translated.begin(), translated.end(), wanted) != translated.end())
            return std::string(wanted);
    }
    return std::nullopt;
}

}  // namespace

std::string Untranslated(const char*, const char* source)
{
    return source;
}

std::string FillIn(std::string_view text, std::initializer_list<std::string_view> values)
{
    std::string filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t number = i + 1 < text.size() && text[i] == '%' ? std::size_t(text[i + 1] - '1') : values.size();
        if (number < values.size()) {
            filled += values.begin()[number];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

std::string ChooseLanguage(const std::function<const char*(const char*)>& variable,
                           const std::vector<std::string>& translated)
{
    const auto value = [&variable](const char* name) -> std::string_view {
        const char* text = variable(name);
        return text != nullptr ? text : "";
    };
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale = value(name); !locale.empty())
            break;
    const std::string_view bare = WithoutCodeSet(locale);
    if (bare.empty() || bare == "C" || bare == "POSIX")
        return std::string(kSourceLanguage);

    std::string_view languages = value("LANGUAGE");
    if (languages.empty())
        languages = locale;
    while (!languages.empty()) {
        const std::size_t colon = std::min(languages.find(':'), languages.size());
        if (const std::optional<std::string> spoken = Spoken(languages.substr(0, colon), translated))
            return *spoken;
        languages.remove_prefix(std::min(colon + 1, languages.size()));
    }
    return std::string(kSourceLanguage);
}

}  // namespace shell
