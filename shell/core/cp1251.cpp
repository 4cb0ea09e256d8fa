#include "cp1251.h"

#include <algorithm>
#include <optional>
#include <array>
#include <iconv.h>
#include <stdexcept>
#include <utility>

namespace shell {

namespace {

// The upper half of the code page: each byte 0x80..0xFF and the character it stands for,
// sorted by character. Read once from the system's converter; a byte the code page leaves
// undefined is left out.
class UpperHalf {
public:
    UpperHalf()
    {
        iconv_t handle = iconv_open("UTF-32LE", "CP1251");
        if (handle == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("the Windows-1251 code page is not available");
        for (int byte = 0x80; byte <= 0xFF; ++byte) {
            char in = static_cast<char>(byte);
            unsigned char out[4] = {};
            char* inPtr = &in;
            char* outPtr = reinterpret_cast<char*>(out);
            std::size_t inLeft = 1;
            std::size_t outLeft = sizeof out;
            if (iconv(handle, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || outLeft != 0) {
                iconv(handle, nullptr, nullptr, nullptr, nullptr);
                continue;
            }
            const char32_t character = out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
            m_entries[m_count++] = {character, static_cast<char>(byte)};
        }
        iconv_close(handle);
        std::sort(m_entries.begin(), m_entries.begin() + m_count);
    }

    // The byte of a character outside ASCII, or '?' when the code page lacks it.
    char Find(char32_t character) const
    {
        const auto end = m_entries.begin() + m_count;
        const auto it = std::lower_bound(m_entries.begin(), end, std::pair<char32_t, char>{character, '\0'},
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
        return it != end && it->first == character ? it->second : '?';
    }

private:
    std::array<std::pair<char32_t, char>, 128> m_entries{};
    std::size_t m_count = 0;
};

// Decodes one UTF-8 sequence at text[at]; returns the character and the bytes it took, or
// nothing and one byte for a broken, overlong or surrogate sequence.
std::pair<std::optional<char32_t>, std::size_t> Decode(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t character = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07;
    } else {
        return {std::nullopt, 1};
    }
    if (at + length > text.size())
        return {std::nullopt, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return {std::nullopt, 1};
        character = character << 6 | (next & 0x3F);
    }
    const bool overlong = (length == 3 && character < 0x800) || (length == 4 && character < 0x10000);
    if (overlong || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return {std::nullopt, 1};
    return {character, length};
}

const UpperHalf& TheUpperHalf()
{
    static const UpperHalf upperHalf;
    return upperHalf;
}

// Calls out(byte, known) for each character of the text: its byte in the code page, or '?'
// with known false for one the code page lacks or a broken sequence.
template <typename Out>
void Encode(std::string_view utf8, Out out)
{
    const UpperHalf& upperHalf = TheUpperHalf();
    for (std::size_t at = 0; at < utf8.size();) {
        const char byte = utf8[at];
        if (static_cast<unsigned char>(byte) < 0x80) {
            out(byte, true);
            ++at;
            continue;
        }
        const auto [character, length] = Decode(utf8, at);
        const char encoded = character ? upperHalf.Find(*character) : '?';
        out(encoded, encoded != '?');
        at += length;
    }
}

}  // namespace

std::string EncodeWindowsText(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size() + utf8.size() / 16 + 8);
    Encode(utf8, [&out](char byte, bool) {
        if (byte == '\n')
            out += '\r';
        out += byte;
    });
    return out;
}

bool FitsWindowsText(std::string_view utf8)
{
    bool fits = true;
    Encode(utf8, [&fits](char, bool known) { fits = fits && known; });
    return fits;
}

}  // namespace shell
