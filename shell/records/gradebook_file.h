#pragma once

#include "gradebook_data.h"
#include "shell/core/translation.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace records {

// The teacher's file of class lists and marks, which several teachers' programs may share.
// What is shown is the file as last read with this program's changes on top; a save takes
// the lock, reads the file again, puts the changes on top of what it holds now, and writes
// the whole to a file beside it that then takes its place, so the file is whole or as before
// and no other program's students or marks are lost.
class GradebookFile {
public:
    // The file's name in a journals' folder, where it lies unless another is chosen.
    static constexpr std::string_view kDefaultName = "ведомость.fizlab";

    // Its problems are told in Russian or the language `translation` gives.
    explicit GradebookFile(std::filesystem::path path, std::chrono::milliseconds patience = std::chrono::seconds(5),
                           shell::Translate translation = shell::Untranslated);

    const std::filesystem::path& Path() const { return m_path; }
    // The file anew, with the changes not yet written on top; a missing file is an empty one.
    // Returns why it cannot be read, the shown data then unchanged.
    std::optional<std::string> Load();
    const GradebookData& Data() const { return m_shown; }
    bool HasUnwritten() const { return !m_changes.Empty(); }

    // Returns how many of the students were not listed yet, and are now.
    int AddStudents(const std::vector<ListedStudent>& students);
    void SetMark(const ListedStudent& student, Lab lab, TeacherMark mark);
    // Takes the student off the list, with their marks.
    void RemoveStudent(const ListedStudent& student);

    // Writes the changes; returns why it could not, the changes then kept for another try.
    std::optional<std::string> Save();

private:
    std::optional<std::string> ReadFile(GradebookData& data) const;
    std::optional<std::string> WriteWhole(const std::string& text) const;

    std::filesystem::path m_path;
    std::chrono::milliseconds m_patience;
    shell::Translate m_translation;
    GradebookData m_onDisk;
    GradebookChanges m_changes;
    GradebookData m_shown;
};

}  // namespace records
