#include "student_dialog.h"

#include "journal.h"
#include "shell/core/cp1251.h"
#include "shell/core/translation.h"

namespace shell {

CStudentDlg::CStudentDlg(const StudentDialogResource& resource, Services& services)
    : Dialog(resource.dialog, services), m_surnameId(resource.surnameId), m_groupId(resource.groupId), m_okId(resource.okId)
{
}

void CStudentDlg::DoDataExchange(DataExchange& exchange)
{
    exchange.Text(m_surnameId, m_strSurname);
    exchange.Text(m_groupId, m_strGroup);
}

void CStudentDlg::OnCommand(int id)
{
    Dialog::OnCommand(id == m_okId ? IDOK : id);
}

void CStudentDlg::OnOK()
{
    UpdateData(true);
    if (!FitsWindowsText(m_strSurname + m_strGroup) &&
        !GetServices().platform.AskYesNo(CodePageQuestion(QT_TRANSLATE_NOOP("Lab", "В фамилии или группе")))) {
        GetDlgItem(m_surnameId).SetFocus();
        return;
    }
    EndDialog(IDOK);
}

}  // namespace shell
