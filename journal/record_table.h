#pragma once

#include "shell/records/export_rows.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace journal {

// The chosen block's records laid out as the lab's table showed them: its columns, one row
// per run, the values as written; marked values and results outside the expected range
// coloured, their reasons in the tooltip and listed below the table, with what could not be
// checked.
class RecordTable final : public QWidget {
public:
    explicit RecordTable(QWidget* parent = nullptr);

    void Show(const records::ChosenBlock& chosen);
    void Clear();

private:
    QLabel* m_title;
    QTableWidget* m_table;
    QLabel* m_notes;
};

}  // namespace journal
