#include "pages/arampdata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

namespace {

using namespace AnalogRowControl;
using namespace ARampControl;

struct EditLimits {
    int nId;
    int nSpin;
    int nLow;
    int nHigh;
    int nSpinLow;
};
// The limits of the typed text, and the spin's range where it differs (the levels' spins reach -20000).
constexpr EditLimits kLimits[] = {{kFirstEdit, kFirstSpin, -10000, 20000, -20000},
                                  {kSecondEdit, kSecondSpin, -10000, 20000, -20000},
                                  {kSpeed, kSpeedSpin, 1, 10000, 1},
                                  {kMaxOutput, kMaxOutputSpin, -10000, 20000, -10000},
                                  {kStartStopOffset, kStartStopOffsetSpin, 0, 20000, 0}};

}  // namespace

bool CARAMPData::ClampRampEdit(IDialogControls& c, int nId) {
    for (const EditLimits& l : kLimits)
        if (l.nId == nId) return ClampIntegerEdit(c, nId, l.nLow, l.nHigh);
    return false;
}

void CARAMPData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    m_scaling.Exchange(dx);
    DDX_Text(dx, kFirstEdit, m_nLevel1);
    DDX_Text(dx, kSecondEdit, m_nLevel2);
    DDX_Text(dx, kSpeed, m_nRampSpeed);
    DDX_Text(dx, kMaxOutput, m_nMaxOutput);
    DDX_Text(dx, kStartStopOffset, m_nStartStopOffset);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
}

void CARAMPData::InitControls(IDialogControls& c, const PageTexts&) {
    const bool bNewer = m_context.IsNewerSeries();
    for (int nButton : {kFirstButton, kSecondButton}) {
        c.ShowControl(nButton, bNewer);
        c.EnableControl(nButton, m_refs[0].bAvailable != 0);
    }
    for (const EditLimits& l : kLimits) {
        c.SetSpinRange(l.nSpin, l.nSpinLow, l.nHigh);
        ClampIntegerEdit(c, l.nId, l.nLow, l.nHigh);
    }
    ShowThresholdControls(c);
}

void CARAMPData::ShowThresholdControls(IDialogControls& c) const {
    for (int k = 0; k < 2; ++k) ShowReferenceSlot(c, k, m_refs[k].bOn != 0);
}

void CARAMPData::OnReference(IDialogControls& c, int k) {
    ToggleRowReference(c, k);
    ShowThresholdControls(c);
    ArrangeTabOrder(c);
    SetModified();
}

void CARAMPData::OnEditChange(IDialogControls& c, int nId) {
    ClampRampEdit(c, nId);
    SetModified();
}

std::vector<int> CARAMPData::TabChain(const IDialogControls&) const {
    using namespace ScalingControl;
    std::vector<int> chain = CScalingGroup::TabChainHead();
    chain.insert(chain.end(), {kSpeed, kMaxOutput, kStartStopOffset, m_refs[0].bOn ? kFirstList : kFirstEdit,
                               kFirstButton, m_refs[1].bOn ? kSecondList : kSecondEdit, kSecondButton,
                               kDecimals, PageControl::kProtection});
    return chain;
}

void CARAMPData::OnOK(IDialogControls& c) {
    if (m_nSensor < kNoSensor) m_scaling.FixRangeAndGain(c);
    ResetRowsOff(c);
}

std::vector<PageTip> CARAMPData::PageTips() const {
    std::vector<PageTip> tips;
    for (const EditLimits& l : kLimits) tips.push_back({l.nId, l.nLow, l.nHigh, false});
    return tips;
}
