#include "pages/hourscounterdata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

using namespace HoursCounterControl;

namespace {
constexpr int kHoursKey = 169;
constexpr int kHoursMinutesKey = 1245;
}  // namespace

CHoursCounterData::CHoursCounterData() : CReferencedPairData(kDialogId, kMiUnit) { m_nRetentivity = 1; }

QString CHoursCounterData::UnitLabel(const PageTexts& texts, bool bReferenced) const {
    return bReferenced ? texts.Label(kHoursKey, QStringLiteral("Hours"))
                       : texts.Label(kHoursMinutesKey, QStringLiteral("Hours(h:m)"));
}

void CHoursCounterData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    // Shown ticked whatever the block holds; the box is disabled.
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
    DDX_Text(dx, kMiHours, m_nMiHours);
    DDV_MinMaxInt(dx, m_nMiHours, 0, kMiMaximum);
    DDX_Text(dx, kMiMinutes, m_nMiMinutes);
    DDV_MinMaxInt(dx, m_nMiMinutes, 0, kMinuteMaximum);
    DDX_Text(dx, kOtHours, m_nOtHours);
    DDV_MinMaxInt(dx, m_nOtHours, 0, kOtMaximum);
    DDX_Text(dx, kOtMinutes, m_nOtMinutes);
    DDV_MinMaxInt(dx, m_nOtMinutes, 0, kMinuteMaximum);
    DDX_Check(dx, kOutput, m_nOutput);
}

ReferenceSlotControls CHoursCounterData::SlotControls(int) const {
    return {kReference, kRefList, {kMiHours, kMiHoursSpin, kMiSeparator, kMiMinutes, kMiMinutesSpin}, {}};
}

void CHoursCounterData::InitControls(IDialogControls& c, const PageTexts& texts) {
    KeepTexts(texts);
    c.SetSpinRange(kMiHoursSpin, 0, kMiMaximum);
    c.SetSpinRange(kOtHoursSpin, 0, kOtMaximum);
    c.SetSpinRange(kMiMinutesSpin, 0, kMinuteMaximum);
    c.SetSpinRange(kOtMinutesSpin, 0, kMinuteMaximum);
    c.LimitText(kMiHours, RangeTextLimit(kMiMaximum));
    c.LimitText(kOtHours, RangeTextLimit(kOtMaximum));
    c.EnableControl(PageControl::kRetentivity, false);
    if (!m_context.IsNewerSeries()) {
        // Whole hours, no reference.
        c.ShowControl(kReference, false);
        c.ShowControl(kRefList, false);
        c.ShowControl(kMiHours, true);
        c.ShowControl(kMiHoursSpin, true);
        for (int nId : {kMiSeparator, kMiMinutes, kMiMinutesSpin, kMiUnit, kOtSeparator, kOtMinutes,
                        kOtMinutesSpin, kOtUnit})
            c.ShowControl(nId, false);
    } else {
        c.ShowControl(kReference, true);
        ShowReferenceSlot(c, 0, MiRef().bOn != 0);
        ShowUnitLabel(c, MiRef().bOn != 0);
        c.LimitText(kMiMinutes, 2);
        c.LimitText(kOtMinutes, 2);
        for (int nId : {kOtSeparator, kOtMinutes, kOtMinutesSpin, kOtUnit}) c.ShowControl(nId, true);
    }
    c.EnableControl(kReference, MiRef().bAvailable != 0);
}

void CHoursCounterData::FillReferenceLists(IDialogControls& c) {
    c.SetEntries(kRefList, {});
    if (m_context.IsNewerSeries()) FillReferenceSlot(c, 0);
}

std::vector<int> CHoursCounterData::TabChain(const IDialogControls&) const {
    // Built by push_back: g++ 12 misreads vector::insert of a braced list at -O2
    // as an out-of-bounds copy.
    std::vector<int> chain{PageControl::kName};
    if (m_refs[0].bOn) {
        chain.push_back(kRefList);
    } else {
        chain.push_back(kMiHours);
        chain.push_back(kMiMinutes);
    }
    for (const int nId : {kReference, kOtHours, kOtMinutes, kOutput, PageControl::kProtection})
        chain.push_back(nId);
    return chain;
}

std::vector<PageTip> CHoursCounterData::Tips() const {
    return {{kMiHours, 0, kMiMaximum},
            {kOtHours, 0, kOtMaximum},
            {kMiMinutes, 0, kMinuteMaximum},
            {kOtMinutes, 0, kMinuteMaximum}};
}

void CHoursCounterData::ClearConstant() {
    m_nMiHours = 0;
    m_nMiMinutes = 0;
}
