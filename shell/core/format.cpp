#include "format.h"

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace shell {

std::string Printf(const char* format, ...)
{
    std::va_list args;
    va_start(args, format);
    std::va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

std::string FormatDialogFloat(double value)
{
    return Printf("%.6g", value);
}

std::optional<double> ParseDialogNumber(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    std::string number(text);
    for (char& c : number)
        if (c == ',')
            c = '.';
    if (!number.empty() && number.front() == '+')
        number.erase(0, 1);
    double value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    if (number.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string JoinHintLines(std::span<const std::string_view> lines)
{
    std::string text;
    for (const std::string_view line : lines) {
        const auto first = line.find_first_not_of(' ');
        if (first == std::string_view::npos)
            continue;
        for (const char c : line.substr(first))
            if (c != ' ' || text.back() != ' ')
                text += c;
        while (text.back() == ' ')
            text.pop_back();
        // A word broken by a hyphen at the line's end goes on in the next line.
        if (text.size() >= 2 && text.back() == '-' && text[text.size() - 2] != ' ')
            text.pop_back();
        else
            text += ' ';
    }
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace shell
