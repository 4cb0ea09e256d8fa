#include "block_table_model.h"

#include "journal_text.h"
#include "marked_colours.h"

#include <QBrush>
#include <QColor>

namespace journal {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BlockTableModel::BlockTableModel(const records::JournalFolder& folder, QObject* parent)
    : QAbstractTableModel(parent), m_folder(folder)
{
}

void BlockTableModel::Rebuild()
{
    beginResetModel();
    m_rows.clear();
    m_rowOfBlock.assign(m_folder.Files().size(), {});
    for (std::size_t file = 0; file < m_folder.Files().size(); ++file)
        for (std::size_t block = 0; block < m_folder.Files()[file]->Blocks().size(); ++block) {
            m_rowOfBlock[file].push_back(static_cast<int>(m_rows.size()));
            m_rows.push_back({static_cast<std::uint32_t>(file), static_cast<std::uint32_t>(block)});
        }
    endResetModel();
}

void BlockTableModel::Apply(const std::vector<records::FileChange>& changes)
{
    for (const records::FileChange& change : changes) {
        if (change.change.reread || change.file >= m_rowOfBlock.size()) {
            Rebuild();
            return;
        }
    }
    for (const records::FileChange& change : changes) {
        const auto& blocks = m_folder.Files()[change.file]->Blocks();
        auto& rows = m_rowOfBlock[change.file];
        for (std::size_t block = change.change.firstBlock; block < rows.size() && block < blocks.size(); ++block)
            emit dataChanged(index(rows[block], 0), index(rows[block], kColumnCount - 1));
        if (blocks.size() <= rows.size())
            continue;
        const int first = static_cast<int>(m_rows.size());
        beginInsertRows({}, first, first + static_cast<int>(blocks.size() - rows.size()) - 1);
        for (std::size_t block = rows.size(); block < blocks.size(); ++block) {
            rows.push_back(static_cast<int>(m_rows.size()));
            m_rows.push_back({static_cast<std::uint32_t>(change.file), static_cast<std::uint32_t>(block)});
        }
        endInsertRows();
    }
}

records::ChosenBlock BlockTableModel::BlockAt(int row) const
{
    const Ref ref = m_rows[static_cast<std::size_t>(row)];
    const records::JournalFile* file = m_folder.Files()[ref.file].get();
    return {file, &file->Blocks()[ref.block]};
}

std::vector<records::ChosenBlock> BlockTableModel::Blocks(const std::vector<int>& rows) const
{
    std::vector<records::ChosenBlock> blocks;
    blocks.reserve(rows.size());
    for (const int row : rows)
        blocks.push_back(BlockAt(row));
    return blocks;
}

int BlockTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int BlockTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumnCount;
}

QVariant BlockTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const records::ChosenBlock chosen = BlockAt(index.row());
    const records::Block& block = *chosen.block;
    if (role == Qt::BackgroundRole && block.marks > 0)
        return QBrush(MarkedColours::Row());
    if (role == Qt::ForegroundRole && block.marks > 0)
        return QBrush(MarkedColours::Text());
    if (role == Qt::AccessibleTextRole && index.column() == kMarks)
        return block.marks > 0 ? Text::tr("отмечено значений: %1").arg(block.marks) : Text::tr("не отмечено");
    if (role == Qt::AccessibleTextRole && index.column() == kOutside)
        return block.outsideExpected > 0 ? Text::tr("вне ожидаемого: %1").arg(block.outsideExpected) : Text::tr("всё в ожидаемом");
    if (role == Qt::TextAlignmentRole && (index.column() == kRuns || index.column() == kMarks || index.column() == kOutside))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != kSortRole)
        return {};
    switch (index.column()) {
    case kLab: return FromUtf8(records::LabName(block.lab));
    case kGroup: return FromUtf8(block.group);
    case kSurname: return FromUtf8(block.surname);
    case kDate:
        if (role == kSortRole)
            return QVariant::fromValue<qlonglong>(block.when ? block.when->Key() : 0);
        return block.when ? FromUtf8(block.when->Text()) : QStringLiteral("—");
    case kRuns: return block.Runs();
    case kMarks: return role == kSortRole || block.marks > 0 ? QVariant(block.marks) : QVariant(QString());
    case kOutside:
        return role == kSortRole || block.outsideExpected > 0 ? QVariant(block.outsideExpected) : QVariant(QString());
    case kMachine: return QString::fromStdString(records::MachineFolder(m_folder.Root(), *chosen.file).string());
    }
    return {};
}

QVariant BlockTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    static const char* const kTitles[kColumnCount] = {
        QT_TRANSLATE_NOOP("Journal", "Работа"),   QT_TRANSLATE_NOOP("Journal", "Группа"),
        QT_TRANSLATE_NOOP("Journal", "Фамилия"),  QT_TRANSLATE_NOOP("Journal", "Дата"),
        QT_TRANSLATE_NOOP("Journal", "Опытов"),   QT_TRANSLATE_NOOP("Journal", "Отмечено"),
        QT_TRANSLATE_NOOP("Journal", "Вне ожидаемого"), QT_TRANSLATE_NOOP("Journal", "Компьютер")};
    return Text::tr(kTitles[section]);
}

BlockFilterModel::BlockFilterModel(BlockTableModel& source, QObject* parent)
    : QSortFilterProxyModel(parent), m_source(source)
{
    setSourceModel(&source);
    setSortRole(BlockTableModel::kSortRole);
    setSortLocaleAware(true);
    setDynamicSortFilter(true);
}

void BlockFilterModel::SetFilter(records::BlockFilter filter)
{
    m_filter = std::move(filter);
    invalidateFilter();
}

std::vector<records::ChosenBlock> BlockFilterModel::ShownBlocks() const
{
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row)
        rows.push_back(mapToSource(index(row, 0)).row());
    return m_source.Blocks(rows);
}

bool BlockFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return m_filter.Passes(*m_source.BlockAt(sourceRow).block);
}

}  // namespace journal
