#pragma once

#include "pages/analogpagedata.h"

// Control ids of the PI controller page beside the scaling group and the rows.
namespace PIControl {
constexpr int kManualOutputGroup = 1102;
constexpr int kParameterSet = 1099;
constexpr int kParameterSetLabel = 1296;
constexpr int kKcLabel = 1297;
constexpr int kKc = 1029;
constexpr int kKcSpin = 1030;
constexpr int kIntegration = 1031;
constexpr int kMinutes = 1032;
constexpr int kMinutesSpin = 1033;
constexpr int kSeconds = 1034;
constexpr int kSecondsSpin = 1035;
constexpr int kSeparator = 1299;
constexpr int kTimeUnit = 1300;
constexpr int kDirectionLabel = 1298;
constexpr int kUpwards = 1100;
constexpr int kDownwards = 1101;
}  // namespace PIControl

// What the PI controller page (818) edits: the scaling group, the set value
// SP and manual output Mq (values or block references), the parameter set
// with the amplification KC, the integration time TI and the direction, the
// decimals and "Protection Active". "Retentivity" only shows the block's flag.
class CPIData : public CAnalogPageData {
public:
    static constexpr int kDialogId = 4587;
    static constexpr int kUserDefined = 6;
    CPIData() : CAnalogPageData(kDialogId, true) { m_nRetentivity = 1; }
    const char* ClassName() const override { return "CPI"; }

    // The sensor list and the parameter sets.
    void FillTemplateLists(IDialogControls& c) const override;
    static QStringList ParameterSetTexts();

    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override { FillRowLists(c, true); }
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    ReferenceSlotControls SlotControls(int k) const override;
    void OnEditChange(IDialogControls& c, int nId) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;
    using CParamFrameData::OnOK;
    void OnOK(IDialogControls& c) override;

    // A preset shows its KC and TI with "Upwords(+)" and locks the
    // controller controls; "User defined" saves the TI shown and unlocks them.
    void OnParameterSetChange(IDialogControls& c);
    // TI on shows the saved time; off saves the time shown and shows 99:59.
    void OnIntegralTimeClick(IDialogControls& c);
    // The direction of the button that was clicked (1100 or 1101).
    void OnDirectionClick(IDialogControls& c, int nButton);
    // The KC spin's step of nDelta hundredths.
    void OnKcSpin(IDialogControls& c, int nDelta);

    int m_nSetValue = 0;
    int m_nManualOutput = 0;
    int m_nParameterSet = 0;
    double m_dKC = 0.5;
    int m_bIntegration = 1;
    int m_nTIMinutes = 0;
    int m_nTISeconds = 30;
    int m_nDirection = 0;
    // The TI shown before TI was last turned off or "User defined" chosen.
    int m_nSavedMinutes = 0;
    int m_nSavedSeconds = 30;

protected:
    std::vector<PageTip> PageTips() const override;
};
