#include "journal_window.h"

#include "csv_choice.h"
#include "journal_text.h"
#include "gradebook_view.h"
#include "lab_titles.h"
#include "path_label.h"
#include "record_table.h"
#include "result_chart.h"
#include "view_printing.h"
#include "shell/records/check_report.h"
#include "shell/records/command_line.h"
#include "shell/records/csv_export.h"
#include "shell/records/group_results.h"
#include "shell/records/xlsx_export.h"
#include "shell/qt/toolkit_text.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <set>

namespace journal {

namespace {

// The journals are read again this often, for shares where file watching tells nothing.
constexpr int kPollMilliseconds = 1000;
// And searched for new journals every this many polls, so that the first block of a new
// journal shows within two seconds too.
constexpr int kPollsPerSearch = 2;
// The tab of unread lines lists at most this many; the status bar counts them all.
constexpr std::size_t kMostUnreadShown = 2000;
// The window's pages.
constexpr int kGradebookPage = 1;
// The tabs beside the table.
constexpr int kChartTab = 1;
constexpr int kUnreadTab = 2;
// Columns are as wide as the widest of this many rows.
constexpr int kRowsFittedTo = 200;
// More watched paths than this are left to the poll: the system's watches are limited.
constexpr int kMostWatchedPaths = 4000;

QString PathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// The file's path inside the folder, or the whole path when it lies elsewhere.
std::filesystem::path BeneathFolder(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    const std::filesystem::path inside = file.lexically_relative(folder);
    return inside.empty() || *inside.begin() == ".." ? file : inside;
}

// The range the apparatus gives the block's result: from its records' own values where the
// range depends on them, the widest of them.
std::optional<records::ExpectedRange> ExpectedOfBlock(const records::Block& block)
{
    std::optional<records::ExpectedRange> range;
    for (const records::Record& record : records::CheckBlock(block).records)
        if (const auto own = records::ExpectedRangeOf(block.lab, record))
            range = range ? records::ExpectedRange{std::min(range->low, own->low), std::max(range->high, own->high)} : *own;
    return range;
}

std::filesystem::path FromQt(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

}  // namespace

JournalWindow::JournalWindow(const std::filesystem::path& folder, QWidget* parent)
    : QMainWindow(parent),
      m_watcher(new QFileSystemWatcher(this)),
      m_poll(new QTimer(this)),
      m_soon(new QTimer(this))
{
    setWindowTitle(QCoreApplication::translate("Suite", records::kJournalTitle.data()));
    setWindowIcon(shell::PreparedIcon(":/journal/icon.svg"));
    m_table = new QTableView;
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves a table for the next control; the arrows move within it.
    m_table->setTabKeyNavigation(false);
    m_table->setAccessibleName(Text::tr("Блоки журналов"));
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // Columns fit the rows shown first: fitting them to 30 000 rows would read every row.
    m_table->horizontalHeader()->setResizeContentsPrecision(kRowsFittedTo);

    m_records = new RecordTable;
    m_unread = new QTableWidget(0, 4);
    m_unread->setHorizontalHeaderLabels({Text::tr("Файл"), Text::tr("Строка"), Text::tr("Причина"), Text::tr("Текст")});
    m_unread->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_unread->setTabKeyNavigation(false);
    m_unread->setAccessibleName(Text::tr("Не прочитано"));
    m_unread->horizontalHeader()->setStretchLastSection(true);
    m_unread->horizontalHeader()->setResizeContentsPrecision(kRowsFittedTo);
    m_unread->verticalHeader()->hide();
    m_tabs = new QTabWidget;
    m_tabs->addTab(m_records, Text::tr("Записи блока"));
    // The chart is made when its tab is first shown: a teacher who only checks does not need it.
    m_tabs->addTab(new QWidget, Text::tr("График группы"));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab != kChartTab || m_chart)
            return;
        m_chart = new ResultChart;
        const QSignalBlocker quiet(m_tabs);
        delete m_tabs->widget(kChartTab);
        m_tabs->insertTab(kChartTab, m_chart, Text::tr("График группы"));
        m_tabs->setCurrentIndex(kChartTab);
        ShowChosenBlock();
    });
    m_tabs->addTab(m_unread, Text::tr("Не прочитано"));

    auto* splitter = new QSplitter;
    splitter->addWidget(m_table);
    splitter->addWidget(m_tabs);
    splitter->setSizes({600, 680});

    auto* blocksPage = new QWidget;
    auto* layout = new QVBoxLayout(blocksPage);
    layout->addWidget(BuildFilters());
    layout->addWidget(splitter, 1);
    m_pages = new QTabWidget;
    m_pages->addTab(blocksPage, Text::tr("Блоки журналов"));
    // The gradebook is made when its page is first shown: a teacher who only checks does not need it.
    m_pages->addTab(new QWidget, Text::tr("Ведомость"));
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == kGradebookPage)
            Gradebook();
    });
    setCentralWidget(m_pages);
    BuildMenu();
    // As large as the screen allows, frame and panels aside, up to 1280 × 760.
    const QSize room = screen()->availableSize() - QSize(16, 48);
    resize(std::min(1280, room.width()), std::min(760, room.height()));

    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, [this](const QString& path) { RefreshFile(path); });
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        m_searchSoon = true;
        m_soon->start();
    });
    // Several changes in a row make one refresh.
    m_soon->setSingleShot(true);
    m_soon->setInterval(50);
    connect(m_soon, &QTimer::timeout, this, [this] { Refresh(std::exchange(m_searchSoon, false)); });
    m_poll->setInterval(kPollMilliseconds);
    connect(m_poll, &QTimer::timeout, this, [this] { Refresh(++m_pollsSinceSearch >= kPollsPerSearch); });
    m_poll->start();

    OpenFolder(folder);
}

