#include "pages/weeklygeneraldata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

int g_bWeeklyPulseOutput = 0;

void CWeeklyGeneralData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_Check(dx, WeeklyGeneralControl::kPulseOutput, m_nPulseOutput);
}

void CWeeklyGeneralData::InitControls(IDialogControls& c, const PageTexts&) {
    c.ShowControl(WeeklyGeneralControl::kPulseOutput, m_context.IsNewerSeries());
}

void CWeeklyGeneralData::OnPulseOutput(IDialogControls& c) {
    CDataExchange dx(c, true);
    DoDataExchange(dx);
    SetModified();
    if (m_pfnQuerySiblings) m_pfnQuerySiblings(m_nPulseOutput);
}
