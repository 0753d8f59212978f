#pragma once

#include "pages/paramframedata.h"

// Control ids of the data array, motion and CRC page.
namespace ARRMXIVControl {
constexpr int kMode = 1317;
constexpr int kModeLabel = 1324;
constexpr int kAddress = 1318;
constexpr int kAddressLabel = 1321;
constexpr int kArea = 1319;
constexpr int kCount = 1320;
constexpr int kCountLabel = 1322;
constexpr int kSteps = 1323;
constexpr int kStepsLabel = 1325;
constexpr int kReference1 = 1546;
constexpr int kReference2 = 1547;
constexpr int kList1 = 104;
constexpr int kList2 = 125;
// The notes beside the count field and the mode list, and a place holder
// below the count field.
constexpr int kCountNote = 1326;
constexpr int kModeNote = 1327;
constexpr int kNotePlace = 1328;
}  // namespace ARRMXIVControl

// What the page of the data array and data maximum/minimum/average (844,
// 845), the stepping motor controls (849, 850), the pulse train outputs
// (851, 852) and CRC16 (856) edits. One template serves all seven: the page
// relabels, refills and hides its controls by the type code the sheet gives
// it (m_nType). Reference slot 0 replaces the mode list (844, 845) or the
// steps field (850, 852); slot 1 the count field (844, 849 to 852).
class CARRMXIVData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4591;
    static constexpr int kMaxAddress = 511;
    static constexpr int kMaxSteps = 99999999;

    CARRMXIVData();
    const char* ClassName() const override { return "CARRMXIV"; }
    // 849 to 852 show no running value.
    bool HasCurrentValueGroup() const override;

    // The mode and area lists' items of the dialog template.
    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    // The layout by type; the reference lists exist already (not for 856).
    void InitControls(IDialogControls& c, const PageTexts& texts) override { LayoutForType(c); }
    void FillReferenceLists(IDialogControls& c) override;
    void LayoutForType(IDialogControls& c);
    ReferenceSlotControls SlotControls(int k) const override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;
    using CParamFrameData::OnOK;
    // A referenced mode or count is sent as the type's fixed value.
    void OnOK(IDialogControls& c) override;

    // The type has slot 0 or slot 1 (its list is made and filled).
    bool HasReference1() const;
    bool HasReference2() const;
    // The range of the count field; false when it has none (845).
    bool CountRange(int& nMin, int& nMax) const;
    // The largest address of the area list's selection (AM 511, AQ 31, AI 63).
    static int AddressLimit(int nArea);

    // Text changes of the fields, with their limits and notes.
    void OnAddressChange(IDialogControls& c);
    void OnAreaChange(IDialogControls& c);
    void OnCountChange(IDialogControls& c);
    void OnStepsChange(IDialogControls& c);
    void OnModeChange(IDialogControls& c);

    // The notes: rotation of a stepping motor at a speed, frequency of a
    // pulse width, and the time of a step of a mode.
    static QString SpeedNote(int nSpeed);
    static QString PulseNote(int nWidth);
    static QString StepNote(int nMode);

    int m_nMode = 0;
    int m_nDataAddress = 0;
    int m_nCount = 1;
    int m_nArea = 0;
    int m_nSteps = 0;

private:
    bool IsMotor() const { return m_nType == 849 || m_nType == 850; }
    bool IsPulseTrain() const { return m_nType == 851 || m_nType == 852; }
    bool IsArray() const { return m_nType == 844 || m_nType == 845; }
    void LayoutMotor(IDialogControls& c);
    void LayoutPulseTrain(IDialogControls& c);
    // Stretches the pin list to the mode list's right edge and fills it.
    void FillPinList(IDialogControls& c, const QStringList& pins) const;
    // The note beside the count field for the count now typed.
    void RefreshCountNote(IDialogControls& c, long long nCount) const;
};
