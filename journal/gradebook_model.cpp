#include "gradebook_model.h"

#include "journal_text.h"
#include "lab_titles.h"
#include "marked_colours.h"

#include <QBrush>

namespace journal {

namespace {

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

// The teacher's mark after what the journals show: "07.03.2002, отмечено 1; зачтено".
QString CellText(records::Lab lab, const records::LabStanding& standing)
{
    QString text = FromUtf8(records::StandingText(lab, standing, ShownTranslation()));
    if (standing.teacher && !standing.teacher->mark.empty())
        text += "; " + FromUtf8(standing.teacher->mark);
    return text;
}

// Everything known of the lab, a line each: the tooltip, and (joined) what a screen reader hears.
QStringList Details(records::Lab lab, const records::LabStanding& standing)
{
    QStringList lines{CellText(lab, standing)};
    if (!records::NamesStudents(lab))
        lines << Text::tr("журнал опытов этой работы не называет студентов");
    if (standing.blocks > 1)
        lines << Text::tr("сохранений: %1, показано последнее").arg(standing.blocks);
    if (!standing.writtenAs.empty())
        lines << Text::tr("в журнале записан как «%1»").arg(FromUtf8(standing.writtenAs));
    if (standing.teacher && !standing.teacher->comment.empty())
        lines << Text::tr("комментарий: %1").arg(FromUtf8(standing.teacher->comment));
    return lines;
}

}  // namespace

void GradebookModel::SetRows(std::vector<records::GradebookRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

std::optional<records::Lab> GradebookModel::LabOfColumn(int column)
{
    if (column < kFirstLab || column >= kWrittenAs)
        return std::nullopt;
    return records::kLabs[column - kFirstLab];
}

int GradebookModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GradebookModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant GradebookModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const records::GradebookRow& row = RowAt(index.row());
    const std::optional<records::Lab> lab = LabOfColumn(index.column());
    if (!lab) {
        if (role != Qt::DisplayRole && role != kSortRole && role != Qt::ToolTipRole)
            return {};
        if (index.column() == kGroup)
            return FromUtf8(row.student.group);
        if (index.column() == kSurname)
            return FromUtf8(row.student.surname);
        if (index.column() == kWrittenAs)
            return FromUtf8(records::WrittenAs(row));
        if (!row.listed)
            return role == Qt::ToolTipRole ? Text::tr("сохранял результаты, но не внесён в список группы") : Text::tr("нет в списке");
        return FromUtf8(row.student.name);
    }
    const records::LabStanding& standing = row.In(*lab);
    const bool notDone = records::NamesStudents(*lab) && !standing.Done();
    const bool marked = standing.marks > 0, outside = standing.outsideExpected > 0;
    switch (role) {
    case Qt::DisplayRole: return CellText(*lab, standing);
    case kSortRole: return QVariant::fromValue<qlonglong>(standing.when ? standing.when->Key() : standing.Done());
    case Qt::ToolTipRole: return Details(*lab, standing).join('\n');
    case Qt::AccessibleTextRole: return LabTitle(*lab) + ": " + Details(*lab, standing).join("; ");
    case Qt::BackgroundRole:
        if (notDone || marked || outside)
            return QBrush(notDone ? MarkedColours::Row() : marked ? MarkedColours::Value() : MarkedColours::Outside());
        return {};
    case Qt::ForegroundRole: return notDone || marked || outside ? QVariant(QBrush(MarkedColours::Text())) : QVariant();
    }
    return {};
}

QVariant GradebookModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    static const char* const kTitles[kFirstLab] = {QT_TRANSLATE_NOOP("Journal", "Группа"), QT_TRANSLATE_NOOP("Journal", "Фамилия"),
                                                   QT_TRANSLATE_NOOP("Journal", "Имя")};
    if (section == kWrittenAs)
        return role == Qt::DisplayRole ? QVariant(Text::tr("В журналах записан как")) : QVariant();
    if (const auto lab = LabOfColumn(section)) {
        if (role == Qt::DisplayRole)
            return QString::fromUtf8(records::LabName(*lab).data(), static_cast<qsizetype>(records::LabName(*lab).size()));
        if (role == Qt::ToolTipRole)
            return LabTitle(*lab);
        return {};
    }
    return role == Qt::DisplayRole ? QVariant(Text::tr(kTitles[section])) : QVariant();
}

GradebookFilterModel::GradebookFilterModel(GradebookModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source)
{
    setSourceModel(&source);
    setSortRole(GradebookModel::kSortRole);
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
}

void GradebookFilterModel::SetFilter(records::GradebookFilter filter)
{
    m_filter = std::move(filter);
    invalidateFilter();
}

std::vector<records::GradebookRow> GradebookFilterModel::ShownRows() const
{
    std::vector<records::GradebookRow> rows;
    rows.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        rows.push_back(m_source.RowAt(mapToSource(index(row, 0)).row()));
    return rows;
}

bool GradebookFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return m_filter.Passes(m_source.RowAt(sourceRow));
}

}  // namespace journal
