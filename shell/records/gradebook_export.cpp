#include "gradebook_export.h"

#include <cerrno>
#include <fstream>
#include <string>

namespace records {

std::optional<std::string> WriteTextTableCsv(const std::filesystem::path& file, const std::vector<std::vector<std::string>>& table,
                                             CsvForm form, const shell::Translate& translation)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out)
        return WriteFailure(file, errno, translation) + ".";
    std::string csv(CsvStart(form));
    for (const std::vector<std::string>& row : table)
        AppendCsvRow(csv, row, form);
    out << csv;
    out.close();
    if (!out)
        return WriteFailure(file, errno, translation) + ".";
    return std::nullopt;
}

}  // namespace records
