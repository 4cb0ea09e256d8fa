#pragma once

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <string_view>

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

}  // namespace testing_support
