#pragma once

#include "pages/scalinggroup.h"
#include "pages/scalingmodel.h"
#include "pages/timeparamdata.h"

// Control ids of the PWM page beside the scaling group and the period.
namespace PWMControl {
constexpr int kThresholdGroup = 1091;
constexpr int kRangeMinLabel = 1108;
constexpr int kRangeMaxLabel = 1109;
constexpr int kRangeMin = 1023;
constexpr int kRangeMinSpin = 1370;
constexpr int kRangeMax = 1026;
constexpr int kRangeMaxSpin = 1027;
constexpr int kOutputGroup = 1099;
constexpr int kOutput = 1325;
constexpr int kPeriodGroup = 1007;
}  // namespace PWMControl

// What the PWM page (819) edits: the scaling group, the threshold range
// ("Range Min:", "Range Max:"), the high-speed output ("Q0".."Q3" or
// "Disable"), the period (a time typed in a base or the value of another
// block), the decimals and "Protection Active". The third time base reads
// "100ms:ms" while an output is chosen.
class CPWMData : public CTimePageData, public ScalingModel {
public:
    static constexpr int kDialogId = 4588;
    static constexpr int kPeriod = 0;
    static constexpr int kDisable = 4;
    static constexpr int kThresholdLimit = 20000;
    CPWMData();
    const char* ClassName() const override { return "CPWM"; }
    bool HasCurrentValueGroup() const override { return true; }

    CScalingGroup& Scaling() { return m_scaling; }
    // The sensor, output and time base lists of the template.
    void FillTemplateLists(IDialogControls& c) const;
    // The third entry of the time base list for an output index.
    static QString ThirdBaseText(int nOutput);

    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    // A new output: the third base text follows, the selection stays.
    void OnOutputChange(IDialogControls& c);
    // A threshold edit typed: its limit, the modified mark.
    void OnEditChange(IDialogControls& c, int nId);
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;
    using CParamFrameData::OnOK;
    void OnOK(IDialogControls& c) override;

    int m_nRangeMinimum = 0;
    int m_nRangeMaximum = 0;
    int m_nOutput = kDisable;
    int m_nRunWord1 = 0;
    int m_nRunWord2 = 0;

protected:
    // The base list keeps its selection and third text when a reference goes
    // off, and the running block is left alone.
    bool RefillsBaseListOnReferenceOff() const override { return false; }
    bool ResetsRunningBlock() const override { return false; }

private:
    void SetThirdBaseText(IDialogControls& c, int nOutput) const;

    CScalingGroup m_scaling;
};
