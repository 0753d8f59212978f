#include "pages/yearlytimerdata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

using namespace YearlyTimerControl;

namespace {
constexpr int kDayRangeStringId = 632;
}  // namespace

int CYearlyTimerData::LastDayOf(int nMonth) {
    switch (nMonth) {
        case 2:
            return 29;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

void CYearlyTimerData::CheckDay(CDataExchange& dx, int nDayControl, int nDay, int nMonth) const {
    if (!dx.IsSaving() || dx.Failed()) return;
    const int nLast = LastDayOf(nMonth);
    // Day 0 is no date either.
    if (nDay >= 1 && nDay <= nLast) return;
    QString strText = m_texts.Load(kDayRangeStringId, QStringLiteral("Enter an Integer between %d and %d."));
    strText.replace(strText.indexOf(QLatin1String("%d")), 2, QStringLiteral("1"));
    if (const int nAt = strText.indexOf(QLatin1String("%d")); nAt >= 0)
        strText.replace(nAt, 2, QString::number(nLast));
    dx.Fail(nDayControl, strText, MsgIcon::exclamation);
}

void CYearlyTimerData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Text(dx, kOnMonth, m_nOnMonth);
    DDV_MinMaxInt(dx, m_nOnMonth, 1, 12);
    DDX_Text(dx, kOnDay, m_nOnDay);
    CheckDay(dx, kOnDay, m_nOnDay, m_nOnMonth);
    DDX_Text(dx, kOffMonth, m_nOffMonth);
    DDV_MinMaxInt(dx, m_nOffMonth, 1, 12);
    DDX_Text(dx, kOffDay, m_nOffDay);
    CheckDay(dx, kOffDay, m_nOffDay, m_nOffMonth);
    DDX_Check(dx, kMonthly, m_nMonthly);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_Check(dx, kPulseOutput, m_nPulseOutput);
    DDX_Check(dx, kYearly, m_nYearly);
    DDX_TextUnsigned(dx, kOnYear, m_nOnYear);
    DDV_MinMaxInt(dx, m_nOnYear, kFirstYear, kLastYear);
    DDX_TextUnsigned(dx, kOffYear, m_nOffYear);
    DDV_MinMaxInt(dx, m_nOffYear, kFirstYear, kLastYear);
}

void CYearlyTimerData::InitControls(IDialogControls& c, const PageTexts& texts) {
    m_texts = texts;
    c.SetSpinRange(kOnMonthSpin, 1, 12);
    c.SetSpinRange(kOffMonthSpin, 1, 12);
    c.SetSpinRange(kOnDaySpin, 1, 31);
    c.SetSpinRange(kOffDaySpin, 1, 31);
    for (int nId : {kOnMonth, kOnDay, kOffMonth, kOffDay}) c.LimitText(nId, 2);
    OnMonthly(c);
    const bool bNewer = m_context.IsNewerSeries();
    for (int nId : {kOnYearGroup, kOnYearLabel, kOnYear, kOnYearSpin, kOffYearGroup, kOffYearLabel, kOffYear,
                    kOffYearSpin, kYearly, kPulseOutput})
        c.ShowControl(nId, bNewer);
    if (!bNewer) return;
    OnPulseOutput(c);
    c.LimitText(kOnYear, 4);
    c.LimitText(kOffYear, 4);
    c.SetSpinRange(kOnYearSpin, kFirstYear, kLastYear);
    c.SetSpinRange(kOffYearSpin, kFirstYear, kLastYear);
}

std::vector<PageTip> CYearlyTimerData::Tips() const {
    return {{kOnMonth, 1, 12},
            {kOffMonth, 1, 12},
            {kOnDay, 1, 31},
            {kOffDay, 1, 31},
            {kOnYear, kFirstYear, kLastYear},
            {kOffYear, kFirstYear, kLastYear},
            {kOnCalendar, 0, 0, true},
            {kOffCalendar, 0, 0, true}};
}

QString CYearlyTimerData::RequestedTipText(int nControl, const IDialogControls&, const PageTexts&) const {
    return nControl == kOnCalendar || nControl == kOffCalendar ? QStringLiteral("Calendar") : QString();
}

void CYearlyTimerData::OnMonthly(IDialogControls& c) {
    m_nMonthly = c.GetCheck(kMonthly);
    const bool bMonths = m_nMonthly == 0;
    for (int nId : {kOnMonth, kOnMonthSpin, kOffMonth, kOffMonthSpin}) c.EnableControl(nId, bMonths);
    if (m_context.IsNewerSeries()) c.EnableControl(kYearly, bMonths);
    SetModified();
}

void CYearlyTimerData::OnPulseOutput(IDialogControls& c) {
    m_nPulseOutput = c.GetCheck(kPulseOutput);
    const bool bOff = m_nPulseOutput == 0;
    c.EnableControl(kOffDay, bOff);
    c.EnableControl(kOffDaySpin, bOff);
    if (m_nMonthly == 0) {
        c.EnableControl(kOffMonth, bOff);
        c.EnableControl(kOffMonthSpin, bOff);
    }
    SetModified();
}

void CYearlyTimerData::OnCalendar(IDialogControls& c, bool bOnDate) {
    if (!m_pfnSelectDate) return;
    const int nMonthId = bOnDate ? kOnMonth : kOffMonth;
    const int nDayId = bOnDate ? kOnDay : kOffDay;
    int nMonth = c.GetText(nMonthId).toInt();
    int nDay = c.GetText(nDayId).toInt();
    if (!m_pfnSelectDate(nMonth, nDay, bOnDate)) return;
    c.SetText(nMonthId, QString::number(nMonth));
    c.SetText(nDayId, QString::number(nDay));
}
