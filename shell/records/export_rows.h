#pragma once

#include "journal_file.h"
#include "record_checks.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace records {

// A block chosen for export, with the journal it comes from.
struct ChosenBlock {
    const JournalFile* file = nullptr;
    const Block* block = nullptr;
};

// The columns every exported row begins with, before the lab's own.
inline constexpr std::string_view kLeadingTitles[] = {"Группа", "Фамилия", "Дата"};
// And those it ends with.
inline constexpr std::string_view kTrailingTitles[] = {"Файл", "Строка", "Отметки", "Вне ожидаемого"};

// The marks of a record as one text: "T10: t1/n1 = 1.937, записано 1.84; …", each headed by
// its column's title in the language `translation` gives.
std::string MarksText(Lab lab, const Record& record, const shell::Translate& translation = shell::Untranslated);

// The results of a record outside their range as one text: "γ: вне ожидаемого: 1.31 … 1.49".
std::string OutsideExpectedText(Lab lab, const Record& record, const shell::Translate& translation = shell::Untranslated);

// What an export wrote, or why it could not.
struct ExportOutcome {
    std::optional<std::string> failure;  // the file and the cause, in the language the export was given
    int cutCells = 0;                    // texts longer than a sheet's cell holds, cut with a mark

    // The teacher's line on the outcome: the failure, or how many blocks went where and
    // what was cut (in the language `translation` gives).
    std::string Message(std::size_t blocks, const std::filesystem::path& file,
                        const shell::Translate& translation = shell::Untranslated) const;
};

// "Не удалось записать файл F: <why>", the cause from the system's error number, in Russian
// or the language `translation` gives.
std::string WriteFailure(const std::filesystem::path& file, int systemError,
                         const shell::Translate& translation = shell::Untranslated);
// The <why> alone: "нет прав на запись в этот файл или в его папку".
std::string WriteFailureReason(int systemError, const shell::Translate& translation = shell::Untranslated);

// An unread line with the journal it belongs to.
struct UnreadInFile {
    std::filesystem::path file;
    UnreadLine line;
};

// An export written block by block, as the journals are read or from the blocks shown.
class BlockExport {
public:
    virtual ~BlockExport() = default;
    virtual void Add(const std::filesystem::path& journal, const Block& block, const CheckedBlock& checked) = 0;
    virtual void AddUnread(const UnreadInFile& line) = 0;
    // Ends the file; says whether it is written whole.
    virtual ExportOutcome Finish() = 0;
};

// The blocks and unread lines written through the export.
ExportOutcome WriteExport(BlockExport& out, std::span<const ChosenBlock> blocks, std::span<const UnreadInFile> unread);

// Every block of every journal, in the folder's order.
std::vector<ChosenBlock> AllBlocks(const std::vector<std::unique_ptr<JournalFile>>& files);

}  // namespace records
