#include "check_report.h"

#include "lab_formats.h"
#include "record_checks.h"

#include <set>

namespace records {

namespace {

std::string Who(const Block& block)
{
    std::string who = std::string(LabName(block.lab));
    if (!block.surname.empty() || !block.group.empty())
        who += ", " + (block.surname.empty() ? std::string("без фамилии") : block.surname) + ", группа " + block.group;
    if (block.when)
        who += ", " + block.when->Text();
    return who;
}

}  // namespace

std::vector<UnreadInFile> AllUnread(const JournalFolder& folder)
{
    std::vector<UnreadInFile> unread;
    for (const FolderProblem& problem : folder.Problems())
        unread.push_back({problem.folder, {.text = problem.folder.string(), .reason = problem.reason}});
    for (const auto& file : folder.Files()) {
        for (UnreadLine& line : file->Unread())
            unread.push_back({file->Path(), std::move(line)});
        if (auto held = file->HeldLine())
            unread.push_back({file->Path(), std::move(*held)});
    }
    return unread;
}

CheckReport MakeCheckReport(const JournalFolder& folder)
{
    CheckReport report;
    int blocks = 0;
    std::set<Lab> labs;
    for (const auto& file : folder.Files()) {
        for (const Block& block : file->Blocks()) {
            ++blocks;
            labs.insert(block.lab);
            const auto columns = Columns(block.lab);
            const CheckedBlock checked = CheckBlock(block);
            for (const std::string& note : checked.notes)
                report.text += file->Path().string() + ":" + std::to_string(block.line) + ": " + Who(block) + ": " + note + "\n";
            for (const Record& record : checked.records) {
                for (std::size_t i = 0; i < record.cells.size(); ++i) {
                    const Cell& cell = record.cells[i];
                    const std::string& finding = cell.mark != Mark::None ? cell.reason : cell.outsideExpected;
                    if (finding.empty())
                        continue;
                    ++(cell.mark != Mark::None ? report.marked : report.outsideExpected);
                    report.text += file->Path().string() + ":" + std::to_string(record.line) + ": " + Who(block) + ": N" +
                                   record.cells[0].text + " " + std::string(columns[i].title) + " = «" + cell.text +
                                   "»: " + finding + "\n";
                }
            }
        }
    }
    for (const UnreadInFile& entry : AllUnread(folder)) {
        ++report.unread;
        report.text += entry.file.string() + ":" + std::to_string(entry.line.line) + ": не прочитано: " + entry.line.reason;
        if (entry.line.line > 0)
            report.text += ": «" + entry.line.text + "»";
        report.text += "\n";
    }
    for (const Lab lab : labs)
        if (const std::string_view note = UncheckedNote(lab); !note.empty())
            report.text += std::string(LabName(lab)) + ": " + std::string(note) + "\n";
    report.text += "Журналов: " + std::to_string(folder.Files().size()) + ", блоков: " + std::to_string(blocks) +
                   ", отмечено значений: " + std::to_string(report.marked) +
                   ", вне ожидаемого: " + std::to_string(report.outsideExpected) +
                   ", непрочитанных строк: " + std::to_string(report.unread) + "\n";
    return report;
}

}  // namespace records
