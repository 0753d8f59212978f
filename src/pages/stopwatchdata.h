#pragma once

#include "pages/paramframedata.h"

// Control ids of the stopwatch, filter and single-operand math page.
namespace StopWatchControl {
constexpr int kListLabel = 1278;
constexpr int kList = 1277;
constexpr int kReference = 1546;
constexpr int kAmplificationLabel = 1324;
constexpr int kAmplification = 1289;
constexpr int kAmplificationSpin = 1290;
constexpr int kRefList = 104;
}  // namespace StopWatchControl

// What the page of the stopwatch (413), the analog filter (820) and the
// single-operand math functions (864, 865, 869 to 878) edits: by type, the
// stopwatch's time unit, the filter's number of samples or the function's
// base (864, 871 and 872 may take it from another block), and the function's
// amplification, two decimals within -10000 .. 10000.
class CStopWatchData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4582;

    CStopWatchData();
    const char* ClassName() const override { return "CStopWatch"; }
    bool HasCurrentValueGroup() const override { return true; }
    LiveGroupVariant LiveGroup() const override { return LiveGroupVariant::kFullHeight; }

    // What the page shows for its type.
    struct TypeLayout {
        QString strListLabel;  // empty: the list and its label are hidden
        QStringList items;
        bool bReference = false;
        bool bAmplification = false;
        bool bRetentivity = false;
    };
    static TypeLayout LayoutOf(int nType);
    bool HasReferenceSlot() const { return LayoutOf(m_nType).bReference; }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override;
    ReferenceSlotControls SlotControls(int k) const override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;
    using CParamFrameData::OnOK;
    // A referenced base stores amplification 0 and the base the block expects.
    void OnOK(IDialogControls& c) override;

    int m_nSelection = 2;
    double m_dAmplification = 0.0;

    ReferenceGroup& BaseRef() { return m_refs[0]; }
};
