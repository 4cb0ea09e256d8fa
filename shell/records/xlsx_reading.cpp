#include "xlsx_reading.h"

#include "text_decoding.h"
#include "shell/core/translation.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>

namespace records {

namespace {

// A file larger than this unpacked is taken for a broken or hostile archive.
constexpr std::uint32_t kLargestEntry = 64u << 20;
// A gap of more empty rows than this is not kept as rows, so that a row numbered a million
// costs no million rows.
constexpr std::size_t kMostSkippedRows = 10000;

std::uint32_t Little(std::string_view bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

std::optional<std::string> Inflated(std::string_view packed, std::uint32_t size)
{
    std::string out(size, '\0');
    z_stream stream{};
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = size;
    const int result = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    if (result != Z_STREAM_END || stream.total_out != size)
        return std::nullopt;
    return out;
}

// The XML's character references and the five named ones, as text.
std::string Unescaped(std::string_view xml)
{
    static const std::map<std::string_view, std::string_view> kNamed{
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}};
    std::string text;
    for (std::size_t i = 0; i < xml.size(); ++i) {
        const std::size_t end = xml[i] == '&' ? xml.find(';', i) : std::string_view::npos;
        if (end == std::string_view::npos) {
            text += xml[i];
            continue;
        }
        const std::string_view name = xml.substr(i + 1, end - i - 1);
        if (const auto named = kNamed.find(name); named != kNamed.end()) {
            text += named->second;
        } else if (name.starts_with('#')) {
            const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
            const auto code = static_cast<char32_t>(std::strtoul(std::string(name.substr(hex ? 2 : 1)).c_str(), nullptr, hex ? 16 : 10));
            AppendUtf8(text, code);
        } else {
            text += xml.substr(i, end - i + 1);
        }
        i = end;
    }
    return text;
}

// One element's tag, as a scan of the XML meets it.
struct Tag {
    std::string_view name;        // without a namespace prefix
    std::string_view attributes;
    bool closing = false;
    bool empty = false;           // <x/>
    std::size_t begin = 0, end = 0;  // of the tag itself, end past its '>'
};

std::optional<Tag> NextTag(std::string_view xml, std::size_t from)
{
    for (std::size_t open = xml.find('<', from); open != std::string_view::npos; open = xml.find('<', open + 1)) {
        const std::size_t close = xml.find('>', open);
        if (close == std::string_view::npos)
            return std::nullopt;
        std::string_view inside = xml.substr(open + 1, close - open - 1);
        if (inside.starts_with('?') || inside.starts_with('!'))
            continue;
        Tag tag;
        tag.begin = open;
        tag.end = close + 1;
        tag.closing = inside.starts_with('/');
        if (tag.closing)
            inside.remove_prefix(1);
        tag.empty = inside.ends_with('/');
        if (tag.empty)
            inside.remove_suffix(1);
        const std::size_t blank = inside.find_first_of(" \t\r\n");
        tag.name = inside.substr(0, blank);
        tag.attributes = blank == std::string_view::npos ? std::string_view() : inside.substr(blank);
        if (const std::size_t colon = tag.name.find(':'); colon != std::string_view::npos)
            tag.name.remove_prefix(colon + 1);
        return tag;
    }
    return std::nullopt;
}

std::string Attribute(std::string_view attributes, std::string_view name)
{
    for (std::size_t at = attributes.find(name); at != std::string_view::npos; at = attributes.find(name, at + 1)) {
        const bool starts = at == 0 || attributes[at - 1] == ' ' || attributes[at - 1] == '\t' || attributes[at - 1] == '\n';
        const std::size_t equals = at + name.size();
        if (!starts || equals + 1 >= attributes.size() || attributes[equals] != '=')
            continue;
        const char quote = attributes[equals + 1];
        const std::size_t close = attributes.find(quote, equals + 2);
        if (close != std::string_view::npos)
            return Unescaped(attributes.substr(equals + 2, close - equals - 2));
    }
    return {};
}

// The texts of every <t> within [from, to), joined: a string's runs make one text.
std::string TextsWithin(std::string_view xml, std::size_t from, std::size_t to)
{
    std::string text;
    for (auto tag = NextTag(xml, from); tag && tag->begin < to; tag = NextTag(xml, tag->end)) {
        if (tag->name != "t" || tag->closing || tag->empty)
            continue;
        const std::size_t close = xml.find("</", tag->end);
        if (close == std::string_view::npos || close > to)
            break;
        text += Unescaped(xml.substr(tag->end, close - tag->end));
    }
    return text;
}

// Where the element that the tag opens ends: past its closing tag.
std::size_t ElementEnd(std::string_view xml, const Tag& open)
{
    if (open.empty)
        return open.end;
    for (auto tag = NextTag(xml, open.end); tag; tag = NextTag(xml, tag->end))
        if (tag->closing && tag->name == open.name)
            return tag->end;
    return xml.size();
}

std::vector<std::string> SharedStrings(std::string_view xml)
{
    std::vector<std::string> strings;
    for (auto tag = NextTag(xml, 0); tag; tag = NextTag(xml, tag->end))
        if (tag->name == "si" && !tag->closing) {
            const std::size_t end = ElementEnd(xml, *tag);
            strings.push_back(TextsWithin(xml, tag->end, end));
            tag->end = end;
        }
    return strings;
}

// The column of a cell reference: "C7" is 2.
std::size_t ColumnOf(std::string_view reference)
{
    std::size_t column = 0;
    for (const char c : reference) {
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + static_cast<std::size_t>(c - 'A' + 1);
    }
    return column == 0 ? 0 : column - 1;
}

}  // namespace

std::optional<std::string> ZipEntry(std::string_view zip, std::string_view name)
{
    constexpr std::uint32_t kEndOfDirectory = 0x06054b50, kDirectoryEntry = 0x02014b50, kLocalHeader = 0x04034b50;
    if (zip.size() < 22)
        return std::nullopt;
    std::size_t end = zip.size() - 22;
    while (Little(zip, end, 4) != kEndOfDirectory) {
        if (end == 0 || zip.size() - end > 22 + 0xFFFF)
            return std::nullopt;
        --end;
    }
    const std::uint32_t entries = Little(zip, end + 10, 2);
    std::size_t at = Little(zip, end + 16, 4);
    for (std::uint32_t i = 0; i < entries && at + 46 <= zip.size() && Little(zip, at, 4) == kDirectoryEntry; ++i) {
        const std::uint32_t method = Little(zip, at + 10, 2), packed = Little(zip, at + 20, 4), size = Little(zip, at + 24, 4);
        const std::uint32_t nameLength = Little(zip, at + 28, 2), extra = Little(zip, at + 30, 2), comment = Little(zip, at + 32, 2);
        const std::uint32_t local = Little(zip, at + 42, 4);
        if (at + 46 + nameLength > zip.size())
            return std::nullopt;
        const std::string_view entryName = zip.substr(at + 46, nameLength);
        at += 46 + nameLength + extra + comment;
        if (entryName != name)
            continue;
        if (local + 30 > zip.size() || Little(zip, local, 4) != kLocalHeader || size > kLargestEntry)
            return std::nullopt;
        const std::size_t data = local + 30 + Little(zip, local + 26, 2) + Little(zip, local + 28, 2);
        if (data + packed > zip.size())
            return std::nullopt;
        if (method == 0)
            return packed == size ? std::optional(std::string(zip.substr(data, size))) : std::nullopt;
        if (method == 8)
            return Inflated(zip.substr(data, packed), size);
        return std::nullopt;
    }
    return std::nullopt;
}

SheetReading ReadFirstSheet(std::string_view xlsx)
{
    const std::optional<std::string> sheet = ZipEntry(xlsx, "xl/worksheets/sheet1.xml");
    if (!sheet)
        return {std::nullopt, QT_TRANSLATE_NOOP("Journal", "это не книга .xlsx или в ней нет первого листа")};
    const std::vector<std::string> shared = SharedStrings(ZipEntry(xlsx, "xl/sharedStrings.xml").value_or(""));
    const std::string_view xml = *sheet;
    std::vector<std::vector<std::string>> rows;
    for (auto tag = NextTag(xml, 0); tag; tag = NextTag(xml, tag->end)) {
        if (tag->name == "row" && !tag->closing) {
            // A sheet leaves its empty rows out: each row stands at its number.
            const std::size_t number = std::strtoul(Attribute(tag->attributes, "r").c_str(), nullptr, 10);
            if (number > rows.size() + 1 && number <= rows.size() + kMostSkippedRows)
                rows.resize(number - 1);
            rows.emplace_back();
            continue;
        }
        if (tag->name != "c" || tag->closing || rows.empty())
            continue;
        const std::size_t end = ElementEnd(xml, *tag);
        const std::string type = Attribute(tag->attributes, "t");
        const std::string reference = Attribute(tag->attributes, "r");
        std::string text;
        if (type == "inlineStr") {
            text = TextsWithin(xml, tag->end, end);
        } else if (const std::size_t value = xml.find("<v>", tag->end); value < end) {
            const std::size_t close = std::min(xml.find("</v>", value), end);
            text = Unescaped(xml.substr(value + 3, close - value - 3));
            if (type == "s") {
                const std::size_t index = std::strtoul(text.c_str(), nullptr, 10);
                text = index < shared.size() ? shared[index] : std::string();
            }
        }
        std::vector<std::string>& row = rows.back();
        const std::size_t column = reference.empty() ? row.size() : ColumnOf(reference);
        if (row.size() <= column)
            row.resize(column + 1);
        row[column] = std::move(text);
        tag->end = end;
    }
    return {std::move(rows), {}};
}

}  // namespace records
