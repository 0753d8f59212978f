#include "pages/updowncounterdata.h"

#include <utility>

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

using namespace UpDownCounterControl;

CUpDownCounterData::CUpDownCounterData() : CParamFrameData(kDialogId) { m_refs.resize(2); }

void CUpDownCounterData::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(kSource, {QStringLiteral("I0 & I1"), QStringLiteral("I2 & I3")});
}

void CUpDownCounterData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
    // Hidden behind a reference list the constants are still checked.
    for (const auto& [nId, pValue] :
         {std::pair{kOnThreshold, &m_nOnThreshold}, std::pair{kOffThreshold, &m_nOffThreshold},
          std::pair{kStart, &m_nStartValue}}) {
        DDX_Text(dx, nId, *pValue);
        DDV_MinMaxInt(dx, *pValue, Minimum(), Maximum());
    }
    DDX_CBIndex(dx, kSource, m_nSource);
}

ReferenceSlotControls CUpDownCounterData::SlotControls(int k) const {
    if (k == 0) return {kOnReference, kOnList, {kOnThreshold, kOnSpin}, {}};
    return {kOffReference, kOffList, {kOffThreshold, kOffSpin}, {}};
}

void CUpDownCounterData::InitControls(IDialogControls& c, const PageTexts&) {
    for (int nButton : {kOnReference, kOffReference}) c.EnableControl(nButton, OnRef().bAvailable != 0);
    for (int nSpin : {kOnSpin, kOffSpin, kStartSpin}) c.SetSpinRange(nSpin, Minimum(), Maximum());
    for (int k = 0; k < 2; ++k) {
        ShowReferenceSlot(c, k, m_refs[k].bOn != 0);
        if (!m_refs[k].bOn) c.LimitText(SlotControls(k).valueControls[0], ValueTextLimit());
    }
    // The source exists only for the encoder of the newer series.
    const bool bSource = m_context.IsNewerSeries() && IsEncoder();
    c.ShowControl(kSourceLabel, bSource);
    c.ShowControl(kSource, bSource);
    if (m_context.IsNewerSeries()) c.LimitText(kStart, ValueTextLimit());
}

void CUpDownCounterData::FillReferenceLists(IDialogControls& c) {
    c.SetEntries(kOnList, {});
    c.SetEntries(kOffList, {});
    // The older series has no start value.
    for (int nId : {kStartLabel, kStart, kStartSpin}) c.ShowControl(nId, m_context.IsNewerSeries());
    const QStringList entries =
        m_context.pDoc ? ReferenceList::Entries(*m_context.pDoc, m_nBlockNumber) : QStringList();
    c.SetEntries(kOnList, entries);
    c.SetEntries(kOffList, entries);
    // A referenced block missing from the list: the on list shows no entry,
    // the off list its first.
    c.SetCurSel(kOnList, OnRef().bOn ? ReferenceList::IndexOfBlock(entries, OnRef().pRefBlock) : 0);
    const int nOff = OffRef().bOn ? ReferenceList::IndexOfBlock(entries, OffRef().pRefBlock) : 0;
    c.SetCurSel(kOffList, nOff >= 0 ? nOff : 0);
}

void CUpDownCounterData::OnReference(IDialogControls& c, int k) {
    ReferenceGroup& slot = m_refs[k];
    slot.bOn = slot.bOn ? 0 : 1;
    ShowReferenceSlot(c, k, slot.bOn != 0);
    if (slot.bOn)
        OnReferenceSelChange(c, k);
    else
        c.LimitText(SlotControls(k).valueControls[0], ValueTextLimit());
    ArrangeTabOrder(c);
    SetModified();
}

std::vector<int> CUpDownCounterData::TabChain(const IDialogControls&) const {
    return {PageControl::kName, m_refs[0].bOn ? kOnList : kOnThreshold,
            kOnReference,       m_refs[1].bOn ? kOffList : kOffThreshold,
            kOffReference,      kStart};
}

std::vector<PageTip> CUpDownCounterData::Tips() const {
    std::vector<PageTip> tips;
    for (int nId : {kOnThreshold, kOffThreshold, kStart}) tips.push_back({nId, Minimum(), Maximum()});
    return tips;
}
