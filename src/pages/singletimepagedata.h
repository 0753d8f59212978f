#pragma once

#include "pages/timeparamdata.h"

// Control ids of the single-time timer page.
namespace SpecialFunParControl {
constexpr int kTimeGroup = 1007;
constexpr int kFirst = 1550;
constexpr int kFirstSpin = 1552;
constexpr int kSeparator = 1184;
constexpr int kSecond = 1549;
constexpr int kSecondSpin = 1551;
constexpr int kBaseList = 1548;
constexpr int kReference = 1546;
constexpr int kUnitList = 102;
constexpr int kRefList = 104;
}  // namespace SpecialFunParControl

// What the single-time timer page edits: the time T (the block's first
// time) of the on-delay (400), off-delay (401), retentive on-delay (403) and
// wiping relay with pulse output (404). On the older series a wiping relay
// takes no reference.
class CSpecialFunParData : public CTimePageData {
public:
    static constexpr int kDialogId = 4565;
    CSpecialFunParData();
    const char* ClassName() const override { return "CSpecialFunPar"; }
    bool HasCurrentValueGroup() const override { return true; }

    // The fixed entries of the page's lists, filled before any value is exchanged.
    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    using CTimePageData::OnOK;
    // With a referenced block the constant time is stored as 0:0.
    void OnOK(IDialogControls& c) override;

    TimeValue& T() { return m_times[0]; }
    ReferenceGroup& TRef() { return m_refs[0]; }

protected:
    // Turning the reference off leaves the running block alone.
    bool ResetsRunningBlock() const override { return false; }
};
