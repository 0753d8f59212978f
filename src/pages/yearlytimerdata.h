#pragma once

#include <functional>

#include "pages/pagetexts.h"
#include "pages/paramframedata.h"

// Control ids of the yearly timer page.
namespace YearlyTimerControl {
constexpr int kOnMonth = 1068;
constexpr int kOnDay = 1069;
constexpr int kOffMonth = 1070;
constexpr int kOffDay = 1071;
constexpr int kOnMonthSpin = 1072;
constexpr int kOnDaySpin = 1073;
constexpr int kOffMonthSpin = 1074;
constexpr int kOffDaySpin = 1075;
constexpr int kOnCalendar = 1322;
constexpr int kOffCalendar = 1323;
constexpr int kMonthly = 1066;
constexpr int kYearly = 1077;
constexpr int kPulseOutput = 1076;
constexpr int kOnYearGroup = 1239;
constexpr int kOnYearLabel = 1240;
constexpr int kOnYear = 1078;
constexpr int kOnYearSpin = 1079;
constexpr int kOffYearGroup = 1062;
constexpr int kOffYearLabel = 1241;
constexpr int kOffYear = 1080;
constexpr int kOffYearSpin = 1081;
}  // namespace YearlyTimerControl

// What the yearly timer's page (411) edits: the on and off dates (month and
// day), "Monthly", and on the newer series the on and off years with
// "Yearly" and "Pulse Output". A day is checked against its month (no leap
// years: February has 29 days).
class CYearlyTimerData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4557;
    static constexpr int kFirstYear = 2000;
    static constexpr int kLastYear = 2099;

    CYearlyTimerData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CYearlyTimer"; }
    bool HasCurrentValueGroup() const override { return true; }

    // The last day of a month; 31 for a number that is no month.
    static int LastDayOf(int nMonth);

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;
    void OnMonthly(IDialogControls& c);
    void OnPulseOutput(IDialogControls& c);
    // The "..." buttons: the date selection for the on or the off date, with
    // the numbers in its edits; a confirmed date is written into them.
    void OnCalendar(IDialogControls& c, bool bOnDate);

    // Runs the date selection: in the month and day to edit, out the chosen
    // ones; false when the user cancels.
    std::function<bool(int& nMonth, int& nDay, bool bOnDate)> m_pfnSelectDate;

    int m_nOnMonth = 1;
    int m_nOnDay = 1;
    int m_nOffMonth = 1;
    int m_nOffDay = 1;
    int m_nMonthly = 0;
    int m_nPulseOutput = 0;
    int m_nYearly = 1;
    int m_nOffYear = kLastYear;
    int m_nOnYear = kFirstYear;

private:
    void CheckDay(CDataExchange& dx, int nDayControl, int nDay, int nMonth) const;
    PageTexts m_texts;
};
