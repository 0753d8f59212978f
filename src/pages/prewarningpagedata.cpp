#include "pages/prewarningpagedata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

CPrewarningPageData::CPrewarningPageData(int nDialogId, std::vector<TimeControls> times, int nT, int nWarn,
                                         int nWarnPeriod)
    : CTimePageData(nDialogId, std::move(times)), m_nT(nT), m_nWarn(nWarn), m_nWarnPeriod(nWarnPeriod) {}

void CPrewarningPageData::FillTemplateLists(IDialogControls& c) const {
    for (int k = 0; k < TimeCount(); ++k)
        if (TimeIds(k).nBaseList) c.SetEntries(TimeIds(k).nBaseList, TimeTexts::BaseTexts({}));
}

int CPrewarningPageData::GoverningIndex(const IDialogControls& c) const {
    const TimeControls& t = TimeIds(m_nT);
    return c.GetCurSel(m_refs[m_nT].bOn ? t.nUnitList : t.nBaseList);
}

void CPrewarningPageData::UpdatePrewarningUnits(IDialogControls& c) const {
    const int nIndex = GoverningIndex(c);
    const auto label = [&](int k) {
        return m_refs[k].bOn ? TimeTexts::UnitText(Texts(), nIndex) : TimeTexts::BaseText(Texts(), nIndex);
    };
    c.SetText(PrewarningControl::kWarnUnit, label(m_nWarn));
    c.SetText(PrewarningControl::kWarnPeriodUnit, label(m_nWarnPeriod));
}

void CPrewarningPageData::ShowTimes(IDialogControls& c) {
    if (m_context.IsOlderSeries()) {
        DropReferences(c);
    } else {
        for (int k = 0; k < TimeCount(); ++k) {
            c.ShowControl(TimeIds(k).nButton, true);
            ShowTimeMode(c, k);
        }
    }
    for (int k = 0; k < TimeCount(); ++k) RefillBaseList(c, k);
}

void CPrewarningPageData::FillReferenceLists(IDialogControls& c) {
    for (int k = 0; k < TimeCount(); ++k) c.SetEntries(TimeIds(k).nRefList, {});
    if (m_context.IsNewerSeries())
        for (int k = 0; k < TimeCount(); ++k) FillReferenceSlot(c, k);
    if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
    for (int k = 0; k < TimeCount(); ++k) SelectTimeReference(c, k);
    UpdatePrewarningUnits(c);
}

void CPrewarningPageData::OnStandardValues(IDialogControls& c) {
    m_nStandardValues = c.GetCheck(PrewarningControl::kStandardValues) ? 1 : 0;
    const int warnings[] = {m_nWarn, m_nWarnPeriod};
    if (m_nStandardValues) {
        // Standard values are constants: a referenced pre-warning time is turned off first.
        for (int k : warnings)
            if (m_refs[k].bOn) OnReference(c, k);
        const auto [warn, period] = StandardValues(GoverningIndex(c));
        const TimeValue values[] = {warn, period};
        for (int i = 0; i < 2; ++i) {
            TimeValue& time = m_times[warnings[i]];
            time.nFirst = values[i].nFirst;
            time.nSecond = values[i].nSecond;
            c.SetText(TimeIds(warnings[i]).nFirst, QString::number(time.nFirst));
            c.SetText(TimeIds(warnings[i]).nSecond, QString::number(time.nSecond));
        }
    }
    for (int k : warnings) {
        const TimeControls& t = TimeIds(k);
        for (int nId : {t.nFirst, t.nFirstSpin, t.nSecond, t.nSecondSpin})
            c.EnableControl(nId, !m_nStandardValues);
        c.EnableControl(t.nButton, !m_nStandardValues && m_refs[PrewarningButtonsSlot()].bAvailable);
    }
    SetModified();
}

void CPrewarningPageData::OnOffDelayBaseChange(IDialogControls& c, int nList) {
    UpdatePrewarningUnits(c);
    const int nSelection = c.GetCurSel(nList);
    if (nSelection != m_times[m_nT].nBase && LimitsSecondField(nSelection)) ClampSecondFields(c, m_nT);
    // The member keeps the last selection either list gave; OK reads the base list again.
    m_times[m_nT].nBase = nSelection;
    if (StandardValuesFollowOffDelay()) OnStandardValues(c);
    SetModified();
}

void CPrewarningPageData::OnTimeBaseChange(IDialogControls& c, int g) {
    if (g == m_nT)
        OnOffDelayBaseChange(c, TimeIds(m_nT).nBaseList);
    else
        CTimePageData::OnTimeBaseChange(c, g);
}

void CPrewarningPageData::OnUnitListChange(IDialogControls& c, int k) {
    if (k == m_nT)
        OnOffDelayBaseChange(c, TimeIds(m_nT).nUnitList);
    else
        CTimePageData::OnUnitListChange(c, k);
}

void CPrewarningPageData::OnReference(IDialogControls& c, int k) {
    ToggleTimeReference(c, k);
    UpdatePrewarningUnits(c);
    if (LimitsSecondField(c.GetCurSel(GoverningList(c, m_nT)))) ClampSecondFields(c, m_nT);
    ArrangeTabOrder(c);
    if (StandardValuesFollowOffDelay()) OnStandardValues(c);
    SetModified();
}

void CPrewarningPageData::OnOK(IDialogControls& c) {
    for (int k = 0; k < TimeCount(); ++k) StoreTime(c, k);
    if (m_refs[m_nWarn].bOn || m_refs[m_nWarnPeriod].bOn) return;
    const auto [warn, period] = StandardValues(GoverningIndex(c));
    const TimeValue& w = m_times[m_nWarn];
    const TimeValue& p = m_times[m_nWarnPeriod];
    if (w.nFirst == warn.nFirst && w.nSecond == warn.nSecond && p.nFirst == period.nFirst &&
        p.nSecond == period.nSecond) {
        m_nStandardValues = 1;
        c.SetCheck(PrewarningControl::kStandardValues, 1);
    }
}
