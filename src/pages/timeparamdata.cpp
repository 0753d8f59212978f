#include "pages/timeparamdata.h"

#include <algorithm>

#include "blocks/blocktime.h"
#include "pages/dataexchange.h"

namespace {

struct TextRow {
    const char* pszEnglish;
    int nChineseKey;
};
constexpr TextRow kBaseTexts[] = {{"Hours(h:m)", 1245}, {"Minutes(m:s)", 171}, {"Seconds(s:1/100s)", 172}};
constexpr TextRow kUnitTexts[] = {{"Minutes", 173}, {"Seconds", 174}, {"MilliSeconds", 1212}};
constexpr int kTextCount = 3;

QString TextOf(const TextRow (&rows)[kTextCount], const PageTexts& texts, int nIndex) {
    if (nIndex < 0 || nIndex >= kTextCount) return QString();
    return texts.Label(rows[nIndex].nChineseKey, QString::fromLatin1(rows[nIndex].pszEnglish));
}

QStringList TextsOf(const TextRow (&rows)[kTextCount], const PageTexts& texts) {
    QStringList list;
    for (int i = 0; i < kTextCount; ++i) list << TextOf(rows, texts, i);
    return list;
}

int FieldValue(const IDialogControls& c, int nId) { return c.GetText(nId).trimmed().toInt(); }

}  // namespace

QStringList TimeTexts::BaseTexts(const PageTexts& texts) { return TextsOf(kBaseTexts, texts); }
QStringList TimeTexts::UnitTexts(const PageTexts& texts) { return TextsOf(kUnitTexts, texts); }
QString TimeTexts::BaseText(const PageTexts& texts, int nIndex) { return TextOf(kBaseTexts, texts, nIndex); }
QString TimeTexts::UnitText(const PageTexts& texts, int nIndex) { return TextOf(kUnitTexts, texts, nIndex); }

BlockTimeFields TimeFieldsOf(int nBlockTime) {
    switch (nBlockTime) {
        case 1:
            return {&CBlockObj::m_nPar8, &CBlockObj::m_nPar9, &CBlockObj::m_nPar10, &CBlockObj::m_nPar11, 0};
        case 2:
            return {&CBlockObj::m_nPar13, &CBlockObj::m_nPar14, &CBlockObj::m_nPar15, &CBlockObj::m_nPar12,
                    1};
        case 3:
            return {&CBlockObj::m_nPar18, &CBlockObj::m_nPar19, nullptr, nullptr, 2};
        default:
            return {&CBlockObj::m_nPar20, &CBlockObj::m_nPar21, nullptr, nullptr, 3};
    }
}

CTimePageData::CTimePageData(int nDialogId, std::vector<TimeControls> times)
    : CParamFrameData(nDialogId), m_times(times.size()), m_ids(std::move(times)) {
    m_refs.resize(m_ids.size());
}

ReferenceSlotControls CTimePageData::SlotControls(int k) const {
    const TimeControls& t = m_ids[k];
    ReferenceSlotControls ids;
    ids.nButton = t.nButton;
    ids.nList = t.nRefList;
    ids.valueControls = {t.nFirst, t.nFirstSpin, t.nSeparator, t.nSecond, t.nSecondSpin};
    if (t.nBaseList) ids.valueControls.push_back(t.nBaseList);
    if (t.nUnitList) ids.referenceOnlyControls.push_back(t.nUnitList);
    return ids;
}

std::vector<PageTip> CTimePageData::Tips() const {
    std::vector<PageTip> tips;
    for (const TimeControls& t : m_ids) tips.push_back({t.nFirst, 0, kEditMaximum, false});
    for (const TimeControls& t : m_ids) tips.push_back({t.nSecond, 0, 0, true});
    return tips;
}

QString CTimePageData::RequestedTipText(int nControl, const IDialogControls& c,
                                        const PageTexts& texts) const {
    for (const TimeControls& t : m_ids) {
        if (t.nSecond != nControl) continue;
        // The range follows the base list of the time that governs the field.
        const int nSelection = c.GetCurSel(m_ids[t.nGovernor].nBaseList);
        return NumberTipText(texts, 0, LimitsSecondField(nSelection) ? kMinutesOrSecondsLimit : kEditMaximum);
    }
    return QString();
}

