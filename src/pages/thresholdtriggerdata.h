#pragma once

#include "pages/referencedpairdata.h"

// Control ids of the threshold trigger page.
namespace ThresholdTriggerControl {
constexpr int kOn = 1076;
constexpr int kOnSpin = 1078;
constexpr int kOff = 1243;
constexpr int kOffSpin = 1244;
constexpr int kSeconds = 1131;
constexpr int kSecondsSpin = 1132;
constexpr int kSeparator = 1185;
constexpr int kHundredths = 1550;
constexpr int kHundredthsSpin = 1552;
constexpr int kUnit = 1245;
constexpr int kReference = 1546;
constexpr int kRefList = 125;
}  // namespace ThresholdTriggerControl

// What the threshold trigger's page (802) edits: the on and off thresholds
// and the gate time in seconds and hundredths, or another block's value in
// milliseconds (newer series).
class CThresholdTriggerData : public CReferencedPairData {
public:
    static constexpr int kDialogId = 4560;
    static constexpr int kThresholdMaximum = 9999;
    static constexpr int kSecondsMaximum = 99;

    CThresholdTriggerData();
    const char* ClassName() const override { return "CThresholdTrigger"; }
    bool HasCurrentValueGroup() const override { return true; }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override;
    ReferenceSlotControls SlotControls(int k) const override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::vector<PageTip> Tips() const override;

    int m_nOff = 0;
    int m_nOn = 0;
    int m_nHundredths = 0;
    int m_nSeconds = 1;

    ReferenceGroup& GateRef() { return m_refs[0]; }

private:
    // The gate time's unit label: "Milliseconds" for a referenced value, else "Seconds (s:1/100s)".
    QString UnitLabel(const PageTexts& texts, bool bReferenced) const override;
    // A referenced gate time stores 0 s 0 hundredths as its constant.
    void ClearConstant() override;
};
