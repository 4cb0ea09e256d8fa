#include "journal.h"

#include "lab_text.h"
#include "shell/core/cp1251.h"
#include "student_dialog.h"

#include <utility>

namespace shell {

std::string JournalFailureMessage(const std::filesystem::path& file, const WriteOutcome& failure)
{
    return LabText(QT_TRANSLATE_NOOP("Lab", "Не удалось записать результаты в файл")) + "\n" + file.string() + "\n" +
           FailureReason(failure, LabTranslation()) + "\n" +
           LabText(QT_TRANSLATE_NOOP("Lab", "Результаты остаются на экране: их можно сохранить ещё раз."));
}

std::string CodePageQuestion(std::string_view where)
{
    return FillIn(LabText(QT_TRANSLATE_NOOP("Lab", "%1 есть знаки, которых нет в кодировке журнала: в журнал они "
                                                   "попадут как «?». Сохранить так?\n(Нет: вернуться и исправить)")),
                  {LabText(where)});
}

bool MayStartOver(const Window& lab)
{
    return !lab.HasUnsavedResults() || lab.GetServices().platform.AskYesNo(QT_TRANSLATE_NOOP("Lab", "Результаты не сохранены. Начать сначала?"));
}

ResultsJournal::ResultsJournal(Dialog& lab, StudentDialogResource resource, std::string labFolder, std::vector<int> typedFields)
    : m_lab(lab),
      m_dialog(&lab),
      m_resource(std::move(resource)),
      m_labFolder(std::move(labFolder)),
      m_typedFields(std::move(typedFields)),
      m_saved(m_typedFields.size()),
      m_queue(lab.GetServices().scheduler)
{
}

ResultsJournal::ResultsJournal(Window& lab, StudentDialogResource resource, std::string labFolder)
    : m_lab(lab), m_dialog(nullptr), m_resource(std::move(resource)), m_labFolder(std::move(labFolder)), m_queue(lab.GetServices().scheduler)
{
}

const StudentDialogResource& StandardStudentDialogResource()
{
    static const StudentDialogResource resource{
        .dialog = {.caption = QT_TRANSLATE_NOOP("Lab", "Введите пожалуйста Вашу фамилию и группу"),
                   .cx = 223,
                   .cy = 117,
                   .controls = {{IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Фамилия :"), 42, 37, 38, 8},
                                {1018, ControlKind::Edit, "", 81, 36, 92, 14},
                                {IDC_STATIC, ControlKind::Label, QT_TRANSLATE_NOOP("Lab", "Группа:"), 50, 59, 26, 8},
                                {1019, ControlKind::Edit, "", 112, 55, 61, 14},
                                {1020, ControlKind::PushButton, "OK", 86, 96, 50, 14}}},
        .surnameId = 1018,
        .groupId = 1019,
        .okId = 1020};
    return resource;
}

std::vector<std::string> ResultsJournal::TypedTexts() const
{
    std::vector<std::string> texts;
    for (int id : m_typedFields)
        texts.push_back(m_dialog->GetDlgItem(id).GetWindowText());
    return texts;
}

bool ResultsJournal::HasUnsavedTyping() const
{
    return TypedTexts() != m_saved;
}

bool ResultsJournal::TypedTextsMayBeSaved()
{
    for (int id : m_typedFields) {
        if (FitsWindowsText(m_dialog->GetDlgItem(id).GetWindowText()))
            continue;
        if (m_lab.GetServices().platform.AskYesNo(CodePageQuestion(QT_TRANSLATE_NOOP("Lab", "В таблице результатов"))))
            return true;
        m_dialog->GetDlgItem(id).SetFocus();
        return false;
    }
    return true;
}

ResultsJournal::Unsure ResultsJournal::LookForUnsureBlock(const std::function<void()>& saved)
{
    if (!m_unsure)
        return Unsure::NoneOrNotIn;
    bool found = false;
    const WriteOutcome looked = FindAppended(m_unsure->place, m_unsure->block, m_unsure->at, found);
    if (!looked.Succeeded()) {
        m_lab.GetServices().platform.ShowMessage(JournalFailureMessage(m_unsure->place.File(), looked));
        return Unsure::NotLooked;
    }
    const std::vector<std::string> typed = std::move(m_unsure->typed);
    m_unsure.reset();
    if (!found)
        return Unsure::NoneOrNotIn;
    m_saved = typed;
    saved();
    return Unsure::In;
}

void ResultsJournal::Save(const std::function<std::string(const std::string& opening)>& makeBlock, std::function<void()> saved)
{
    // While a block waits for a journal another program holds, screen readers hear so.
    const auto tellBusy = [this] { m_lab.Announce(FailureReason(WriteOutcome::Failed(WriteFault::FileBusy))); };
    if (Waiting())
        return tellBusy();
    // The block of a save whose answer was lost, found in the journal, counts as saved; what
    // has changed since is saved now.
    if (const Unsure unsure = LookForUnsureBlock(saved);
        unsure == Unsure::NotLooked || (unsure == Unsure::In && !m_lab.HasUnsavedResults()))
        return;
    if (!TypedTextsMayBeSaved())
        return;
    Services& services = m_lab.GetServices();
    CStudentDlg student(m_resource, services);
    student.DoModal();
    std::string block = makeBlock(JournalBlockOpening(student.m_strSurname, student.m_strGroup, services.clock.Local()));
    TextFilePlace place{services.platform.FizikaDir(), std::filesystem::path(m_labFolder) / "results.txt"};
    m_queue.Append(place, block,
                   [this, place, block, typed = TypedTexts(), saved = std::move(saved)](const WriteOutcome& outcome) {
                       if (!outcome.Succeeded()) {
                           if (outcome.UnsureAt())
                               m_unsure = UnsureBlock{place, block, *outcome.UnsureAt(), typed};
                           m_lab.GetServices().platform.ShowMessage(JournalFailureMessage(place.File(), outcome));
                           return;
                       }
                       m_saved = typed;
                       saved();
                       m_lab.Announce(LabText(QT_TRANSLATE_NOOP("Lab", "Результаты записаны в ")) + place.File().string());
                   });
    if (Waiting())
        tellBusy();
}

void ResultsJournal::SaveTable(int rows, const std::function<std::string(int row)>& record, std::function<void()> saved)
{
    if (rows == 0) {
        m_lab.GetServices().platform.ShowMessage(QT_TRANSLATE_NOOP("Lab", "В таблице нет ни одного законченного опыта: сохранять нечего."));
        return;
    }
    Save(
        [rows, &record](const std::string& opening) {
            std::string block = opening;
            for (int row = 0; row < rows; ++row)
                block += "\n" + record(row);
            return block + "\n";
        },
        std::move(saved));
}

}  // namespace shell
