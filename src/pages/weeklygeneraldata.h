#pragma once

#include <functional>

#include "pages/paramframedata.h"

// The weekly timer's last "Pulse Output" state while its sheet is open: the
// cam pages made after a change read it.
extern int g_bWeeklyPulseOutput;

// Control ids of the weekly timer's general page.
namespace WeeklyGeneralControl {
constexpr int kPulseOutput = 1076;
}  // namespace WeeklyGeneralControl

// The weekly timer's "General" page: name, protection and "Pulse Output"
// (newer series), whose change the sheet passes to every cam page.
class CWeeklyGeneralData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4556;

    CWeeklyGeneralData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CWeeklyGeneral"; }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    // A click on "Pulse Output": the controls into the members, then the
    // sheet's query of its pages with the new state.
    void OnPulseOutput(IDialogControls& c);

    int m_nPulseOutput = 0;
    // The sheet's query of its pages (the first parameter).
    std::function<void(int wParam)> m_pfnQuerySiblings;
};
