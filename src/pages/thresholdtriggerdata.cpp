#include "pages/thresholdtriggerdata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

using namespace ThresholdTriggerControl;

namespace {
constexpr int kMillisecondsKey = 1212;
constexpr int kSecondsKey = 172;
}  // namespace

CThresholdTriggerData::CThresholdTriggerData() : CReferencedPairData(kDialogId, kUnit) {}

QString CThresholdTriggerData::UnitLabel(const PageTexts& texts, bool bReferenced) const {
    return bReferenced ? texts.Label(kMillisecondsKey, QStringLiteral("Milliseconds"))
                       : texts.Label(kSecondsKey, QStringLiteral("Seconds (s:1/100s)"));
}

void CThresholdTriggerData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Text(dx, kOn, m_nOn);
    DDV_MinMaxInt(dx, m_nOn, 0, kThresholdMaximum);
    DDX_Text(dx, kOff, m_nOff);
    DDV_MinMaxInt(dx, m_nOff, 0, kThresholdMaximum);
    DDX_Text(dx, kSeconds, m_nSeconds);
    DDV_MinMaxInt(dx, m_nSeconds, 0, kSecondsMaximum);
    DDX_Text(dx, kHundredths, m_nHundredths);
    DDV_MinMaxInt(dx, m_nHundredths, 0, kSecondsMaximum);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
}

ReferenceSlotControls CThresholdTriggerData::SlotControls(int) const {
    return {kReference, kRefList, {kSeconds, kSecondsSpin, kSeparator, kHundredths, kHundredthsSpin}, {}};
}

void CThresholdTriggerData::InitControls(IDialogControls& c, const PageTexts& texts) {
    KeepTexts(texts);
    c.SetSpinRange(kOnSpin, 0, kThresholdMaximum);
    c.SetSpinRange(kOffSpin, 0, kThresholdMaximum);
    c.SetSpinRange(kSecondsSpin, 0, kSecondsMaximum);
    c.SetSpinRange(kHundredthsSpin, 0, kSecondsMaximum);
    for (int nId : {kOn, kOff}) c.LimitText(nId, RangeTextLimit(kThresholdMaximum));
    for (int nId : {kSeconds, kHundredths}) c.LimitText(nId, RangeTextLimit(kSecondsMaximum));
    if (!m_context.IsNewerSeries()) {
        c.ShowControl(kReference, false);
        ShowReferenceSlot(c, 0, false);
        ShowUnitLabel(c, false);
        return;
    }
    c.ShowControl(kReference, true);
    c.EnableControl(kReference, GateRef().bAvailable != 0);
    ShowReferenceSlot(c, 0, GateRef().bOn != 0);
    ShowUnitLabel(c, GateRef().bOn != 0);
}

void CThresholdTriggerData::FillReferenceLists(IDialogControls& c) { FillReferenceSlot(c, 0); }

std::vector<int> CThresholdTriggerData::TabChain(const IDialogControls&) const {
    std::vector<int> chain{PageControl::kName, kOn, kOff};
    if (m_refs[0].bOn)
        chain.push_back(kRefList);
    else
        chain.insert(chain.end(), {kSeconds, kHundredths});
    chain.insert(chain.end(), {kReference, PageControl::kProtection});
    return chain;
}

std::vector<PageTip> CThresholdTriggerData::Tips() const {
    return {{kOn, 0, kThresholdMaximum},
            {kOff, 0, kThresholdMaximum},
            {kSeconds, 0, kSecondsMaximum},
            {kHundredths, 0, kSecondsMaximum}};
}

void CThresholdTriggerData::ClearConstant() {
    m_nSeconds = 0;
    m_nHundredths = 0;
}
