#pragma once

#include "shell/records/block_filter.h"
#include "shell/records/export_rows.h"
#include "shell/records/journal_folder.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <vector>

namespace journal {

// One row per block of every journal of the folder: lab, group, surname, date, runs, marked
// values, results outside the expected range, and the machine's (or student's) folder its
// journal lies in. Rows are added as blocks arrive, never rebuilt for an append.
class BlockTableModel final : public QAbstractTableModel {
public:
    enum Column { kLab, kGroup, kSurname, kDate, kRuns, kMarks, kOutside, kMachine, kColumnCount };
    // The role whose values the rows are sorted by.
    static constexpr int kSortRole = Qt::UserRole;

    explicit BlockTableModel(const records::JournalFolder& folder, QObject* parent = nullptr);

    // Every row anew, as after opening a folder.
    void Rebuild();
    // The rows of the blocks the refresh added or changed.
    void Apply(const std::vector<records::FileChange>& changes);

    records::ChosenBlock BlockAt(int row) const;
    std::vector<records::ChosenBlock> Blocks(const std::vector<int>& rows) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Ref {
        std::uint32_t file;
        std::uint32_t block;
    };

    const records::JournalFolder& m_folder;
    std::vector<Ref> m_rows;
    std::vector<std::vector<int>> m_rowOfBlock;  // by file, then by block
};

// The rows the teacher's filter lets through, sorted as the teacher clicked.
class BlockFilterModel final : public QSortFilterProxyModel {
public:
    explicit BlockFilterModel(BlockTableModel& source, QObject* parent = nullptr);

    void SetFilter(records::BlockFilter filter);
    // The blocks shown, in the order shown.
    std::vector<records::ChosenBlock> ShownBlocks() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    BlockTableModel& m_source;
    records::BlockFilter m_filter;
};

}  // namespace journal