JournalWindow::~JournalWindow() = default;

GradebookView& JournalWindow::Gradebook()
{
    if (!m_gradebook) {
        m_gradebook = new GradebookView;
        OpenGradebook();
        const bool shown = m_pages->currentIndex() == kGradebookPage;
        const QString title = m_pages->tabText(kGradebookPage);
        const QSignalBlocker quiet(m_pages);
        delete m_pages->widget(kGradebookPage);
        m_pages->insertTab(kGradebookPage, m_gradebook, title);
        if (shown)
            m_pages->setCurrentIndex(kGradebookPage);
    }
    return *m_gradebook;
}

void JournalWindow::OpenGradebook()
{
    m_gradebook->OpenFile(m_folder->Root() / std::string(records::GradebookFile::kDefaultName));
    m_gradebook->ShowBlocks(records::AllBlocks(m_folder->Files()));
}

void JournalWindow::BuildMenu()
{
    QMenu* file = menuBar()->addMenu(Text::tr("&Файл"));
    file->addAction(Text::tr("Открыть папку…"), QKeySequence::Open, this, [this] { ChooseFolder(); });
    file->addAction(Text::tr("Выгрузить в таблицу…"), QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { Export(); });
    file->addAction(Text::tr("Печать…"), QKeySequence::Print, this, [this] { Print(false); });
    file->addAction(Text::tr("Сохранить как PDF…"), this, [this] { Print(true); });
    file->addSeparator();
    file->addAction(Text::tr("Выход"), QKeySequence::Quit, this, [this] { close(); });
}

