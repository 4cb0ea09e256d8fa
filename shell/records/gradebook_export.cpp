#include "gradebook_export.h"

#include "gradebook_lock.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace records {

namespace {

// True when the whole text is a number, such as -1.5: it stays a number.
bool PlainNumber(const std::string& text)
{
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && end == text.c_str() + text.size() && std::isdigit(static_cast<unsigned char>(text.back()));
}

std::string Field(const std::string& text)
{
    const bool formula = !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
                         !PlainNumber(text);
    const std::string safe = formula ? "'" + text : text;
    if (safe.find_first_of(";\"\r\n") == std::string::npos)
        return safe;
    std::string quoted = "\"";
    for (const char c : safe) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

}  // namespace

std::string RussianCsv(const std::vector<std::vector<std::string>>& table)
{
    std::string csv = "\xEF\xBB\xBF";
    for (const std::vector<std::string>& row : table) {
        for (std::size_t i = 0; i < row.size(); ++i)
            csv += (i > 0 ? ";" : "") + Field(row[i]);
        csv += "\r\n";
    }
    return csv;
}

std::optional<std::string> WriteRussianCsv(const std::filesystem::path& file, const std::vector<std::vector<std::string>>& table)
{
    const std::string csv = RussianCsv(table);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return "Не удалось создать файл " + file.string() + ": " + SystemReason(errno) + ".";
    out.write(csv.data(), static_cast<std::streamsize>(csv.size()));
    out.close();
    if (!out)
        return "Не удалось записать файл " + file.string() + ": " + SystemReason(errno) + ".";
    return std::nullopt;
}

}  // namespace records
