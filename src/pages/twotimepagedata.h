#pragma once

#include "pages/timeparamdata.h"

// Control ids of the two-time timer page.
namespace SpecialFunPar2Control {
constexpr int kThGroup = 1007;
constexpr int kTlGroup = 1015;
constexpr int kPulseLabel = 1200;
constexpr int kPulseCycles = 1013;
}  // namespace SpecialFunPar2Control

// What the two-time timer page edits: TH (the block's first time) and TL
// (its second) of the on-/off-delay (402), edge-triggered wiping relay (405,
// which also counts pulse cycles), asynchronous pulse generator (406) and
// random generator (407, which keeps no retentivity). The captions and where
// the check boxes sit depend on the block type.
class CSpecialFunPar2Data : public CTimePageData {
public:
    static constexpr int kDialogId = 4552;
    static constexpr int kTH = 0;
    static constexpr int kTL = 1;
    static constexpr int kCheckBoxLift = 15;
    CSpecialFunPar2Data();
    const char* ClassName() const override { return "CSpecialFunPar2"; }
    bool HasCurrentValueGroup() const override { return true; }

    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    // Captions, the pulse-cycle list and the check boxes by type.
    void ArrangeByType(IDialogControls& c) const;
    void FillReferenceLists(IDialogControls& c) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    using CTimePageData::OnOK;
    void OnOK(IDialogControls& c) override;

    // Pulse cycles as the list index (index 0 is one cycle).
    int m_nPulseCycles = 0;
};
