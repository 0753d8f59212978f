#pragma once

#include "pages/paramframedata.h"

// Control ids of the softkey page.
namespace SoftKeyControl {
constexpr int kName = 1081;
constexpr int kSwitch = 1116;
constexpr int kMomentary = 1117;
constexpr int kOn = 1212;
constexpr int kOff = 1214;
}  // namespace SoftKeyControl

// What a softkey's page edits: name, protection, retentivity, whether the
// key is a switch or a momentary push button, and its status. While the
// view simulates, a momentary push button never stays on.
class CSoftKeyData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4563;
    enum Kind { kSwitchKind = 0, kMomentaryKind = 1 };
    enum Status { kStatusOn = 0, kStatusOff = 1 };

    CSoftKeyData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CSoftKey"; }
    bool HasCurrentValueGroup() const override { return true; }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void OnKind(int nKind);
    void OnStatus(int nStatus);
    using CParamFrameData::OnOK;
    void OnOK(IDialogControls& c) override;

    int m_nKind = kSwitchKind;
    int m_nStatus = kStatusOff;

private:
    // A momentary push button that is on while simulating is turned off.
    bool ReleaseMomentary();
};
