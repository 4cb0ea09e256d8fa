#pragma once

#include <QStyledItemDelegate>

namespace chooser {

// The roles a row of the lab list carries besides its title (Qt::DisplayRole) and icon
// (Qt::DecorationRole).
enum LabRole {
    ProgramRole = Qt::UserRole,  // the program to start, "Dravin"
    MeasuresRole,                // one line: what the student measures
};

// Draws a row of the lab list: the lab's icon, its title in bold, and below it what the lab
// measures, with the program's name at the right.
class LabRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace chooser
