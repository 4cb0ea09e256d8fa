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

// The text of a lab's method guide (its folder's guide/guide.html) without its markup, blanks
// run together and the usual entities written out, so that a test can look for the constants and tolerances the guide states.
inline std::string GuideText(std::string_view lab)
{
    std::ifstream file(std::string(FIZLAB_SOURCE_DIR) + "/" + std::string(lab) + "/guide/guide.html");
    const std::string html{std::istreambuf_iterator<char>(file), {}};
    // Formatting inside a line joins what it marks (m<sub>1</sub> reads m1); other tags part words.
    std::string text = std::regex_replace(html, std::regex("</?(i|b|sub|sup|span|em|strong)( [^>]*)?>"), "");
    text = std::regex_replace(text, std::regex("<[^>]*>"), " ");
    text = std::regex_replace(text, std::regex("&gt;"), ">");
    text = std::regex_replace(text, std::regex("&lt;"), "<");
    text = std::regex_replace(text, std::regex("&amp;"), "&");
    text = std::regex_replace(text, std::regex("&nbsp;|\\s+"), " ");
    return text;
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

// The names the guide puts in «» (the captions, buttons and menu items the student is told to
// look for) that no source of the lab's program holds as a whole string.
inline std::vector<std::string> GuideNamesTheProgramLacks(std::string_view lab)
{
    const std::string text = GuideText(lab);
    const std::string sources = LabProgramSources(lab);
    const std::string open = "«", close = "»";
    std::vector<std::string> lacking;
    for (std::size_t start = text.find(open); start != std::string::npos; start = text.find(open, start + 1)) {
        const std::size_t end = text.find(close, start);
        if (end == std::string::npos)
            break;
        const std::string name = text.substr(start + open.size(), end - start - open.size());
        if (sources.find('"' + name + '"') == std::string::npos)
            lacking.push_back(name);
    }
    return lacking;
}

}  // namespace testing_support
