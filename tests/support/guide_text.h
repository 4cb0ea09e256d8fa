#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// A file of the sources, whole.
inline std::string SourceFile(const std::string& path)
{
    std::ifstream file(std::string(FIZLAB_SOURCE_DIR) + "/" + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// `markup` with the usual entities written out.
inline std::string EntitiesWrittenOut(std::string markup)
{
    markup = std::regex_replace(markup, std::regex("&gt;"), ">");
    markup = std::regex_replace(markup, std::regex("&lt;"), "<");
    markup = std::regex_replace(markup, std::regex("&quot;"), "\"");
    markup = std::regex_replace(markup, std::regex("&apos;"), "'");
    return std::regex_replace(markup, std::regex("&amp;"), "&");
}

// The text of a lab's method guide (its folder's guide/guide.html, or `file` beside it) without
// its markup, blanks run together and the usual entities written out, so that a test can look
// for the constants and tolerances the guide states.
inline std::string GuideText(std::string_view lab, std::string_view file = "guide.html")
{
    const std::string html = SourceFile(std::string(lab) + "/guide/" + std::string(file));
    // Formatting inside a line joins what it marks (m<sub>1</sub> reads m1); other tags part words.
    std::string text = std::regex_replace(html, std::regex("</?(i|b|sub|sup|span|em|strong)( [^>]*)?>"), "");
    text = EntitiesWrittenOut(std::regex_replace(text, std::regex("<[^>]*>"), " "));
    return std::regex_replace(text, std::regex("&nbsp;|\\s+"), " ");
}

// The sources a lab's program is built from (its own folder and the shell), with the '&' of
// menu and button accelerators taken out.
inline std::string LabProgramSources(std::string_view lab)
{
    std::string all;
    for (const std::string& folder : {std::string(lab), std::string("shell")})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(FIZLAB_SOURCE_DIR) + "/" + folder)) {
            const std::string extension = entry.path().extension().string();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
                continue;
            std::ifstream file(entry.path());
            all.append(std::istreambuf_iterator<char>(file), {});
        }
    all.erase(std::remove(all.begin(), all.end(), '&'), all.end());
    return all;
}

// The names between `open` and `close` in `text`.
inline std::vector<std::string> QuotedNames(const std::string& text, const std::string& open, const std::string& close)
{
    std::vector<std::string> names;
    for (std::size_t start = text.find(open); start != std::string::npos; start = text.find(open, start + 1)) {
        const std::size_t end = text.find(close, start);
        if (end == std::string::npos)
            break;
        names.push_back(text.substr(start + open.size(), end - start - open.size()));
    }
    return names;
}

// The names the English guide puts in “” (the captions, buttons and menu items the student is
// told to look for) that no text of the English catalogue translates to, the '&' of
// accelerators left out.
inline std::vector<std::string> EnglishGuideNamesNotTranslated(std::string_view lab)
{
    const std::string catalogue = SourceFile("translations/fizlab_en.ts");
    std::string translations;
    for (const std::string& translation : QuotedNames(catalogue, "<translation>", "</translation>"))
        translations += '\x1f' + EntitiesWrittenOut(translation) + '\x1f';
    translations.erase(std::remove(translations.begin(), translations.end(), '&'), translations.end());
    std::vector<std::string> lacking;
    for (const std::string& name : QuotedNames(GuideText(lab, "guide.en.html"), "“", "”"))
        if (translations.find('\x1f' + name + '\x1f') == std::string::npos)
            lacking.push_back(name);
    return lacking;
}

// The names the guide puts in «» (the captions, buttons and menu items the student is told to
// look for) that no source of the lab's program holds as a whole string.
inline std::vector<std::string> GuideNamesTheProgramLacks(std::string_view lab)
{
    const std::string sources = LabProgramSources(lab);
    std::vector<std::string> lacking;
    for (const std::string& name : QuotedNames(GuideText(lab), "«", "»"))
        if (sources.find('"' + name + '"') == std::string::npos)
            lacking.push_back(name);
    return lacking;
}

}  // namespace testing_support
