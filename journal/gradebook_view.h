#pragma once

#include "gradebook_model.h"
#include "shell/records/class_list.h"
#include "shell/records/export_rows.h"
#include "shell/records/gradebook_file.h"

#include <QWidget>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace journal {
class PathLabel;
}

namespace journal {

// The teacher's gradebook: the class lists against the five labs as the journals show them,
// filtered and sorted, with the teacher's own mark and comment for the chosen student's lab,
// kept in the gradebook's file; lists are imported from .xlsx or CSV or typed in, and the
// table exported.
class GradebookView final : public QWidget {
public:
    explicit GradebookView(QWidget* parent = nullptr);
    ~GradebookView() override;

    // Opens the gradebook's file (a missing one is an empty gradebook).
    void OpenFile(const std::filesystem::path& file);
    // Reads the file again, for what another teachers' program wrote.
    void Reload();
    // The journals' blocks, which the rows are made from.
    void ShowBlocks(std::vector<records::ChosenBlock> blocks);

    const records::GradebookFile& File() const { return *m_file; }
    const GradebookFilterModel& ShownRows() const { return *m_filtered; }

    // Adds the students and writes the file; the message tells what was done or why not.
    QString AddStudents(const std::vector<records::ListedStudent>& students, int problems);
    // Sets the mark of the chosen cell's student and lab and writes the file.
    void WriteMark();
    // Takes the student off the list, with their marks, and writes the file.
    void RemoveStudent(const records::ListedStudent& student);
    // Reads a class list from an .xlsx or CSV file, adds it (those it gives no group with the
    // group given) and says what it added.
    QString ImportList(const std::filesystem::path& file, const std::string& groupOfUngrouped);

private:
    QWidget* BuildBar();
    QWidget* BuildEditor();
    void Rebuild();
    void ApplyFilter();
    void UpdateGroups();
    void ShowChosen();
    void SayProblem(const QString& problem);
    void AskToRemove();
    std::optional<records::ClassListReading> ReadList(const std::filesystem::path& file);
    QString AddList(records::ClassListReading reading, const std::string& groupOfUngrouped);
    void ChooseFile();
    void ChooseList();
    void TypeList();
    void Export();

    std::unique_ptr<records::GradebookFile> m_file;
    std::vector<records::ChosenBlock> m_blocks;
    GradebookModel* m_rows;
    GradebookFilterModel* m_filtered;
    PathLabel* m_fileLabel = nullptr;
    QComboBox* m_group = nullptr;
    QComboBox* m_lab = nullptr;
    QCheckBox* m_notDone = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_table = nullptr;
    QLabel* m_chosen = nullptr;
    QComboBox* m_mark = nullptr;
    QLineEdit* m_comment = nullptr;
    QPushButton* m_write = nullptr;
    QPushButton* m_remove = nullptr;
    QLabel* m_state = nullptr;
    std::optional<records::MarkKey> m_editing;  // the student's lab the editor shows
};

}  // namespace journal
