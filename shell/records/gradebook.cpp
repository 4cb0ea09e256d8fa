#include "gradebook.h"

#include "name_folding.h"
#include "window_text.h"

#include <cstdio>
#include <map>
#include <set>

namespace records {

namespace {

struct Seen {
    const Block* latest = nullptr;
    int blocks = 0;
};

// Counts the block into what is seen of its student's lab, keeping the latest.
void CountBlock(Seen& seen, const Block& block)
{
    ++seen.blocks;
    const auto key = [](const Block* b) { return b->when ? b->when->Key() : 0; };
    if (seen.latest == nullptr || key(&block) >= key(seen.latest))
        seen.latest = &block;
}

LabStanding StandingOf(const Seen& seen, const ListedStudent& student)
{
    LabStanding standing;
    standing.blocks = seen.blocks;
    if (const Block* block = seen.latest) {
        standing.when = block->when;
        standing.marks = block->marks;
        standing.outsideExpected = block->outsideExpected;
        standing.result = block->result;
        if (block->surname != student.surname || block->group != student.group)
            standing.writtenAs = block->surname + ", группа " + block->group;
    }
    return standing;
}

}  // namespace

bool NamesStudents(Lab lab)
{
    return lab != Lab::Pellim;
}

std::vector<GradebookRow> GradebookRows(const GradebookData& data, std::span<const ChosenBlock> blocks)
{
    // What the journals hold, by student and lab.
    std::map<std::string, std::array<Seen, std::size(kLabs)>> seen;
    std::vector<std::string> order;  // students as they first appear in the journals
    for (const ChosenBlock& chosen : blocks) {
        const Block& block = *chosen.block;
        if (!NamesStudents(block.lab) || block.surname.empty())
            continue;
        const std::string key = StudentKey(block.surname, block.group);
        auto [place, added] = seen.try_emplace(key);
        if (added)
            order.push_back(key);
        CountBlock(place->second[static_cast<std::size_t>(block.lab)], block);
    }

    std::vector<GradebookRow> rows;
    std::set<std::string> listed;
    for (const ListedStudent& student : data.students) {
        GradebookRow row{student, true, {}};
        const std::string key = StudentKey(student.surname, student.group);
        listed.insert(key);
        const auto found = seen.find(key);
        for (const Lab lab : kLabs) {
            auto& standing = row.labs[static_cast<std::size_t>(lab)];
            if (found != seen.end())
                standing = StandingOf(found->second[static_cast<std::size_t>(lab)], student);
            standing.teacher = data.MarkOf(student, lab);
        }
        rows.push_back(std::move(row));
    }
    for (const std::string& key : order) {
        if (listed.contains(key))
            continue;
        const auto& labs = seen.at(key);
        // The student as their latest save spells them.
        const Block* latest = nullptr;
        for (const Seen& lab : labs)
            if (lab.latest != nullptr && (latest == nullptr || (lab.latest->when && latest->when && *lab.latest->when > *latest->when)))
                latest = lab.latest;
        GradebookRow row{{latest->surname, {}, latest->group}, false, {}};
        for (std::size_t lab = 0; lab < labs.size(); ++lab)
            row.labs[lab] = StandingOf(labs[lab], row.student);
        rows.push_back(std::move(row));
    }
    return rows;
}

bool GradebookFilter::Passes(const GradebookRow& row) const
{
    if (group && FoldedName(row.student.group) != FoldedName(*group))
        return false;
    if (!surnamePart.empty() && FoldedName(row.student.surname).find(FoldedName(surnamePart)) == std::string::npos)
        return false;
    if (!onlyNotDone)
        return true;
    if (lab)
        return !row.In(*lab).Done();
    for (const Lab each : kLabs)
        if (NamesStudents(each) && !row.In(each).Done())
            return true;
    return false;
}

std::vector<std::string> GradebookGroups(std::span<const GradebookRow> rows)
{
    std::vector<std::string> groups;
    std::map<std::string, bool> seen;
    for (const GradebookRow& row : rows)
        if (!row.student.group.empty() && !std::exchange(seen[FoldedName(row.student.group)], true))
            groups.push_back(row.student.group);
    return groups;
}

std::string StandingText(Lab lab, const LabStanding& standing, const shell::Translate& translation)
{
    if (!NamesStudents(lab))
        return "—";
    if (!standing.Done())
        return Said(translation, QT_TRANSLATE_NOOP("Journal", "не сдано"));
    std::string text = Said(translation, QT_TRANSLATE_NOOP("Journal", "без даты"));
    if (standing.when) {
        char date[16];
        std::snprintf(date, sizeof date, "%02d.%02d.%04d", standing.when->day, standing.when->month, standing.when->year);
        text = date;
    }
    if (standing.marks > 0)
        text += Said(translation, QT_TRANSLATE_NOOP("Journal", ", отмечено %1"), {std::to_string(standing.marks)});
    if (standing.outsideExpected > 0)
        text +=
            Said(translation, QT_TRANSLATE_NOOP("Journal", ", вне ожидаемого %1"), {std::to_string(standing.outsideExpected)});
    return text;
}

std::string WrittenAs(const GradebookRow& row)
{
    std::string spellings;
    for (const LabStanding& standing : row.labs)
        if (!standing.writtenAs.empty() && ("; " + spellings + "; ").find("; " + standing.writtenAs + "; ") == std::string::npos)
            spellings += (spellings.empty() ? "" : "; ") + standing.writtenAs;
    return spellings;
}

std::vector<std::vector<std::string>> GradebookTable(std::span<const GradebookRow> rows)
{
    std::vector<std::vector<std::string>> table;
    std::vector<std::string> header{"Группа", "Фамилия", "Имя"};
    for (const Lab lab : kLabs) {
        const std::string name(LabName(lab));
        header.insert(header.end(), {name, name + ": оценка", name + ": комментарий"});
    }
    header.push_back("В журналах записан как");
    table.push_back(std::move(header));
    for (const GradebookRow& row : rows) {
        std::vector<std::string> cells{row.student.group, row.student.surname, row.listed ? row.student.name : "нет в списке"};
        for (const Lab lab : kLabs) {
            const LabStanding& standing = row.In(lab);
            const TeacherMark mark = standing.teacher.value_or(TeacherMark{});
            cells.insert(cells.end(), {StandingText(lab, standing), mark.mark, mark.comment});
        }
        cells.push_back(WrittenAs(row));
        table.push_back(std::move(cells));
    }
    return table;
}

}  // namespace records
