#pragma once

#include "class_list.h"
#include "journal_model.h"
#include "shell/core/translation.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace records {

// The teacher's own mark of a student's lab, "зачтено" or any word, and a comment.
struct TeacherMark {
    std::string mark;
    std::string comment;
    friend bool operator==(const TeacherMark&, const TeacherMark&) = default;
};

// Which student's lab a mark belongs to: the student's surname, name and group in their
// folded forms (FoldedName), and the lab.
struct MarkKey {
    std::string student;
    Lab lab = Lab::Kessor;
    auto operator<=>(const MarkKey&) const = default;
};

MarkKey KeyOf(const ListedStudent& student, Lab lab);

// A listed student's surname, name and group folded into one key: one student, however spelt.
std::string ListedKey(const ListedStudent& student);

// A student's surname and group folded (see FoldedName) into one key, by which the journals'
// blocks are matched to the list.
std::string StudentKey(std::string_view surname, std::string_view group);

// What the teacher's file holds: the class lists and the marks.
struct GradebookData {
    std::vector<ListedStudent> students;
    std::map<MarkKey, TeacherMark> marks;

    // Adds the student unless one of the same surname, name and group (matched) is listed.
    bool Add(const ListedStudent& student);
    // Takes the student (matched) off the list, with their marks.
    void Remove(const ListedStudent& student);
    std::optional<TeacherMark> MarkOf(const ListedStudent& student, Lab lab) const;
    friend bool operator==(const GradebookData&, const GradebookData&) = default;
};

// The file's text: a first line naming it, a line per student and one per mark, fields parted
// by tabs, a tab, line break or backslash within a field written \t, \n, \\.
std::string GradebookText(const GradebookData& data);

// The data of a file's text, or why it is not a teacher's file (Russian).
struct GradebookReading {
    std::optional<GradebookData> data;
    std::string problem;
};
GradebookReading ReadGradebookText(std::string_view text, const shell::Translate& translation = shell::Untranslated);

// What one program changed since it last read the file: students added or taken off the
// list, and marks set.
struct GradebookChanges {
    std::vector<ListedStudent> added;
    std::vector<ListedStudent> removed;
    std::map<MarkKey, TeacherMark> marks;

    bool Empty() const { return added.empty() && removed.empty() && marks.empty(); }
};

// The file as another program may have left it, with this program's changes on top: its
// students and marks are all kept but those this program took off, a mark both set is this
// program's.
GradebookData Merged(GradebookData onDisk, const GradebookChanges& changes);

}  // namespace records
