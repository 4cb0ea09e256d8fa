// The fields of Параметры as the procedure reads and writes them: what the student typed,
// and S1 and S2 from the stand.

#include "pellim_dlg.h"

#include "pellim/resources/pellim_resources.h"
#include "shell/core/format.h"

using namespace pellim;

void CPellimDlg::ReadEdits()
{
    if (!UpdateData(true))
        UpdateData(false);
}

void CPellimDlg::ShowDistances()
{
    const float s1 = m_model.m_fS1, s2 = m_model.m_fS2;
    m_model.UpdateDistances(m_stand.ColumnTop());
    // Only what changed is written: the other fields keep what the student is typing.
    if (m_model.m_fS1 != s1)
        GetDlgItem(IDC_S1).SetWindowText(shell::FormatDialogFloat(m_model.m_fS1));
    if (m_model.m_fS2 != s2)
        GetDlgItem(IDC_S2).SetWindowText(shell::FormatDialogFloat(m_model.m_fS2));
}
