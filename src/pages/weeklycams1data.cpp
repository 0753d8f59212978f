#include "pages/weeklycams1data.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"
#include "pages/weeklygeneraldata.h"

using namespace WeeklyCamsControl;

namespace {
constexpr int kDisableKey = 158;
constexpr int kWeekdayKey = 159;
constexpr int kMondayKey = 160;
constexpr int kOnTimeKey = 150;
constexpr int kOffTimeKey = 151;
}  // namespace

void CWeeklyCams1Data::DoDataExchange(CDataExchange& dx) {
    for (int i = 0; i < kDays; ++i) DDX_Check(dx, kMonday + i, m_nDays[size_t(i)]);
    DDX_Text(dx, kOnHour, m_nOnHour);
    DDX_Text(dx, kOnMinute, m_nOnMinute);
    DDX_Check(dx, kOnDisable, m_nOnDisabled);
    DDX_Text(dx, kOffHour, m_nOffHour);
    DDX_Text(dx, kOffMinute, m_nOffMinute);
    DDX_Check(dx, kOffDisable, m_nOffDisabled);
}

void CWeeklyCams1Data::InitControls(IDialogControls& c, const PageTexts& texts) {
    c.SetText(kOnSeparator, QStringLiteral(":"));
    c.SetText(kOffSeparator, QStringLiteral(":"));
    c.SetSpinRange(kOnHourSpin, 0, kHourMaximum);
    c.SetSpinRange(kOffHourSpin, 0, kHourMaximum);
    c.SetSpinRange(kOnMinuteSpin, 0, kMinuteMaximum);
    c.SetSpinRange(kOffMinuteSpin, 0, kMinuteMaximum);
    for (int nId : {kOnHour, kOnMinute, kOffHour, kOffMinute}) c.LimitText(nId, 2);
    m_nPulseOutput = g_bWeeklyPulseOutput;
    ApplyEnableRule(c);
    const auto chinese = [&c, &texts](int nId, int nKey) {
        if (const QString strText = texts.Chinese(nKey); !strText.isEmpty()) c.SetText(nId, strText);
    };
    chinese(kWeekdayGroup, kWeekdayKey);
    for (int i = 0; i < kDays; ++i) chinese(kMonday + i, kMondayKey + i);
    chinese(kOnGroup, kOnTimeKey);
    chinese(kOffGroup, kOffTimeKey);
    chinese(kOnDisable, kDisableKey);
    chinese(kOffDisable, kDisableKey);
}

std::vector<PageTip> CWeeklyCams1Data::Tips() const {
    return {{kOnHour, 0, kHourMaximum},
            {kOffHour, 0, kHourMaximum},
            {kOnMinute, 0, kMinuteMaximum},
            {kOffMinute, 0, kMinuteMaximum}};
}

void CWeeklyCams1Data::ApplyEnableRule(IDialogControls& c) const {
    const bool bOn = m_nOnDisabled == 0;
    for (int nId : {kOnHour, kOnMinute, kOnHourSpin, kOnMinuteSpin}) c.EnableControl(nId, bOn);
    // The older series has no pulse output: only the box counts.
    const bool bNewer = m_context.IsNewerSeries();
    const bool bPulse = bNewer && m_nPulseOutput != 0;
    if (bNewer) c.EnableControl(kOffDisable, !bPulse);
    const bool bOff = !bPulse && m_nOffDisabled == 0;
    for (int nId : {kOffHour, kOffMinute, kOffHourSpin, kOffMinuteSpin}) c.EnableControl(nId, bOff);
}

void CWeeklyCams1Data::OnQuerySiblings(int wParam) {
    m_nPulseOutput = wParam;
    if (IDialogControls* pControls = Controls()) ApplyEnableRule(*pControls);
}

void CWeeklyCams1Data::OnOnDisable(IDialogControls& c) {
    m_nOnDisabled = m_nOnDisabled ? 0 : 1;
    ApplyEnableRule(c);
    SetModified();
}

void CWeeklyCams1Data::OnOffDisable(IDialogControls& c) {
    m_nOffDisabled = m_nOffDisabled ? 0 : 1;
    ApplyEnableRule(c);
    SetModified();
}

void CWeeklyCams1Data::OnTimeEdit(IDialogControls& c, int nId) {
    const int nMaximum = nId == kOnHour || nId == kOffHour ? kHourMaximum : kMinuteMaximum;
    bool bOk = false;
    const int nValue = c.GetText(nId).toInt(&bOk);
    if (bOk && nValue > nMaximum) c.SetText(nId, QString::number(nMaximum));
    SetModified();
}
