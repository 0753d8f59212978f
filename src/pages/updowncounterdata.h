#pragma once

#include "pages/paramframedata.h"

// Control ids of the up/down counter page.
namespace UpDownCounterControl {
constexpr int kOnThreshold = 1076;
constexpr int kOnSpin = 1078;
constexpr int kOnReference = 1080;
constexpr int kOffThreshold = 1131;
constexpr int kOffSpin = 1132;
constexpr int kOffReference = 1014;
constexpr int kStartLabel = 1238;
constexpr int kStart = 1133;
constexpr int kStartSpin = 1134;
constexpr int kSourceLabel = 1239;
constexpr int kSource = 1328;
constexpr int kOnList = 105;
constexpr int kOffList = 106;
}  // namespace UpDownCounterControl

// What the page of the up/down counter (800) and the encoder (848) edits:
// the on and off thresholds, each a constant or another block's value, the
// start value and the encoder's input pair. The encoder's values may be
// negative.
class CUpDownCounterData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4558;
    static constexpr int kEncoder = 848;
    static constexpr int kMaximum = 999999;

    CUpDownCounterData();
    const char* ClassName() const override { return "CUpDownCounter"; }
    bool HasCurrentValueGroup() const override { return true; }

    // The bounds of the three values for the page's type.
    int Minimum() const { return IsEncoder() ? -kMaximum : 0; }
    int Maximum() const { return kMaximum; }
    // Characters the value edits take: 6, or 7 for the encoder's sign.
    int ValueTextLimit() const { return IsEncoder() ? 7 : 6; }

    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override;
    ReferenceSlotControls SlotControls(int k) const override;
    // Turning a reference off keeps its block until OK clears it.
    void OnReference(IDialogControls& c, int k) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::vector<PageTip> Tips() const override;

    int m_nOnThreshold = 0;
    int m_nOffThreshold = 0;
    int m_nStartValue = 0;
    int m_nSource = 0;

    ReferenceGroup& OnRef() { return m_refs[0]; }
    ReferenceGroup& OffRef() { return m_refs[1]; }

private:
    bool IsEncoder() const { return m_nType == kEncoder; }
};
