#pragma once

#include "export_rows.h"
#include "gradebook_data.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace records {

// One lab of one student as the gradebook shows it.
struct LabStanding {
    int blocks = 0;                    // saves found in the journals; 0: not done
    std::optional<DateTime> when;      // of the latest save
    int marks = 0;                     // values the checks marked in the latest save
    int outsideExpected = 0;           // and its results outside what the apparatus gives
    std::optional<double> result;      // the latest save's result, for the chart
    std::string writtenAs;             // "соловьев, группа ИС11" when the journal spells the student otherwise
    std::optional<TeacherMark> teacher;

    bool Done() const { return blocks > 0; }
};

// A student against the five labs: one listed, or one who saved without being listed.
struct GradebookRow {
    ListedStudent student;
    bool listed = true;
    std::array<LabStanding, std::size(kLabs)> labs;

    const LabStanding& In(Lab lab) const { return labs[static_cast<std::size_t>(lab)]; }
};

// Whether the lab's journal names its students; Pellim's log does not, so no one is seen to
// have done it.
bool NamesStudents(Lab lab);

// The gradebook's rows: each listed student in the list's order, the journals' blocks matched
// to them by surname and group folded (StudentKey), then one row for each student who
// saved and is not listed.
std::vector<GradebookRow> GradebookRows(const GradebookData& data, std::span<const ChosenBlock> blocks);

// Which rows the teacher wants to see: a group, only those who have not done a lab (the one
// chosen, or any that names its students), and a part of a surname; all folded (FoldedName).
struct GradebookFilter {
    std::optional<std::string> group;
    std::optional<Lab> lab;
    bool onlyNotDone = false;
    std::string surnamePart;

    bool Passes(const GradebookRow& row) const;
};

// The groups of the rows, each once, as first written.
std::vector<std::string> GradebookGroups(std::span<const GradebookRow> rows);

// What the journals show of a lab as one short text: "05.03.2002, отмечено 1, вне ожидаемого 1",
// "не сдано", or "—" for a lab whose journal names no student; in the language `translation` gives.
std::string StandingText(Lab lab, const LabStanding& standing, const shell::Translate& translation = shell::Untranslated);

// Each spelling the journals give the row's student where it is not the list's, parted by "; ".
std::string WrittenAs(const GradebookRow& row);

// The rows as a table of texts, headed: group, surname, name, then for each lab its standing,
// the teacher's mark and comment, and last how the journals spell the student where they differ.
std::vector<std::vector<std::string>> GradebookTable(std::span<const GradebookRow> rows);

}  // namespace records
