#include "export_rows.h"

#include "lab_formats.h"
#include "window_text.h"

#include <cerrno>
#include <system_error>

namespace records {

namespace {

// One note of each cell that has it, headed by its column.
std::string CellNotes(Lab lab, const Record& record, std::string Cell::*note, const shell::Translate& translation)
{
    const auto columns = Columns(lab);
    std::string text;
    for (std::size_t i = 0; i < record.cells.size() && i < columns.size(); ++i) {
        if ((record.cells[i].*note).empty())
            continue;
        if (!text.empty())
            text += "; ";
        text += Said(translation, std::string(columns[i].title).c_str()) + ": " + record.cells[i].*note;
    }
    return text;
}

}  // namespace

std::string MarksText(Lab lab, const Record& record, const shell::Translate& translation)
{
    return CellNotes(lab, record, &Cell::reason, translation);
}

std::string OutsideExpectedText(Lab lab, const Record& record, const shell::Translate& translation)
{
    return CellNotes(lab, record, &Cell::outsideExpected, translation);
}

std::string ExportOutcome::Message(std::size_t blocks, const std::filesystem::path& file, const shell::Translate& translation) const
{
    if (failure)
        return *failure;
    std::string message =
        Said(translation, QT_TRANSLATE_NOOP("Journal", "Выгружено блоков: %1 в %2"), {std::to_string(blocks), file.string()});
    if (cutCells > 0)
        message += Said(translation,
                        QT_TRANSLATE_NOOP("Journal", "; обрезано ячеек длиннее 32 767 знаков: %1 (с пометкой «…[обрезано]»)"),
                        {std::to_string(cutCells)});
    return message;
}

std::string WriteFailureReason(int systemError, const shell::Translate& translation)
{
    switch (systemError) {
    case ENOENT: return Said(translation, QT_TRANSLATE_NOOP("Journal", "папки для него нет"));
    case ENOTDIR: return Said(translation, QT_TRANSLATE_NOOP("Journal", "на пути к нему не папка, а файл"));
    case EACCES:
    case EPERM: return Said(translation, QT_TRANSLATE_NOOP("Journal", "нет прав на запись в этот файл или в его папку"));
    case EISDIR: return Said(translation, QT_TRANSLATE_NOOP("Journal", "на его месте папка"));
    case EROFS: return Said(translation, QT_TRANSLATE_NOOP("Journal", "файловая система доступна только для чтения"));
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Said(translation, QT_TRANSLATE_NOOP("Journal", "на диске нет места"));
    case EIO: return Said(translation, QT_TRANSLATE_NOOP("Journal", "ошибка записи на диск"));
    case ENAMETOOLONG: return Said(translation, QT_TRANSLATE_NOOP("Journal", "слишком длинное имя"));
    case 0: return Said(translation, QT_TRANSLATE_NOOP("Journal", "запись не удалась"));
    default:
        return Said(translation, QT_TRANSLATE_NOOP("Journal", "система сообщила об ошибке номер %1"),
                    {std::to_string(systemError)});
    }
}

std::string WriteFailure(const std::filesystem::path& file, int systemError, const shell::Translate& translation)
{
    return Said(translation, QT_TRANSLATE_NOOP("Journal", "Не удалось записать файл %1: %2"),
                {file.string(), WriteFailureReason(systemError, translation)});
}

ExportOutcome WriteExport(BlockExport& out, std::span<const ChosenBlock> blocks, std::span<const UnreadInFile> unread)
{
    for (const ChosenBlock& chosen : blocks)
        out.Add(chosen.file->Path(), *chosen.block, CheckBlock(*chosen.block));
    for (const UnreadInFile& line : unread)
        out.AddUnread(line);
    return out.Finish();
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
