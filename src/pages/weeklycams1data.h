#pragma once

#include <array>

#include "pages/paramframedata.h"

// Control ids of a weekly timer's cam page.
namespace WeeklyCamsControl {
constexpr int kWeekdayGroup = 1048;
constexpr int kMonday = 1049;  // .. 1055 Sunday
constexpr int kOnGroup = 1057;
constexpr int kOnHour = 1058;
constexpr int kOnHourSpin = 1060;
constexpr int kOnMinute = 1019;
constexpr int kOnMinuteSpin = 1020;
constexpr int kOnDisable = 1056;
constexpr int kOffGroup = 1061;
constexpr int kOffHour = 1062;
constexpr int kOffHourSpin = 1063;
constexpr int kOffMinute = 1021;
constexpr int kOffMinuteSpin = 1022;
constexpr int kOffDisable = 1065;
constexpr int kOnSeparator = 1186;
constexpr int kOffSeparator = 1187;
}  // namespace WeeklyCamsControl

// One cam of the weekly timer: the weekdays, Monday first, and the on and
// off times, each of which may be disabled. While "Pulse Output" is on
// (newer series) the off time does not exist and its controls are disabled.
class CWeeklyCams1Data : public CParamFrameData {
public:
    static constexpr int kDialogId = 4555;
    static constexpr int kDays = 7;
    static constexpr int kHourMaximum = 23;
    static constexpr int kMinuteMaximum = 59;

    CWeeklyCams1Data() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CWeeklyCams1"; }
    bool HasCurrentValueGroup() const override { return true; }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    std::vector<PageTip> Tips() const override;
    // The sheet's query: the general page's new "Pulse Output".
    void OnQuerySiblings(int wParam) override;
    void OnOnDisable(IDialogControls& c);
    void OnOffDisable(IDialogControls& c);
    // The text of a time edit changed: hours above 23 become 23, minutes above 59 become 59.
    void OnTimeEdit(IDialogControls& c, int nId);

    // Monday .. Sunday.
    std::array<int, kDays> m_nDays{};
    int m_nOnHour = 0;
    int m_nOnMinute = 0;
    int m_nOnDisabled = 1;
    int m_nOffHour = 0;
    int m_nOffMinute = 0;
    int m_nOffDisabled = 1;

private:
    void ApplyEnableRule(IDialogControls& c) const;
    int m_nPulseOutput = 0;
};