// ---- Lists and modes

void CTimePageData::CreateTimeLists(IDialogControls& c) {
    for (int k = 0; k < TimeCount(); ++k) {
        const TimeControls& t = m_ids[k];
        if (!t.nUnitList) continue;
        c.SetEntries(t.nUnitList, TimeTexts::UnitTexts(m_texts));
        c.SetCurSel(t.nUnitList, m_times[k].nRefUnit);
    }
}

void CTimePageData::LimitTimeControls(IDialogControls& c) const {
    const int nLimit = RangeTextLimit(m_nEditMaximum);
    for (const TimeControls& t : m_ids) {
        c.SetSpinRange(t.nFirstSpin, 0, kEditMaximum);
        c.SetSpinRange(t.nSecondSpin, 0, kEditMaximum);
        c.LimitText(t.nFirst, nLimit);
        c.LimitText(t.nSecond, nLimit);
    }
}

void CTimePageData::RefillBaseList(IDialogControls& c, int k) const {
    const TimeControls& t = m_ids[k];
    if (!t.nBaseList) return;
    c.SetEntries(t.nBaseList, TimeTexts::BaseTexts(m_texts));
    c.SetCurSel(t.nBaseList, m_times[k].nBase);
}

void CTimePageData::ShowTimeMode(IDialogControls& c, int k) const {
    const bool bReference = m_refs[k].pRefBlock != nullptr;
    ShowReferenceSlot(c, k, bReference);
    if (!bReference) RefillBaseList(c, k);
}

void CTimePageData::SelectTimeReference(IDialogControls& c, int k) {
    const TimeControls& t = m_ids[k];
    const int nIndex = ReferenceList::IndexOfBlock(c.GetEntries(t.nRefList), m_refs[k].pRefBlock);
    c.SetCurSel(t.nRefList, nIndex >= 0 ? nIndex : 0);
    if (m_refs[k].pRefBlock || !t.nUnitList) return;
    m_times[k].nRefUnit = 0;
    c.SetCurSel(t.nUnitList, 0);
}

void CTimePageData::DropReferences(IDialogControls& c) {
    for (int k = 0; k < TimeCount(); ++k) {
        const TimeControls& t = m_ids[k];
        m_refs[k].bOn = 0;
        m_refs[k].pRefBlock = nullptr;
        c.ShowControl(t.nButton, false);
        for (int nId : SlotControls(k).valueControls) c.ShowControl(nId, true);
        c.LimitText(t.nFirst, RangeTextLimit(m_nEditMaximum));
        c.LimitText(t.nSecond, RangeTextLimit(m_nEditMaximum));
        c.ShowControl(t.nRefList, false);
        if (t.nUnitList) c.ShowControl(t.nUnitList, false);
    }
}

// ---- The 59 rule

int CTimePageData::GoverningList(const IDialogControls& c, int k) const {
    const int g = m_ids[k].nGovernor;
    const TimeControls& t = m_ids[g];
    return UnitListGoverns(g) && m_refs[g].bOn && t.nUnitList ? t.nUnitList : t.nBaseList;
}

void CTimePageData::OnSecondFieldUpdate(IDialogControls& c, int k) {
    const int nId = m_ids[k].nSecond;
    if (LimitsSecondField(c.GetCurSel(GoverningList(c, k))) && FieldValue(c, nId) > kMinutesOrSecondsLimit)
        c.SetText(nId, QString::number(kMinutesOrSecondsLimit));
}

void CTimePageData::ClampSecondFields(IDialogControls& c, int g) const {
    for (const TimeControls& t : m_ids)
        if (t.nGovernor == g && FieldValue(c, t.nSecond) > kMinutesOrSecondsLimit)
            c.SetText(t.nSecond, QString::number(kMinutesOrSecondsLimit));
}

