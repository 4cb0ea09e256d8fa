#include "impact_dialog.h"

#include "kessor/resources/kessor_resources.h"

CImpactDialog::CImpactDialog(shell::Services& services) : shell::Dialog(kessor::ImpactDialogResource(), services) {}

void CImpactDialog::DoDataExchange(shell::DataExchange& exchange)
{
    exchange.Radio(kessor::IDC_ELASTIC, m_nImpact);
}
