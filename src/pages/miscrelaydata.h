#pragma once

#include "pages/paramframedata.h"

// Control ids of the relay and converter page.
namespace MiscRelayControl {
constexpr int kPriorityR = 1110;
constexpr int kPriorityS = 1111;
constexpr int kOutputBit = 1112;
constexpr int kOutputBitLabel = 1113;
constexpr int kRegister = 1114;
constexpr int kRegisterLabel = 1115;
}  // namespace MiscRelayControl

// What the page of the relays and converters (808, 809, 812, 831, 832,
// 833, 853, 860, 861, 866, 867, 868) edits by type: retentivity, the pulse
// relay's R/S priority, and the shift register's output bit and register
// index. The register list offers the indices no other shift register
// takes, and the block's own.
class CMiscRelayData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4562;
    static constexpr int kShiftRegister = 812;
    static constexpr int kRegisters = 4;

    CMiscRelayData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CMiscRelay"; }
    // Relays and the odd/even tests show no value.
    bool HasCurrentValueGroup() const override;
    LiveGroupVariant LiveGroup() const override { return LiveGroupVariant::kFullHeight; }
    // The group of this page ends 5 pixels higher, in the band below its template.
    static LiveGroupLayout LiveGroupOf(const QSize& sizePage);

    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void OnPriority(int nPriority);
    // The indices the register list offers: free ones and the block's own, rising.
    QStringList RegisterEntries() const;

    int m_nOutputBit = 0;
    int m_nPriority = 0;
    int m_nRegister = 0;
    // The edited block (the view passes it, modal and modeless).
    const CBlockObj* m_pBlock = nullptr;
};
