#include "student_dialog.h"

#include "cp1251.h"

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
        !GetServices().platform.AskYesNo("В фамилии или группе есть знаки, которых нет в кодировке журнала: "
                                         "в журнал они попадут как «?». Сохранить так?\n"
                                         "(Нет: вернуться и исправить)")) {
        GetDlgItem(m_surnameId).SetFocus();
        return;
    }
    EndDialog(IDOK);
}

}  // namespace shell
