#include "export_rows.h"

#include "lab_formats.h"

namespace records {

namespace {

// One note of each cell that has it, headed by its column.
std::string CellNotes(Lab lab, const Record& record, std::string Cell::*note)
{
    const auto columns = Columns(lab);
    std::string text;
    for (std::size_t i = 0; i < record.cells.size() && i < columns.size(); ++i) {
        if ((record.cells[i].*note).empty())
            continue;
        if (!text.empty())
            text += "; ";
        text += std::string(columns[i].title) + ": " + record.cells[i].*note;
    }
    return text;
}

}  // namespace

std::string MarksText(Lab lab, const Record& record)
{
    return CellNotes(lab, record, &Cell::reason);
}

std::string OutsideExpectedText(Lab lab, const Record& record)
{
    return CellNotes(lab, record, &Cell::outsideExpected);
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
