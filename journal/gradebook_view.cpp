#include "gradebook_view.h"

#include "csv_choice.h"
#include "journal_text.h"
#include "lab_titles.h"
#include "path_label.h"
#include "shell/records/gradebook_export.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace journal {

namespace {

QString PathText(const std::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

std::filesystem::path FromQt(const QString& path)
{
    return std::filesystem::path(path.toStdString());
}

// The marks a teacher gives most, offered in the programs' language; any other may be typed.
// The mark is the teacher's own word, written into the gradebook as it stands.
const char* const kMarks[] = {"", QT_TRANSLATE_NOOP("Journal", "зачтено"), QT_TRANSLATE_NOOP("Journal", "не зачтено"),
                              QT_TRANSLATE_NOOP("Journal", "на доработку")};

}  // namespace

GradebookView::GradebookView(QWidget* parent)
    : QWidget(parent), m_rows(new GradebookModel(this)), m_filtered(new GradebookFilterModel(*m_rows, this))
{
    m_table = new QTableView;
    m_table->setModel(m_filtered);
    m_table->setAccessibleName(Text::tr("Ведомость"));
    m_table->setTabKeyNavigation(false);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(GradebookModel::kSurname, Qt::AscendingOrder);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { ShowChosen(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildBar());
    layout->addWidget(m_table, 1);
    layout->addWidget(BuildEditor());
    m_state = new QLabel;
    m_state->setWordWrap(true);
    m_state->setAccessibleName(Text::tr("Состояние ведомости"));
    layout->addWidget(m_state);
    ShowChosen();
}

GradebookView::~GradebookView() = default;

QWidget* GradebookView::BuildBar()
{
    auto* bar = new QWidget;
    auto* rows = new QVBoxLayout(bar);
    rows->setContentsMargins(0, 0, 0, 0);
    auto* fileRow = new QHBoxLayout;
    m_fileLabel = new PathLabel(Text::tr("Файл ведомости"));
    auto* chooseFile = new QPushButton(Text::tr("Файл ведомости…"));
    auto* importList = new QPushButton(Text::tr("Загрузить список группы…"));
    auto* typeList = new QPushButton(Text::tr("Вписать студентов…"));
    auto* exportTable = new QPushButton(Text::tr("Выгрузить ведомость…"));
    connect(chooseFile, &QPushButton::clicked, this, [this] { ChooseFile(); });
    connect(importList, &QPushButton::clicked, this, [this] { ChooseList(); });
    connect(typeList, &QPushButton::clicked, this, [this] { TypeList(); });
    connect(exportTable, &QPushButton::clicked, this, [this] { Export(); });
    fileRow->addWidget(new QLabel(Text::tr("Ведомость:")));
    fileRow->addWidget(m_fileLabel, 1);
    for (QPushButton* button : {chooseFile, importList, typeList, exportTable})
        fileRow->addWidget(button);
    rows->addLayout(fileRow);

    auto* filterRow = new QHBoxLayout;
    m_group = new QComboBox;
    m_group->setAccessibleName(Text::tr("Группа ведомости"));
    m_group->addItem(Text::tr("Все группы"));
    m_group->setMinimumContentsLength(8);
    m_lab = new QComboBox;
    m_lab->setAccessibleName(Text::tr("Работа ведомости"));
    m_lab->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_lab->setMinimumContentsLength(12);
    m_lab->addItem(Text::tr("Все работы"));
    for (const records::Lab lab : records::kLabs)
        if (records::NamesStudents(lab))
            m_lab->addItem(LabTitle(lab), static_cast<int>(lab));
    m_notDone = new QCheckBox(Text::tr("только не сдавшие"));
    m_search = new QLineEdit;
    m_search->setPlaceholderText(Text::tr("Поиск по фамилии"));
    m_search->setAccessibleName(Text::tr("Поиск в ведомости по фамилии"));
    m_search->setClearButtonEnabled(true);
    filterRow->addWidget(m_group);
    filterRow->addWidget(m_lab);
    filterRow->addWidget(m_notDone);
    filterRow->addWidget(m_search, 1);
    rows->addLayout(filterRow);
    connect(m_group, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(m_lab, &QComboBox::currentIndexChanged, this, [this] { ApplyFilter(); });
    connect(m_notDone, &QCheckBox::toggled, this, [this] { ApplyFilter(); });
    connect(m_search, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
    return bar;
}

QWidget* GradebookView::BuildEditor()
{
    auto* editor = new QWidget;
    auto* row = new QHBoxLayout(editor);
    row->setContentsMargins(0, 0, 0, 0);
    m_chosen = new QLabel;
    m_chosen->setWordWrap(true);
    m_mark = new QComboBox;
    m_mark->setEditable(true);
    for (const char* mark : kMarks)
        m_mark->addItem(Text::tr(mark));
    m_mark->setAccessibleName(Text::tr("Оценка преподавателя"));
    m_mark->setMinimumContentsLength(12);
    m_comment = new QLineEdit;
    m_comment->setAccessibleName(Text::tr("Комментарий преподавателя"));
    m_comment->setPlaceholderText(Text::tr("Комментарий"));
    m_write = new QPushButton(Text::tr("Записать оценку"));
    connect(m_write, &QPushButton::clicked, this, [this] { WriteMark(); });
    m_remove = new QPushButton(Text::tr("Убрать из списка…"));
    connect(m_remove, &QPushButton::clicked, this, [this] { AskToRemove(); });
    connect(m_comment, &QLineEdit::returnPressed, this, [this] { WriteMark(); });
    auto* markLabel = new QLabel(Text::tr("Оценка:"));
    markLabel->setBuddy(m_mark);
    row->addWidget(m_chosen, 2);
    row->addWidget(markLabel);
    row->addWidget(m_mark);
    row->addWidget(m_comment, 2);
    row->addWidget(m_write);
    row->addWidget(m_remove);
    return editor;
}

void GradebookView::OpenFile(const std::filesystem::path& file)
{
    m_file = std::make_unique<records::GradebookFile>(file, std::chrono::seconds(5), ShownTranslation());
    m_editing.reset();
    m_fileLabel->SetPath(PathText(file));
    m_state->clear();
    if (const auto problem = m_file->Load())
        SayProblem(QString::fromStdString(*problem));
    Rebuild();
}

void GradebookView::Reload()
{
    if (!m_file)
        return;
    const records::GradebookData before = m_file->Data();
    if (!m_file->Load() && !(m_file->Data() == before))
        Rebuild();
}

void GradebookView::ShowBlocks(std::vector<records::ChosenBlock> blocks)
{
    m_blocks = std::move(blocks);
    Rebuild();
}

void GradebookView::Rebuild()
{
    if (!m_file)
        return;
    // The chosen student and lab stay chosen across the new rows.
    const QModelIndex current = m_table->currentIndex();
    std::optional<records::ListedStudent> chosen;
    if (current.isValid())
        chosen = m_rows->RowAt(m_filtered->mapToSource(current).row()).student;
    m_rows->SetRows(records::GradebookRows(m_file->Data(), m_blocks));
    UpdateGroups();
    m_table->resizeColumnsToContents();
    if (chosen)
        for (int row = 0; row < m_filtered->rowCount(); ++row)
            if (m_rows->RowAt(m_filtered->mapToSource(m_filtered->index(row, 0)).row()).student == *chosen) {
                m_table->setCurrentIndex(m_filtered->index(row, current.column()));
                break;
            }
    ShowChosen();
}

void GradebookView::UpdateGroups()
{
    const std::vector<std::string> groups = records::GradebookGroups(m_rows->Rows());
    const QString chosen = m_group->currentText();
    {
        const QSignalBlocker quiet(m_group);
        m_group->clear();
        m_group->addItem(Text::tr("Все группы"));
        for (const std::string& group : groups)
            m_group->addItem(QString::fromStdString(group));
        m_group->setCurrentIndex(std::max(0, m_group->findText(chosen)));
    }
    // A group no longer there lets every group through.
    if (m_group->currentText() != chosen)
        ApplyFilter();
}

void GradebookView::ApplyFilter()
{
    records::GradebookFilter filter;
    if (m_group->currentIndex() > 0)
        filter.group = m_group->currentText().toStdString();
    if (m_lab->currentIndex() > 0)
        filter.lab = static_cast<records::Lab>(m_lab->currentData().toInt());
    filter.onlyNotDone = m_notDone->isChecked();
    filter.surnamePart = m_search->text().toStdString();
    m_filtered->SetFilter(std::move(filter));
}

void GradebookView::ShowChosen()
{
    const auto editable = [this](bool on) {
        for (QWidget* control : std::initializer_list<QWidget*>{m_mark, m_comment, m_write})
            control->setEnabled(on);
    };
    editable(false);
    const QModelIndex current = m_table->currentIndex();
    m_remove->setEnabled(current.isValid() && m_rows->RowAt(m_filtered->mapToSource(current).row()).listed);
    const std::optional<records::Lab> lab = current.isValid() ? GradebookModel::LabOfColumn(current.column()) : std::nullopt;
    if (!lab.has_value()) {
        m_chosen->setText(Text::tr("Выберите работу студента в таблице, чтобы поставить оценку."));
        return;
    }
    const records::GradebookRow& row = m_rows->RowAt(m_filtered->mapToSource(current).row());
    const QString who = QString::fromStdString(row.student.surname + " " + row.student.name + ", " + row.student.group);
    if (!row.listed) {
        m_chosen->setText(Text::tr("%1: нет в списке группы; впишите студента, чтобы ставить ему оценки.").arg(who));
        return;
    }
    m_chosen->setText(who + ", " + LabTitle(lab.value()) + ":");
    if (!records::NamesStudents(lab.value()))
        return;
    editable(true);
    // New rows for the same student's lab (a journal grew, the file was read again) leave what
    // the teacher is typing as it is.
    const records::MarkKey key = records::KeyOf(row.student, lab.value());
    if (m_editing == key)
        return;
    m_editing = key;
    const records::TeacherMark mark = row.In(lab.value()).teacher.value_or(records::TeacherMark{});
    m_mark->setCurrentText(QString::fromStdString(mark.mark));
    m_comment->setText(QString::fromStdString(mark.comment));
}

void GradebookView::WriteMark()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid() || !m_write->isEnabled())
        return;
    const records::ListedStudent student = m_rows->RowAt(m_filtered->mapToSource(current).row()).student;
    const records::Lab lab = *GradebookModel::LabOfColumn(current.column());
    m_file->SetMark(student, lab, {m_mark->currentText().trimmed().toStdString(), m_comment->text().trimmed().toStdString()});
    if (const auto problem = m_file->Save()) {
        SayProblem(Text::tr("%1 Оценка осталась в программе: нажмите «Записать оценку» ещё раз.").arg(QString::fromStdString(*problem)));
        return;
    }
    m_state->setText(Text::tr("Оценка записана в %1.").arg(PathText(m_file->Path())));
    Rebuild();
}

void GradebookView::AskToRemove()
{
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid())
        return;
    const records::ListedStudent student = m_rows->RowAt(m_filtered->mapToSource(current).row()).student;
    const QString who = QString::fromStdString(student.surname + " " + student.name + ", " + student.group);
    if (QMessageBox::question(this, window()->windowTitle(), Text::tr("Убрать из списка: %1? Оценки студента тоже удалятся.").arg(who),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes)
        RemoveStudent(student);
}

void GradebookView::RemoveStudent(const records::ListedStudent& student)
{
    m_file->RemoveStudent(student);
    if (const auto problem = m_file->Save())
        SayProblem(Text::tr("%1 Студент убран только здесь и будет убран из файла со следующей записью.").arg(QString::fromStdString(*problem)));
    else
        m_state->setText(Text::tr("Убран из списка: %1.").arg(QString::fromStdString(student.surname + " " + student.name)));
    m_editing.reset();
    Rebuild();
}

QString GradebookView::AddStudents(const std::vector<records::ListedStudent>& students, int problems)
{
    const int added = m_file->AddStudents(students);
    QString said = Text::tr("Добавлено студентов: %1, уже были в списке: %2").arg(added).arg(static_cast<int>(students.size()) - added);
    if (problems > 0)
        said += Text::tr(", не прочитано строк: %1").arg(problems);
    said += ".";
    if (const auto problem = m_file->Save())
        said += " " + Text::tr("%1 Список остался в программе и будет записан со следующей оценкой.").arg(QString::fromStdString(*problem));
    m_state->setText(said);
    Rebuild();
    return said;
}

std::optional<records::ClassListReading> GradebookView::ReadList(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        SayProblem(Text::tr("Не удалось прочитать список %1.").arg(PathText(file)));
        return std::nullopt;
    }
    const bool workbook = file.extension() == ".xlsx" || file.extension() == ".XLSX";
    return workbook ? records::ReadClassListXlsx(bytes.str(), ShownTranslation())
                    : records::ReadClassListCsv(bytes.str(), ShownTranslation());
}

QString GradebookView::AddList(records::ClassListReading reading, const std::string& groupOfUngrouped)
{
    for (records::ListedStudent& student : reading.students)
        if (student.group.empty())
            student.group = groupOfUngrouped;
    QString said = AddStudents(reading.students, static_cast<int>(reading.problems.size()));
    for (const std::string& problem : reading.problems)
        said += "\n" + QString::fromStdString(problem);
    m_state->setText(said);
    return said;
}

QString GradebookView::ImportList(const std::filesystem::path& file, const std::string& groupOfUngrouped)
{
    std::optional<records::ClassListReading> reading = ReadList(file);
    return reading ? AddList(std::move(*reading), groupOfUngrouped) : m_state->text();
}

void GradebookView::SayProblem(const QString& problem)
{
    m_state->setText(problem);
    QMessageBox::warning(this, window()->windowTitle(), problem);
}

void GradebookView::ChooseFile()
{
    const QString file = QFileDialog::getSaveFileName(this, Text::tr("Файл ведомости"), PathText(m_file->Path()),
                                                      Text::tr("Ведомость (*.fizlab)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!file.isEmpty())
        OpenFile(FromQt(file));
}

void GradebookView::ChooseList()
{
    const QString file = QFileDialog::getOpenFileName(this, Text::tr("Список группы"), PathText(m_file->Path().parent_path()),
                                                      Text::tr("Список: фамилия, имя, группа (*.xlsx *.csv *.txt)"));
    if (file.isEmpty())
        return;
    std::optional<records::ClassListReading> reading = ReadList(FromQt(file));
    if (!reading)
        return;
    // A list of one group often names no group: the teacher says which it is.
    QString group = m_group->currentIndex() > 0 ? m_group->currentText() : QString();
    const bool ungrouped = std::any_of(reading->students.begin(), reading->students.end(),
                                       [](const records::ListedStudent& student) { return student.group.empty(); });
    if (ungrouped) {
        bool given = false;
        group = QInputDialog::getText(this, Text::tr("Группа списка"), Text::tr("В списке не у всех указана группа. Их группа:"),
                                      QLineEdit::Normal, group, &given)
                    .trimmed();
        if (!given)
            return;
    }
    AddList(std::move(*reading), group.toStdString());
}

void GradebookView::TypeList()
{
    QDialog dialog(this);
    dialog.setWindowTitle(Text::tr("Вписать студентов"));
    auto* form = new QFormLayout(&dialog);
    auto* group = new QLineEdit(m_group->currentIndex() > 0 ? m_group->currentText() : QString());
    auto* names = new QPlainTextEdit;
    names->setTabChangesFocus(true);
    names->setPlaceholderText(Text::tr("Фамилия Имя — по одному студенту в строке"));
    form->addRow(Text::tr("Группа:"), group);
    form->addRow(Text::tr("Студенты:"), names);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() == QDialog::Accepted)
        AddStudents(records::ReadTypedList(names->toPlainText().toStdString(), group->text().trimmed().toStdString()), 0);
}

void GradebookView::Export()
{
    QString chosenFilter;
    const QString file =
        QFileDialog::getSaveFileName(this, Text::tr("Выгрузить ведомость"), Text::tr("ведомость.csv"), CsvFilters(), &chosenFilter);
    if (file.isEmpty())
        return;
    const std::vector<records::GradebookRow> rows = m_filtered->ShownRows();
    if (const auto problem =
            records::WriteTextTableCsv(FromQt(file), records::GradebookTable(rows), CsvFormOf(chosenFilter), ShownTranslation()))
        SayProblem(QString::fromStdString(*problem));
    else
        m_state->setText(Text::tr("Выгружено строк ведомости: %1 в %2").arg(QString::number(rows.size()), file));
}

}  // namespace journal
