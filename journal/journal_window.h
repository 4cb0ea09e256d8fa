#pragma once

#include "block_table_model.h"
#include "shell/records/journal_folder.h"

#include <QMainWindow>

#include <filesystem>
#include <memory>

class QComboBox;
class QCheckBox;
class QDateEdit;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QTableView;
class QTableWidget;
class QTabWidget;
class QTimer;

namespace journal {

class GradebookView;
class PathLabel;
class RecordTable;
class ResultChart;

// The teacher's window over a journals' folder: the blocks of every journal in a table that
// filters and sorts, the chosen block's records as its lab's table, its group's chart, the
// lines that could not be read, export, print, and the journals watched as students save;
// beside them the gradebook of the class lists against the labs.
class JournalWindow final : public QMainWindow {
public:
    explicit JournalWindow(const std::filesystem::path& folder, QWidget* parent = nullptr);
    ~JournalWindow() override;

    // Opens another folder: every journal beneath it is found and read.
    void OpenFolder(const std::filesystem::path& folder);
    // Reads what the journals gained since the last refresh, and any journal that appeared.
    void Refresh(bool search);
    // Reads what one journal gained, as its watcher tells.
    void RefreshFile(const QString& path);

    const records::JournalFolder& Folder() const { return *m_folder; }
    const BlockFilterModel& ShownBlocks() const { return *m_filtered; }
    // The gradebook's page, made when first shown or asked for.
    GradebookView& Gradebook();

private:
    // Opens the folder's gradebook in its page.
    void OpenGradebook();
    void ShowChanges(const std::vector<records::FileChange>& changes, bool searched);
    void BuildMenu();
    QWidget* BuildFilters();
    void ApplyFilter();
    void UpdateGroups();
    void UpdateStatus();
    void UpdateUnread();
    void ShowChosenBlock();
    void Watch();
    void ChooseFolder();
    void Export();
    void Print(bool toPdf);

    std::unique_ptr<records::JournalFolder> m_folder;
    BlockTableModel* m_blocks = nullptr;
    BlockFilterModel* m_filtered = nullptr;
    PathLabel* m_folderLabel = nullptr;
    QComboBox* m_lab = nullptr;
    QComboBox* m_group = nullptr;
    QCheckBox* m_byDate = nullptr;
    QDateEdit* m_from = nullptr;
    QDateEdit* m_to = nullptr;
    QLineEdit* m_search = nullptr;
    QTableView* m_table = nullptr;
    QTabWidget* m_tabs = nullptr;
    RecordTable* m_records = nullptr;
    ResultChart* m_chart = nullptr;
    QTabWidget* m_pages = nullptr;
    GradebookView* m_gradebook = nullptr;
    QTableWidget* m_unread = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer* m_poll = nullptr;
    QTimer* m_soon = nullptr;
    std::size_t m_unreadCount = 0;
    bool m_searchSoon = false;
    int m_pollsSinceSearch = 0;
};

}  // namespace journal
