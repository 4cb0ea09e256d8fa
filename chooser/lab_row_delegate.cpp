#include "lab_row_delegate.h"

#include "shell/qt/typeface.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace chooser {

namespace {

constexpr int kIconSize = 48;
constexpr int kPadding = 12;
constexpr int kRowHeight = kIconSize + 2 * kPadding;

QFont TitleFont()
{
    return shell::UiFont(17, QFont::Bold);
}

QFont DetailFont()
{
    return shell::UiFont(14);
}

// The width the program's name takes at the right of a row, with the gap before it.
int ProgramNameWidth(const QModelIndex& index)
{
    return QFontMetrics(DetailFont()).horizontalAdvance(index.data(ProgramRole).toString()) + kPadding;
}

}  // namespace

void LabRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    panel.text.clear();
    panel.icon = QIcon();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);

    const bool selected = option.state.testFlag(QStyle::State_Selected);
    const QPalette::ColorGroup group =
        option.state.testFlag(QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    const QColor text = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    QColor detail = text;
    detail.setAlphaF(selected ? 0.85f : 0.62f);

    const QRect row = option.rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);
    const QRect iconRect(row.left(), row.top() + (row.height() - kIconSize) / 2, kIconSize, kIconSize);
    index.data(Qt::DecorationRole).value<QIcon>().paint(painter, iconRect);

    painter->save();
    const QRect textRect = row.adjusted(kIconSize + kPadding, 0, 0, 0);
    painter->setFont(DetailFont());
    painter->setPen(detail);
    painter->drawText(textRect, Qt::AlignRight | Qt::AlignTop, index.data(ProgramRole).toString());

    const QFontMetrics titleMetrics(TitleFont());
    const QRect titleRect = textRect.adjusted(0, 0, -ProgramNameWidth(index), 0);
    painter->setFont(TitleFont());
    painter->setPen(text);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignTop,
                      titleMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideRight, titleRect.width()));

    const QFontMetrics detailMetrics(DetailFont());
    const QRect detailRect = textRect.adjusted(0, titleMetrics.height() + 4, 0, 0);
    painter->setFont(DetailFont());
    painter->setPen(detail);
    painter->drawText(detailRect, Qt::AlignLeft | Qt::AlignTop,
                      detailMetrics.elidedText(index.data(MeasuresRole).toString(), Qt::ElideRight, detailRect.width()));
    painter->restore();
}

QSize LabRowDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int textWidth = std::max(QFontMetrics(TitleFont()).horizontalAdvance(index.data(Qt::DisplayRole).toString()),
                                   QFontMetrics(DetailFont()).horizontalAdvance(index.data(MeasuresRole).toString()));
    return {kIconSize + 3 * kPadding + textWidth + ProgramNameWidth(index), kRowHeight};
}

}  // namespace chooser
