#include "export_rows.h"

#include "lab_formats.h"

namespace records {

std::string MarksText(Lab lab, const Record& record)
{
    const auto columns = Columns(lab);
    std::string text;
    for (std::size_t i = 0; i < record.cells.size() && i < columns.size(); ++i) {
        if (record.cells[i].mark == Mark::None)
            continue;
        if (!text.empty())
            text += "; ";
        text += std::string(columns[i].title) + ": " + record.cells[i].reason;
    }
    return text;
}

std::vector<ChosenBlock> AllBlocks(const std::vector<std::unique_ptr<JournalFile>>& files)
{
    std::vector<ChosenBlock> blocks;
    for (const auto& file : files)
        for (const Block& block : file->Blocks())
            blocks.push_back({file.get(), &block});
    return blocks;
}

}  // namespace records
