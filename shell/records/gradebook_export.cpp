#include "gradebook_export.h"

#include <cerrno>
#include <fstream>

namespace records {

std::optional<std::string> WriteTextTableCsv(const std::filesystem::path& file, const std::vector<std::vector<std::string>>& table,
                                             CsvForm form)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return WriteFailure(file, errno) + ".";
    out << CsvStart(form);
    for (const std::vector<std::string>& row : table)
        out << CsvRow(row, {}, form);
    out.close();
    if (!out)
        return WriteFailure(file, errno) + ".";
    return std::nullopt;
}

}  // namespace records
