#pragma once

#include "dialog.h"
#include "journal.h"

#include <string>

namespace shell {

// The registration dialog: the student's surname and group, both empty when it opens.
// Its OK button and Enter read both fields and close with OK, after asking first when a
// name holds letters the journal's code page lacks (they would be stored as "?"); Escape
// and the close box close with Cancel without reading them.
class CStudentDlg final : public Dialog {
public:
    CStudentDlg(const StudentDialogResource& resource, Services& services);

    std::string m_strSurname;
    std::string m_strGroup;

protected:
    void DoDataExchange(DataExchange& exchange) override;
    void OnCommand(int id) override;
    void OnOK() override;

private:
    int m_surnameId;
    int m_groupId;
    int m_okId;
};

}  // namespace shell