QWidget* JournalWindow::BuildFilters()
{
    auto* bar = new QWidget;
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_folderLabel = new PathLabel(Text::tr("Папка журналов"));
    auto* choose = new QPushButton(Text::tr("Папка…"));
    connect(choose, &QPushButton::clicked, this, [this] { ChooseFolder(); });
    m_lab = new QComboBox;
    m_lab->setAccessibleName(Text::tr("Работа"));
    // The titles are long: the box is as wide as a short one, its list as wide as the longest.
    m_lab->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_lab->setMinimumContentsLength(12);
    m_lab->addItem(Text::tr("Все работы"));
    for (const records::Lab lab : records::kLabs)
        m_lab->addItem(LabTitle(lab), static_cast<int>(lab));
    m_group = new QComboBox;
    m_group->addItem(Text::tr("Все группы"));
    m_group->setMinimumContentsLength(8);
    m_group->setAccessibleName(Text::tr("Группа"));
    m_byDate = new QCheckBox(Text::tr("с"));
    m_byDate->setAccessibleName(Text::tr("Только блоки с даты"));
    m_from = new QDateEdit(QDate::currentDate().addMonths(-1));
    m_to = new QDateEdit(QDate::currentDate());
    for (QDateEdit* edit : {m_from, m_to}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat("dd.MM.yyyy");
        edit->setEnabled(false);
    }
    m_from->setAccessibleName(Text::tr("Первый день"));
    m_to->setAccessibleName(Text::tr("Последний день"));
    m_search = new QLineEdit;
    m_search->setPlaceholderText(Text::tr("Поиск по фамилии"));
    m_search->setClearButtonEnabled(true);
    m_search->setAccessibleName(Text::tr("Поиск по фамилии"));
    row->addWidget(new QLabel(Text::tr("Папка:")));
    row->addWidget(m_folderLabel, 1);
    row->addWidget(choose);
    row->addSpacing(12);
    row->addWidget(m_lab);
    row->addWidget(m_group);
    row->addWidget(m_byDate);
    row->addWidget(m_from);
    row->addWidget(new QLabel(Text::tr("по")));
    row->addWidget(m_to);
    row->addWidget(m_search);

    connect(m_lab, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(m_group, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(m_byDate, &QCheckBox::toggled, this, [this](bool on) {
        m_from->setEnabled(on);
        m_to->setEnabled(on);
        ApplyFilter();
    });
    connect(m_from, &QDateEdit::dateChanged, this, [this] { ApplyFilter(); });
    connect(m_to, &QDateEdit::dateChanged, this, [this] { ApplyFilter(); });
    connect(m_search, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    return bar;
}

void JournalWindow::ApplyFilter()
{
    records::BlockFilter filter;
    if (m_lab->currentIndex() > 0)
        filter.lab = static_cast<records::Lab>(m_lab->currentData().toInt());
    if (m_group->currentIndex() > 0)
        filter.group = m_group->currentText().toStdString();
    if (m_byDate->isChecked()) {
        const QDate from = m_from->date(), to = m_to->date();
        filter.firstDay = records::DayKey(from.year(), from.month(), from.day());
        filter.lastDay = records::DayKey(to.year(), to.month(), to.day());
    }
    filter.surnamePart = m_search->text().toStdString();
    m_filtered->SetFilter(std::move(filter));
    UpdateStatus();
}

void JournalWindow::UpdateGroups()
{
    std::set<QString> groups;
    for (const auto& file : m_folder->Files())
        for (const records::Block& block : file->Blocks())
            if (!block.group.empty())
                groups.insert(QString::fromStdString(block.group));
    if (static_cast<int>(groups.size()) == m_group->count() - 1)
        return;
    const QString chosen = m_group->currentText();
    const QSignalBlocker quiet(m_group);
    m_group->clear();
    m_group->addItem(Text::tr("Все группы"));
    for (const QString& group : groups)
        m_group->addItem(group);
    m_group->setCurrentIndex(std::max(0, m_group->findText(chosen)));
}

void JournalWindow::UpdateStatus()
{
    int blocks = 0, marks = 0;
    for (const auto& file : m_folder->Files())
        for (const records::Block& block : file->Blocks()) {
            ++blocks;
            marks += block.marks;
        }
    statusBar()->showMessage(Text::tr("Журналов: %1, блоков: %2, показано: %3, отмечено значений: %4, непрочитанных строк: %5")
                                 .arg(m_folder->Files().size())
                                 .arg(blocks)
                                 .arg(m_filtered->rowCount())
                                 .arg(marks)
                                 .arg(m_unreadCount));
}

void JournalWindow::UpdateUnread()
{
    const std::vector<records::UnreadInFile> unread = records::AllUnread(*m_folder);
    m_unreadCount = unread.size();
    m_unread->setRowCount(static_cast<int>(std::min(unread.size(), kMostUnreadShown)));
    for (std::size_t i = 0; i < unread.size() && i < kMostUnreadShown; ++i) {
        const auto row = static_cast<int>(i);
        // The file as it lies beneath the folder, its machine's folder first; whole in the tooltip.
        auto* file = new QTableWidgetItem(PathText(BeneathFolder(unread[i].file, m_folder->Root())));
        file->setToolTip(PathText(unread[i].file));
        m_unread->setItem(row, 0, file);
        m_unread->setItem(row, 1, new QTableWidgetItem(QString::number(unread[i].line.line)));
        m_unread->setItem(row, 2, new QTableWidgetItem(Shown(unread[i].line.reason)));
        m_unread->setItem(row, 3, new QTableWidgetItem(QString::fromStdString(unread[i].line.text)));
    }
    m_unread->resizeColumnsToContents();
    m_tabs->setTabText(kUnreadTab, unread.empty() ? Text::tr("Не прочитано") : Text::tr("Не прочитано (%1)").arg(unread.size()));
}

void JournalWindow::ShowChosenBlock()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) {
        m_records->Clear();
        return;
    }
    const records::ChosenBlock chosen = m_blocks->BlockAt(m_filtered->mapToSource(current).row());
    m_records->Show(chosen);
    const records::Lab lab = chosen.block->lab;
    if (!m_chart)
        return;
    if (records::ResultName(lab).empty()) {
        m_chart->ShowNothing(Text::tr("В журнале опытов Pellim нет фамилий: графика по студентам нет."));
        return;
    }
    const std::vector<records::ChosenBlock> all = records::AllBlocks(m_folder->Files());
    m_chart->Show(records::ResultsOfGroup(all, lab, chosen.block->group), lab, chosen.block->group, chosen.block->surname,
                  ExpectedOfBlock(*chosen.block));
}

void JournalWindow::OpenFolder(const std::filesystem::path& folder)
{
    m_table->setModel(nullptr);
    delete m_filtered;
    delete m_blocks;
    m_folder = std::make_unique<records::JournalFolder>(folder);
    m_blocks = new BlockTableModel(*m_folder, this);
    m_filtered = new BlockFilterModel(*m_blocks, this);
    m_folderLabel->SetPath(PathText(folder));
    m_folder->Search();
    m_folder->Refresh();
    m_blocks->Rebuild();
    m_table->setModel(m_filtered);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(BlockTableModel::kDate, Qt::DescendingOrder);
    m_table->resizeColumnsToContents();
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] { ShowChosenBlock(); });
    UpdateGroups();
    ApplyFilter();
    UpdateUnread();
    UpdateStatus();
    m_records->Clear();
    if (m_gradebook)
        OpenGradebook();
    Watch();
}