void CTimePageData::OnTimeBaseChange(IDialogControls& c, int g) {
    const int nSelection = c.GetCurSel(m_ids[g].nBaseList);
    if (nSelection != m_times[g].nBase && LimitsSecondField(nSelection)) ClampSecondFields(c, g);
    m_times[g].nBase = nSelection;
    SetModified();
}

// ---- References

int CTimePageData::UnitSelection(const IDialogControls& c, int k) const {
    return m_ids[k].nUnitList ? c.GetCurSel(m_ids[k].nUnitList) : -1;
}

void CTimePageData::ToggleTimeReference(IDialogControls& c, int k) {
    ToggleReference(c, k);
    if (m_refs[k].bOn) return;
    const TimeControls& t = m_ids[k];
    c.LimitText(t.nFirst, RangeTextLimit(m_nEditMaximum));
    c.LimitText(t.nSecond, RangeTextLimit(m_nEditMaximum));
    if (RefillsBaseListOnReferenceOff()) RefillBaseList(c, k);
    if (m_context.bSimulating && ResetsRunningBlock()) ResetRunningTime(c, k);
}

void CTimePageData::OnReference(IDialogControls& c, int k) {
    ToggleTimeReference(c, k);
    ArrangeTabOrder(c);
    SetModified();
}

void CTimePageData::ResetRunningTime(const IDialogControls& c, int k) {
    CBlockObj* pBlock = OwnBlock();
    if (!pBlock) return;
    const BlockTimeFields f = TimeFieldsOf(m_ids[k].nBlockTime);
    pBlock->m_dCurrent = 0.0;
    pBlock->*f.pSecond = 0;
    pBlock->*f.pFirst = 0;
    if (auto* pTime = dynamic_cast<CBlockTime*>(pBlock)) pTime->m_nTimerRunning = 0;
    pBlock->m_nRefNumber[f.nRef] = -1;
    pBlock->m_pRefBlock[f.nRef] = nullptr;
    if (f.pBase) {
        pBlock->m_bUseRef[f.nRef] = m_refs[k].bOn;
        if (const int nUnit = UnitSelection(c, k); nUnit >= 0) pBlock->*f.pRefUnit = nUnit;
        pBlock->*f.pBase = m_times[k].nBase;
    }
    // The running block changed without Apply: saved with the document and undoable.
    if (m_pfnDocumentEdited) m_pfnDocumentEdited();
}

void CTimePageData::StoreTime(const IDialogControls& c, int k) {
    ReferenceGroup& slot = m_refs[k];
    TimeValue& time = m_times[k];
    if (slot.bOn) {
        time.nFirst = 0;
        time.nSecond = 0;
        // A unit list without a selection (a damaged unit) keeps the stored unit.
        if (const int nUnit = UnitSelection(c, k); nUnit >= 0) time.nRefUnit = nUnit;
        return;
    }
    time.nRefUnit = 0;
    slot.nIndex = -1;
    slot.pRefBlock = nullptr;
}

std::vector<int> CTimePageData::TimeChain(const IDialogControls& c, int k) const {
    const TimeControls& t = m_ids[k];
    std::vector<int> chain;
    if (m_refs[k].bOn) {
        chain.push_back(t.nRefList);
        if (t.nUnitList) chain.push_back(t.nUnitList);
    } else {
        // push_back: g++ 12 misreads vector::insert of a braced list at -O2 as
        // an out-of-bounds copy.
        chain.push_back(t.nFirst);
        chain.push_back(t.nSecond);
        if (t.nBaseList) chain.push_back(t.nBaseList);
    }
    if (c.IsControlVisible(t.nButton)) chain.push_back(t.nButton);
    return chain;
}

void CTimePageData::ExchangeTime(CDataExchange& dx, int k) {
    const TimeControls& t = m_ids[k];
    TimeValue& time = m_times[k];
    if (t.nBaseList) DDX_CBIndex(dx, t.nBaseList, time.nBase);
    DDX_Text(dx, t.nSecond, time.nSecond);
    DDX_Text(dx, t.nFirst, time.nFirst);
}
