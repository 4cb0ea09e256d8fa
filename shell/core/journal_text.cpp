#include "journal_text.h"

#include "format.h"

#include <algorithm>

namespace shell {

std::string OneLine(std::string_view text)
{
    std::string line(text);
    std::replace_if(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }, ' ');
    return line;
}

std::string JournalBlockOpening(std::string_view surname, std::string_view group, const LocalTime& time)
{
    return "\n" + OneLine(surname) + ", группа " + OneLine(group) + "\n" +
           Printf("%d/%d/%d  %d:%d:%d", time.year, time.month, time.day, time.hour, time.minute, time.second);
}

}  // namespace shell
