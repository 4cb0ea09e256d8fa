#include "student_match.h"

#include "text_decoding.h"

#include <array>
#include <utility>

namespace records {

namespace {

// The Latin letters, small after case folding, that a Cyrillic one looks like, small too.
constexpr std::array<std::pair<char, std::string_view>, 12> kLookalikes{{
    {'a', "а"}, {'b', "в"}, {'c', "с"}, {'e', "е"}, {'h', "н"}, {'k', "к"},
    {'m', "м"}, {'o', "о"}, {'p', "р"}, {'t', "т"}, {'x', "х"}, {'y', "у"},
}};

// Characters that only space or join the parts of a name: blanks, hyphens and dashes.
constexpr std::array<std::string_view, 9> kJoiners{" ", "\t", "-", "\xC2\xA0", "\xE2\x80\x90", "\xE2\x80\x91",
                                                   "\xE2\x80\x92", "\xE2\x80\x93", "\xE2\x80\x94"};

}  // namespace

std::string MatchingForm(std::string_view utf8)
{
    const std::string folded = FoldedCase(utf8);
    const std::string_view text = folded;
    std::string form;
    form.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        bool skipped = false;
        for (const std::string_view joiner : kJoiners)
            if (text.substr(i).starts_with(joiner)) {
                i += joiner.size();
                skipped = true;
                break;
            }
        if (skipped)
            continue;
        if (text.substr(i).starts_with("ё")) {
            form += "е";
            i += 2;
            continue;
        }
        const char c = text[i++];
        std::string_view cyrillic;
        for (const auto& [latin, looks] : kLookalikes)
            if (c == latin)
                cyrillic = looks;
        if (cyrillic.empty())
            form += c;
        else
            form += cyrillic;
    }
    return form;
}

std::string StudentKey(std::string_view surname, std::string_view group)
{
    return MatchingForm(surname) + '\x1F' + MatchingForm(group);
}

}  // namespace records
