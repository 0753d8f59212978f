#pragma once

#include "pages/referencedpairdata.h"

// Control ids of the hours counter page.
namespace HoursCounterControl {
constexpr int kMiHours = 1076;
constexpr int kMiHoursSpin = 1078;
constexpr int kMiSeparator = 1184;
constexpr int kMiMinutes = 1243;
constexpr int kMiMinutesSpin = 1244;
constexpr int kMiUnit = 1245;
constexpr int kReference = 1546;
constexpr int kOtHours = 1131;
constexpr int kOtHoursSpin = 1132;
constexpr int kOtSeparator = 1185;
constexpr int kOtMinutes = 1550;
constexpr int kOtMinutesSpin = 1552;
constexpr int kOtUnit = 1348;
constexpr int kOutput = 1026;
constexpr int kRefList = 104;
}  // namespace HoursCounterControl

// What the hours counter's page (801) edits: the maintenance interval MI in
// hours and minutes or another block's value in whole hours, the start of the
// operating time OT, and "Output is not 0,If En=0". The older series knows
// whole hours only and no reference. Retentivity is always on and not the
// block's to change.
class CHoursCounterData : public CReferencedPairData {
public:
    static constexpr int kDialogId = 4559;
    static constexpr int kMiMaximum = 9999;
    static constexpr int kOtMaximum = 99999;
    static constexpr int kMinuteMaximum = 59;

    CHoursCounterData();
    const char* ClassName() const override { return "CHoursCounter"; }
    bool HasCurrentValueGroup() const override { return true; }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override;
    ReferenceSlotControls SlotControls(int k) const override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::vector<PageTip> Tips() const override;

    int m_nMiHours = 0;
    int m_nMiMinutes = 0;
    int m_nOtHours = 0;
    int m_nOtMinutes = 0;
    int m_nOutput = 0;

    ReferenceGroup& MiRef() { return m_refs[0]; }

private:
    // The MI unit label: "Hours" for a referenced value, else "Hours(h:m)".
    QString UnitLabel(const PageTexts& texts, bool bReferenced) const override;
    // A referenced interval stores 0 h 0 min as its constant.
    void ClearConstant() override;
};
