#include "cp1251.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace shell {

namespace {

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t SequenceLength(unsigned char lead)
{
    if (lead >= 0xF0 && lead < 0xF8)
        return 4;
    if (lead >= 0xE0)
        return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

class Converter {
public:
    Converter() : m_handle(iconv_open("CP1251", "UTF-8"))
    {
        if (m_handle == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error("the Windows-1251 code page is not available");
    }
    ~Converter() { iconv_close(m_handle); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts one piece without line breaks, replacing what cannot be converted with "?".
    void Append(std::string_view piece, std::string& out)
    {
        char* in = const_cast<char*>(piece.data());
        std::size_t inLeft = piece.size();
        while (inLeft > 0) {
            char buffer[256];
            char* outPtr = buffer;
            std::size_t outLeft = sizeof buffer;
            const std::size_t result = iconv(m_handle, &in, &inLeft, &outPtr, &outLeft);
            out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
            if (result != static_cast<std::size_t>(-1) || errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: an unrepresentable character or a broken sequence.
            out.push_back('?');
            const std::size_t skip = std::min(SequenceLength(static_cast<unsigned char>(*in)), inLeft);
            in += skip;
            inLeft -= skip;
            iconv(m_handle, nullptr, nullptr, nullptr, nullptr);
        }
    }

private:
    iconv_t m_handle;
};

}  // namespace

std::string EncodeWindowsText(std::string_view utf8)
{
    Converter converter;
    std::string out;
    out.reserve(utf8.size() + 8);
    std::size_t start = 0;
    while (start <= utf8.size()) {
        const std::size_t end = utf8.find('\n', start);
        converter.Append(utf8.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start), out);
        if (end == std::string_view::npos)
            break;
        out += "\r\n";
        start = end + 1;
    }
    return out;
}

}  // namespace shell
