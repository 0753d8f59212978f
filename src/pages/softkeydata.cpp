#include "pages/softkeydata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

using namespace SoftKeyControl;

namespace {
// Radio group of two buttons: the index of the checked one; none keeps the value.
void ExchangeRadio(CDataExchange& dx, int nFirst, int nSecond, int& nValue) {
    IDialogControls& c = dx.Controls();
    if (!dx.IsSaving()) {
        c.SetCheck(nFirst, nValue == 0);
        c.SetCheck(nSecond, nValue == 1);
    } else if (c.GetCheck(nFirst)) {
        nValue = 0;
    } else if (c.GetCheck(nSecond)) {
        nValue = 1;
    }
}
}  // namespace

void CSoftKeyData::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
    DDX_Text(dx, kName, m_strName);
    DDV_MaxChars(dx, m_strName, kMaxNameChars);
    ExchangeRadio(dx, kSwitch, kMomentary, m_nKind);
    ExchangeRadio(dx, kOn, kOff, m_nStatus);
}

bool CSoftKeyData::ReleaseMomentary() {
    if (!m_context.bSimulating || m_nKind != kMomentaryKind || m_nStatus != kStatusOn) return false;
    m_nStatus = kStatusOff;
    return true;
}

void CSoftKeyData::InitControls(IDialogControls& c, const PageTexts&) {
    if (m_context.pDoc) c.EnableControl(kName, IsNameEditEnabled(*m_context.pDoc));
    if (ReleaseMomentary()) {
        c.SetCheck(kOn, 0);
        c.SetCheck(kOff, 1);
    }
}

void CSoftKeyData::OnKind(int nKind) {
    m_nKind = nKind;
    SetModified();
}

void CSoftKeyData::OnStatus(int nStatus) {
    m_nStatus = nStatus;
    SetModified();
}

void CSoftKeyData::OnOK(IDialogControls&) {
    if (ReleaseMomentary()) SetModified();
}
