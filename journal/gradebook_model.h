#pragma once

#include "shell/records/gradebook.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <vector>

namespace journal {

// One row per student against the five labs: group, surname, name, then what each lab's
// journal shows of them with the teacher's mark, and last how the journals spell the student
// where they differ from the list. A lab not done is tinted, a save with marked
// values or results outside the expected range too, and a screen reader hears why.
class GradebookModel final : public QAbstractTableModel {
public:
    enum Column { kGroup, kSurname, kName, kFirstLab, kWrittenAs = kFirstLab + 5, kColumnCount };
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void SetRows(std::vector<records::GradebookRow> rows);
    const records::GradebookRow& RowAt(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
    const std::vector<records::GradebookRow>& Rows() const { return m_rows; }
    // The lab of a column, or none for the student's own columns.
    static std::optional<records::Lab> LabOfColumn(int column);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<records::GradebookRow> m_rows;
};

// The rows the teacher's filter lets through, sorted as the teacher clicked.
class GradebookFilterModel final : public QSortFilterProxyModel {
public:
    explicit GradebookFilterModel(GradebookModel& source, QObject* parent = nullptr);

    void SetFilter(records::GradebookFilter filter);
    // The rows shown, in the order shown.
    std::vector<records::GradebookRow> ShownRows() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    GradebookModel& m_source;
    records::GradebookFilter m_filter;
};

}  // namespace journal
