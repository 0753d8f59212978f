#include "pages/analogcomparatordata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

namespace {

using namespace AnalogRowControl;

constexpr int kAmplifier = 805;
constexpr int kWatchdog = 806;
constexpr int kDifferentialTrigger = 807;

}  // namespace

bool CAnalogComparatorData::CanReferenceRows() const {
    return m_context.IsNewerSeries() && (m_nType == 803 || m_nType == 804 || m_nType == kWatchdog);
}

int CAnalogComparatorData::ThresholdLow() const { return m_nType == kWatchdog ? 0 : -kThresholdLimit; }

void CAnalogComparatorData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    m_scaling.Exchange(dx);
    DDX_Text(dx, kFirstEdit, m_nOnThreshold);
    DDX_Text(dx, kSecondEdit, m_nOffThreshold);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
}

void CAnalogComparatorData::FillReferenceLists(IDialogControls& c) { FillRowLists(c, CanReferenceRows()); }

void CAnalogComparatorData::InitControls(IDialogControls& c, const PageTexts&) {
    const bool bNewer = m_context.IsNewerSeries();
    for (int nButton : {kFirstButton, kSecondButton}) {
        c.ShowControl(nButton, CanReferenceRows());
        c.EnableControl(nButton, m_refs[0].bAvailable != 0);
    }
    const bool bRetentivity = bNewer && m_nType == kWatchdog;
    c.ShowControl(PageControl::kRetentivity, bRetentivity);
    if (!bRetentivity) c.MoveControl(PageControl::kProtection, c.ControlRect(PageControl::kRetentivity));
    for (int nSpin : {kFirstSpin, kSecondSpin}) c.SetSpinRange(nSpin, -kThresholdLimit, kThresholdLimit);
    // Stored thresholds outside the limits are set back as typed ones are.
    for (int nEdit : {kFirstEdit, kSecondEdit}) ClampIntegerEdit(c, nEdit, ThresholdLow(), kThresholdLimit);
    ShowThresholdControls(c);
}

void CAnalogComparatorData::ShowThresholdControls(IDialogControls& c) const {
    const bool bNewer = m_context.IsNewerSeries();
    const auto showRow = [&](int k, bool bShown) {
        const ReferenceSlotControls ids = SlotControls(k);
        const bool bList = bShown && m_refs[k].bOn;
        for (int nId : ids.valueControls) c.ShowControl(nId, bShown && !bList);
        c.ShowControl(ids.nList, bList);
    };
    c.ShowControl(kGroup, m_nType != kAmplifier && m_nType != kWatchdog && m_nType != kDifferentialTrigger);
    if (m_nType == kAmplifier) {
        showRow(0, false);
        showRow(1, false);
        for (int nButton : {kFirstButton, kSecondButton}) c.ShowControl(nButton, false);
        return;
    }
    if (m_nType == kWatchdog && !bNewer) {
        showRow(0, false);
        for (int nId : {kSecondLabel, kSecondEdit, kSecondSpin}) c.ShowControl(nId, true);
        c.ShowControl(kSecondList, false);
        c.SetText(kSecondLabel, QStringLiteral("Threshold(difference)"));
        return;
    }
    if (m_nType == kDifferentialTrigger) {
        for (int nId : {kFirstLabel, kFirstEdit, kFirstSpin, kSecondLabel, kSecondEdit, kSecondSpin})
            c.ShowControl(nId, true);
        c.ShowControl(kFirstList, false);
        c.ShowControl(kSecondList, false);
        c.SetText(kSecondLabel, QStringLiteral("Differential"));
        return;
    }
    if (m_nType == kWatchdog) {
        c.SetText(kFirstLabel, QStringLiteral("Threshold 1(upper: +)"));
        c.SetText(kSecondLabel, QStringLiteral("Threshold 2(lower: -)"));
    }
    showRow(0, true);
    showRow(1, true);
}

void CAnalogComparatorData::OnReference(IDialogControls& c, int k) {
    ToggleRowReference(c, k);
    ShowThresholdControls(c);
    ArrangeTabOrder(c);
    SetModified();
}

void CAnalogComparatorData::OnEditChange(IDialogControls& c, int nId) {
    if (nId == kFirstEdit || nId == kSecondEdit) ClampIntegerEdit(c, nId, ThresholdLow(), kThresholdLimit);
    SetModified();
}

std::vector<int> CAnalogComparatorData::TabChain(const IDialogControls&) const {
    using namespace ScalingControl;
    std::vector<int> chain = CScalingGroup::TabChainHead();
    chain.insert(chain.end(), {m_refs[0].bOn ? kFirstList : kFirstEdit, kFirstButton,
                               m_refs[1].bOn ? kSecondList : kSecondEdit, kSecondButton, kDecimals,
                               PageControl::kRetentivity, PageControl::kProtection});
    return chain;
}

void CAnalogComparatorData::OnOK(IDialogControls& c) {
    if (m_nSensor < kNoSensor) m_scaling.FixRangeAndGain(c);
    ResetRowsOff(c);
}

std::vector<PageTip> CAnalogComparatorData::PageTips() const {
    return {{kFirstEdit, ThresholdLow(), kThresholdLimit, false},
            {kSecondEdit, ThresholdLow(), kThresholdLimit, false}};
}
