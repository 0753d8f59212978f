#pragma once

#include "pages/analogpagedata.h"

// Control ids of the analog ramp page beside the scaling group and the rows.
namespace ARampControl {
constexpr int kSpeed = 1029;
constexpr int kSpeedSpin = 1030;
constexpr int kMaxOutput = 1031;
constexpr int kMaxOutputSpin = 1032;
constexpr int kStartStopOffset = 1033;
constexpr int kStartStopOffsetSpin = 1034;
}  // namespace ARampControl

// What the analog ramp page (817) edits: the scaling group (gain 0..10),
// Level1 and Level2 (values or block references), the speed of change, the
// largest output value, the start/stop offset, the decimals and
// "Protection Active".
class CARAMPData : public CAnalogPageData {
public:
    static constexpr int kDialogId = 4586;
    CARAMPData() : CAnalogPageData(kDialogId, false) {}
    const char* ClassName() const override { return "CARAMP"; }

    void DoDataExchange(CDataExchange& dx) override;
    void FillReferenceLists(IDialogControls& c) override { FillRowLists(c, true); }
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void ShowThresholdControls(IDialogControls& c) const;
    void OnReference(IDialogControls& c, int k) override;
    void OnEditChange(IDialogControls& c, int nId) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    using CParamFrameData::OnOK;
    void OnOK(IDialogControls& c) override;

    // Sets an edit of the page back within its limits; false for other controls.
    static bool ClampRampEdit(IDialogControls& c, int nId);

    int m_nLevel1 = 0;
    int m_nLevel2 = 0;
    int m_nRampSpeed = 10;
    int m_nMaxOutput = 1000;
    int m_nStartStopOffset = 0;

protected:
    std::vector<PageTip> PageTips() const override;
};
