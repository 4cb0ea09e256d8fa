#pragma once

#include <string>
#include <string_view>

namespace records {

// A line of a journal as the program's UTF-8 text. A line that is valid UTF-8 and holds
// characters beyond ASCII is taken as UTF-8 (a journal edited by hand on another system);
// any other line as Windows-1251, the code page the labs write. The one byte that code page
// leaves undefined becomes U+FFFD.
std::string DecodeJournalLine(std::string_view bytes);

// True when the bytes hold a NUL or another control character that no lab writes into a
// line (a tab is allowed).
bool HoldsControlCharacters(std::string_view bytes);

// At most `limit` bytes of UTF-8 text, cut at a character's boundary, with "…" when cut.
std::string Shortened(std::string_view utf8, std::size_t limit);

// The character at the start of UTF-8 text and the bytes it takes; a length of 0 when no
// valid sequence starts there (an overlong form, a surrogate, a cut or a stray byte).
struct CodePoint {
    char32_t value;
    std::size_t length;
};
CodePoint FirstCodePoint(std::string_view utf8);

// The character appended to the text as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace records
