#pragma once

#include "pages/analogpagedata.h"

// What the analog comparator page edits for the comparator (803), threshold
// trigger (804), amplifier (805, scaling only), watchdog (806) and
// differential trigger (807): the scaling group, the On and Off thresholds
// (values, or on the newer series for 803, 804 and 806 block references),
// the decimals, "Retentivity" (806 on the newer series) and "Protection
// Active". The captions and shown rows depend on the type and the series.
class CAnalogComparatorData : public CAnalogPageData {
public:
    static constexpr int kDialogId = 4561;
    static constexpr int kThresholdLimit = 20000;
    CAnalogComparatorData() : CAnalogPageData(kDialogId, true) {}
    const char* ClassName() const override { return "CAnalogComparator"; }

    void DoDataExchange(CDataExchange& dx) override;
    void FillReferenceLists(IDialogControls& c) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    // Rows, labels and groups by type, series and reference flags.
    void ShowThresholdControls(IDialogControls& c) const;
    void OnReference(IDialogControls& c, int k) override;
    void OnEditChange(IDialogControls& c, int nId) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    using CParamFrameData::OnOK;
    void OnOK(IDialogControls& c) override;

    // Lower bound of the thresholds: 0 for the watchdog, -20000 otherwise.
    int ThresholdLow() const;
    // The newer series with a type whose thresholds may be references.
    bool CanReferenceRows() const;

    int m_nOnThreshold = 0;
    int m_nOffThreshold = 0;

protected:
    std::vector<PageTip> PageTips() const override;
};
