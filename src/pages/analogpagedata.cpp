#include "pages/analogpagedata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

bool ClampIntegerEdit(IDialogControls& c, int nId, int nLow, int nHigh) {
    const int nValue = c.GetText(nId).trimmed().toInt();
    if (nValue >= nLow && nValue <= nHigh) return false;
    c.SetText(nId, QString::number(nValue > nHigh ? nHigh : nLow));
    return true;
}

CAnalogPageData::CAnalogPageData(int nDialogId, bool bNegativeGain)
    : CParamFrameData(nDialogId), ScalingModel(bNegativeGain), m_scaling(*this, *this) {
    m_refs.resize(2);
}

void CAnalogPageData::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(ScalingControl::kSensor, CScalingGroup::SensorTexts(!NegativeGain()));
}

void CAnalogPageData::OnInitDialog(IDialogControls& c, const PageTexts& texts) {
    Attach(c);
    m_scaling.Start(c);
    FillReferenceLists(c);
    InitControls(c, texts);
    if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
    ArrangeTabOrder(c);
    m_scaling.LayoutForSensor(c);
}

ReferenceSlotControls CAnalogPageData::SlotControls(int k) const {
    using namespace AnalogRowControl;
    if (k == 0) return {kFirstButton, kFirstList, {kFirstLabel, kFirstEdit, kFirstSpin}, {}};
    return {kSecondButton, kSecondList, {kSecondLabel, kSecondEdit, kSecondSpin}, {}};
}

void CAnalogPageData::FillRowLists(IDialogControls& c, bool bFill) {
    const QStringList entries =
        bFill && m_context.pDoc ? ReferenceList::Entries(*m_context.pDoc, m_nBlockNumber) : QStringList();
    for (int k = 0; k < 2; ++k) {
        const int nList = SlotControls(k).nList;
        c.SetEntries(nList, entries);
        ReferenceGroup& row = m_refs[k];
        if (!row.pRefBlock) {
            c.SetCurSel(nList, 0);
            row.bOn = 0;
            continue;
        }
        const int nIndex = ReferenceList::IndexOfBlock(entries, row.pRefBlock);
        c.SetCurSel(nList, nIndex >= 0 ? nIndex : (k == 0 ? -1 : 0));
    }
}

void CAnalogPageData::ToggleRowReference(IDialogControls& c, int k) {
    ReferenceGroup& row = m_refs[k];
    row.bOn = row.bOn ? 0 : 1;
    if (!row.bOn) return;
    const int nList = SlotControls(k).nList;
    row.nIndex = c.GetCurSel(nList);
    row.pRefBlock = row.nIndex >= 0 && m_context.pDoc
                        ? ReferenceList::BlockOfEntry(*m_context.pDoc, c.GetText(nList))
                        : nullptr;
}

void CAnalogPageData::ResetRowsOff(IDialogControls& c) {
    for (int k = 0; k < 2; ++k) {
        ReferenceGroup& row = m_refs[k];
        if (row.bOn) continue;
        c.SetCurSel(SlotControls(k).nList, 0);
        row.nIndex = -1;
        row.pRefBlock = nullptr;
    }
}

std::vector<PageTip> CAnalogPageData::Tips() const {
    std::vector<PageTip> tips = m_scaling.Tips();
    for (const PageTip& tip : PageTips()) tips.push_back(tip);
    return tips;
}

QString CAnalogPageData::RequestedTipText(int nControl, const IDialogControls&,
                                          const PageTexts& texts) const {
    return nControl == ScalingControl::kGain ? m_scaling.GainTipText(texts) : QString();
}
