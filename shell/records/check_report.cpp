#include "check_report.h"

#include "lab_formats.h"
#include "record_checks.h"

#include <ostream>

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

void PrintUnread(std::ostream& out, const std::filesystem::path& file, const UnreadLine& line)
{
    out << file.string() << ":" << line.line << ": не прочитано: " << line.reason;
    if (line.line > 0)
        out << ": «" << line.text << "»";
    out << "\n";
}

}  // namespace

std::vector<UnreadLine> UnreadOfFile(const JournalFile& file)
{
    std::vector<UnreadLine> lines = file.Unread();
    if (auto held = file.HeldLine())
        lines.push_back(std::move(*held));
    return lines;
}

std::vector<UnreadInFile> AllUnread(const JournalFolder& folder)
{
    std::vector<UnreadInFile> unread;
    for (const FolderProblem& problem : folder.Problems())
        unread.push_back({problem.folder, {.text = problem.folder.string(), .reason = problem.reason}});
    for (const auto& file : folder.Files())
        for (UnreadLine& line : UnreadOfFile(*file))
            unread.push_back({file->Path(), std::move(line)});
    return unread;
}

std::uint64_t UnreadCount(const JournalFolder& folder)
{
    std::uint64_t count = folder.Problems().size();
    for (const auto& file : folder.Files())
        count += file->UnreadCount();
    return count;
}

void CheckReport::Block(const JournalFile& file, const records::Block& block)
{
    ++m_blocks;
    m_labs.insert(block.lab);
    const auto columns = Columns(block.lab);
    const CheckedBlock checked = CheckBlock(block);
    const std::string where = file.Path().string() + ":";
    for (const std::string& note : checked.notes)
        m_out << where << block.line << ": " << Who(block) << ": " << note << "\n";
    for (const Record& record : checked.records) {
        for (std::size_t i = 0; i < record.cells.size(); ++i) {
            const Cell& cell = record.cells[i];
            const std::string& finding = cell.mark != Mark::None ? cell.reason : cell.outsideExpected;
            if (finding.empty())
                continue;
            ++(cell.mark != Mark::None ? m_marked : m_outsideExpected);
            m_out << where << record.line << ": " << Who(block) << ": N" << record.cells[0].text << " " << columns[i].title
                  << " = «" << cell.text << "»: " << finding << "\n";
        }
    }
}

void CheckReport::Read(const JournalFile& file)
{
    const std::vector<UnreadLine> kept = UnreadOfFile(file);
    for (const UnreadLine& line : kept)
        PrintUnread(m_out, file.Path(), line);
    const std::uint64_t count = file.UnreadCount();
    if (count > kept.size())
        m_out << file.Path().string() << ": и ещё не прочитано строк: " << count - kept.size() << "\n";
    m_unread += count;
}

void CheckReport::FolderProblems(const JournalFolder& folder)
{
    for (const FolderProblem& problem : folder.Problems()) {
        PrintUnread(m_out, problem.folder, {.text = problem.folder.string(), .reason = problem.reason});
        ++m_unread;
    }
}

void CheckReport::Finish(std::size_t journals)
{
    for (const Lab lab : m_labs)
        if (const std::string_view note = UncheckedNote(lab); !note.empty())
            m_out << LabName(lab) << ": " << note << "\n";
    m_out << "Журналов: " << journals << ", блоков: " << m_blocks << ", отмечено значений: " << m_marked
          << ", вне ожидаемого: " << m_outsideExpected << ", непрочитанных строк: " << m_unread << "\n";
}

}  // namespace records
