#include "chooser_window.h"

#include "chooser/lab_row_delegate.h"
#include "shell/core/suite.h"
#include "shell/core/environment.h"
#include "shell/qt/guide_window.h"
#include "shell/qt/toolkit_text.h"
#include "shell/qt/toolkit_translations.h"
#include "shell/qt/typeface.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

namespace chooser {

namespace {

QIcon LabIcon(std::string_view program)
{
    return shell::PreparedIcon(":/chooser/" + shell::ToQString(program).toLower() + ".svg");
}

QString JournalsFolder()
{
    return QDir::toNativeSeparators(QFile::decodeName(shell::FizikaDir().c_str()));
}

QListWidget* MakeLabList()
{
    auto* list = new QListWidget;
    list->setItemDelegate(new LabRowDelegate(list));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const shell::LabEntry& lab : shell::kLabs) {
        const QString measures = shell::Translated("Suite", lab.measures);
        auto* item = new QListWidgetItem(LabIcon(lab.program), shell::Translated("Suite", lab.title), list);
        item->setData(ProgramRole, shell::ToQString(lab.program));
        item->setData(MeasuresRole, measures);
        item->setToolTip(measures);
    }
    list->setCurrentRow(0);
    int height = 2 * list->frameWidth();
    for (int row = 0; row < list->count(); ++row)
        height += list->sizeHintForRow(row);
    list->setMinimumSize(list->sizeHintForColumn(0) + 2 * list->frameWidth(), height);
    return list;
}

// A push button with room around its caption, easy to hit.
QPushButton* RoomyButton(const QString& caption)
{
    auto* button = new QPushButton(caption);
    button->setMinimumSize(button->sizeHint() + QSize(28, 10));
    return button;
}

}  // namespace

ChooserWindow::ChooserWindow(const QDir& programFolder, QWidget* parent)
    : QWidget(parent), m_programFolder(programFolder), m_labs(MakeLabList()), m_problem(new QLabel)
{
    setWindowTitle(shell::Translated("Suite", shell::kSuiteTitle));
    setWindowIcon(shell::PreparedIcon(":/chooser/suite.svg"));

    m_problem->setObjectName("problem");
    m_problem->setWordWrap(true);
    m_problem->setStyleSheet("color: #b3261e;");
    m_problem->hide();

    connect(m_labs, &QListWidget::activated, this, &ChooserWindow::StartLab);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(14);
    layout->addWidget(MakeHeader());
    layout->addWidget(m_labs, 1);
    layout->addWidget(m_problem);
    layout->addWidget(MakeBottomRow());
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
    new QShortcut(QKeySequence(Qt::Key_F1), this, this, &ChooserWindow::ShowGuide);
    m_labs->setFocus();
}

QWidget* ChooserWindow::MakeHeader()
{
    auto* icon = new QLabel;
    icon->setPixmap(windowIcon().pixmap(56, 56));
    auto* title = new QLabel(shell::Translated("Suite", shell::kSuiteTitle));
    title->setFont(shell::UiFont(24, QFont::Bold));
    auto* hint = new QLabel(tr("Выберите лабораторную работу стрелками и нажмите Enter"));
    hint->setFont(shell::UiFont(15));

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(hint);
    auto* header = new QWidget;
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(14);
    layout->addWidget(icon);
    layout->addLayout(texts, 1);
    return header;
}

QWidget* ChooserWindow::MakeBottomRow()
{
    auto* caption = new QLabel(tr("Журналы результатов:"));
    auto* folder = new QLabel(JournalsFolder());
    folder->setFont(shell::UiFont(15, QFont::Bold));
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPushButton* open = RoomyButton(tr("Открыть папку"));
    open->setObjectName("openJournals");
    open->setToolTip(tr("Открыть папку журналов в файловом менеджере"));
    connect(open, &QPushButton::clicked, this, &ChooserWindow::OpenJournals);
    QPushButton* guide = RoomyButton(tr("Методические указания"));
    guide->setObjectName("guide");
    guide->setToolTip(tr("Методические указания к выбранной лабораторной работе (F1)"));
    connect(guide, &QPushButton::clicked, this, &ChooserWindow::ShowGuide);
    QPushButton* journal = RoomyButton(shell::Translated("Suite", shell::kJournalTitle));
    journal->setObjectName("journal");
    journal->setToolTip(tr("Для преподавателя: результаты всех студентов, их проверка, графики и выгрузка в таблицу"));
    connect(journal, &QPushButton::clicked, this, [this] { StartProgram(shell::ToQString(shell::kJournalProgram)); });
    QPushButton* start = RoomyButton(tr("Запустить"));
    start->setToolTip(tr("Запустить выбранную лабораторную работу"));
    connect(start, &QPushButton::clicked, this, [this] { StartLab(m_labs->currentIndex()); });

    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption);
    layout->addWidget(folder);
    layout->addSpacing(6);
    layout->addWidget(open);
    layout->addWidget(journal);
    layout->addStretch(1);
    layout->addWidget(guide);
    layout->addWidget(start);
    return row;
}

void ChooserWindow::StartLab(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QString program = index.data(ProgramRole).toString();
    QStringList arguments;
    for (const shell::LabEntry& lab : shell::kLabs)
        if (shell::ToQString(lab.program) == program && !lab.menuOption.empty())
            arguments << shell::ToQString(lab.menuOption);
    StartProgram(program, arguments);
}

void ChooserWindow::StartProgram(const QString& program, const QStringList& arguments)
{
    const QString path = m_programFolder.filePath(program);
    if (!QFileInfo(path).isExecutable()) {
        ShowProblem(tr("Программа %1 не найдена в папке %2.").arg(program, QDir::toNativeSeparators(m_programFolder.path())));
        return;
    }
    if (!QProcess::startDetached(path, arguments)) {
        ShowProblem(tr("Не удалось запустить %1.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    close();
}

void ChooserWindow::OpenJournals()
{
    const QString folder = JournalsFolder();
    if (!QDir().mkpath(folder)) {
        ShowProblem(tr("Не удалось создать папку журналов %1.").arg(folder));
        return;
    }
    const QString cannotOpen = tr("Не удалось открыть папку %1: на компьютере не нашлось файлового менеджера. "
                                  "Откройте её сами.").arg(folder);
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
            ShowProblem(cannotOpen);
        return;
    }
    // xdg-open starts whatever stands for a file manager, and says by its status whether it
    // found one. It is left running on its own: it may become the file manager itself.
    auto* process = new QProcess;
    connect(process, &QProcess::finished, this, [this, process, cannotOpen](int status, QProcess::ExitStatus how) {
        if (how != QProcess::NormalExit || status != 0)
            ShowProblem(cannotOpen);
        process->deleteLater();
    });
    connect(process, &QProcess::errorOccurred, this, [this, process, cannotOpen](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            ShowProblem(cannotOpen);
            process->deleteLater();
        }
    });
    process->start(opener, {folder});
}

void ChooserWindow::ShowGuide()
{
    if (const QModelIndex index = m_labs->currentIndex(); index.isValid())
        shell::ShowGuide(this, index.data(ProgramRole).toString());
}

void ChooserWindow::ShowProblem(const QString& text)
{
    m_problem->setText(text);
    m_problem->show();
}

}  // namespace chooser
