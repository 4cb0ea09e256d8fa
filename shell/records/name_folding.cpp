#include "name_folding.h"

#include "text_decoding.h"

namespace records {

namespace {

bool IsSpaceOrDash(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'-' || c == 0x00A0 || c == 0x2007 || c == 0x202F
        || (c >= 0x2010 && c <= 0x2015) || c == 0x2212;
}

// The small Russian letter a Latin letter looks like (in either case), or 0.
char32_t RussianLookAlike(char32_t latin)
{
    switch (latin | 0x20) {
    case U'a': return U'а';
    case U'b': return U'в';
    case U'c': return U'с';
    case U'e': return U'е';
    case U'h': return U'н';
    case U'k': return U'к';
    case U'm': return U'м';
    case U'o': return U'о';
    case U'p': return U'р';
    case U't': return U'т';
    case U'x': return U'х';
    case U'y': return U'у';
    default: return 0;
    }
}

char32_t FoldedLetter(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')) {
        const char32_t russian = RussianLookAlike(c);
        return russian ? russian : (c | 0x20);
    }
    if (c >= U'А' && c <= U'Я')
        return c + (U'а' - U'А');
    if (c == U'Ё' || c == U'ё')
        return U'е';
    return c;
}

}  // namespace

std::string FoldedName(std::string_view utf8)
{
    std::string folded;
    folded.reserve(utf8.size());
    while (!utf8.empty()) {
        const auto [c, length] = FirstCodePoint(utf8);
        if (length == 0) {
            folded += utf8.front();  // a byte that is no UTF-8 is kept as it stands
            utf8.remove_prefix(1);
            continue;
        }
        if (!IsSpaceOrDash(c))
            AppendUtf8(folded, FoldedLetter(c));
        utf8.remove_prefix(length);
    }
    return folded;
}

}  // namespace records