void JournalWindow::Refresh(bool search)
{
    if (search) {
        m_pollsSinceSearch = 0;
        if (m_folder->Search() > 0)
            Watch();
        // What another teacher's program wrote into the gradebook.
        if (m_gradebook)
            m_gradebook->Reload();
    }
    ShowChanges(m_folder->Refresh(), search);
}

void JournalWindow::RefreshFile(const QString& path)
{
    ShowChanges(m_folder->Refresh(FromQt(path)), false);
    // An editor's save replaces the file, and the watcher forgets it.
    if (!m_watcher->files().contains(path) && QFileInfo::exists(path))
        m_watcher->addPath(path);
}

void JournalWindow::ShowChanges(const std::vector<records::FileChange>& changes, bool searched)
{
    if (changes.empty() && !searched)
        return;
    m_blocks->Apply(changes);
    UpdateGroups();
    UpdateUnread();
    UpdateStatus();
    if (changes.empty())
        return;
    ShowChosenBlock();
    if (m_gradebook)
        m_gradebook->ShowBlocks(records::AllBlocks(m_folder->Files()));
}

void JournalWindow::Watch()
{
    if (!m_watcher->files().isEmpty())
        m_watcher->removePaths(m_watcher->files());
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    QStringList paths;
    for (const std::filesystem::path& folder : m_folder->Folders())
        paths << PathText(folder);
    for (const auto& file : m_folder->Files())
        paths << PathText(file->Path());
    if (paths.size() > kMostWatchedPaths)
        paths.resize(kMostWatchedPaths);
    m_watcher->addPaths(paths);
}

void JournalWindow::ChooseFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, Text::tr("Папка журналов"), PathText(m_folder->Root()));
    if (!folder.isEmpty())
        OpenFolder(FromQt(folder));
}

void JournalWindow::Export()
{
    QString chosenFilter;
    const QString file = QFileDialog::getSaveFileName(this, Text::tr("Выгрузить показанные блоки"), Text::tr("журнал.xlsx"),
                                                      Text::tr("Книга Excel (*.xlsx)") + ";;" + CsvFilters(), &chosenFilter);
    if (file.isEmpty())
        return;
    const std::vector<records::ChosenBlock> blocks = m_filtered->ShownBlocks();
    const std::filesystem::path path = FromQt(file);
    const records::ExportOutcome outcome = file.endsWith(".csv", Qt::CaseInsensitive)
                                               ? records::WriteCsv(path, blocks, CsvFormOf(chosenFilter), ShownTranslation())
                                               : records::WriteXlsx(path, blocks, records::AllUnread(*m_folder), ShownTranslation());
    if (outcome.failure)
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(*outcome.failure));
    else
        statusBar()->showMessage(QString::fromStdString(outcome.Message(blocks.size(), path, ShownTranslation())), 10000);
}

void JournalWindow::Print(bool toPdf)
{
    QPrinter printer(QPrinter::HighResolution);
    if (toPdf) {
        const QString file = QFileDialog::getSaveFileName(this, Text::tr("Сохранить как PDF"), Text::tr("журнал.pdf"), "PDF (*.pdf)");
        if (file.isEmpty())
            return;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
    } else {
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
    }
    const std::vector<records::ChosenBlock> blocks = m_filtered->ShownBlocks();
    PrintDocument(BlocksDocument(blocks, windowTitle() + ": " + m_folderLabel->Path()), printer);
}

}  // namespace journal
