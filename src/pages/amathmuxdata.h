#pragma once

#include <array>

#include "pages/paramframedata.h"

// Control ids of the mathematical instruction and multiplexer page.
namespace AMathMuxControl {
constexpr int kValueCount = 4;
constexpr int kOperatorCount = 3;
constexpr std::array<int, kValueCount> kGroups{1258, 1265, 1272, 1279};
constexpr std::array<int, kValueCount> kEdits{1252, 1262, 1269, 1276};
constexpr std::array<int, kValueCount> kSpins{1253, 1263, 1270, 1277};
constexpr std::array<int, kValueCount> kButtons{1254, 1264, 1271, 1278};
constexpr std::array<int, kValueCount> kLists{104, 125, 127, 129};
constexpr std::array<int, kOperatorCount> kOperatorLabels{1290, 1291, 1292};
constexpr std::array<int, kOperatorCount> kOperatorLists{1257, 1251, 1273};
constexpr std::array<int, kOperatorCount> kPriorityLabels{1293, 1294, 1295};
constexpr std::array<int, kOperatorCount> kPriorityLists{1083, 1084, 1085};
constexpr int kEnOffLabel = 1259;
constexpr int kEnOffZero = 1260;
constexpr int kEnOffLast = 1261;
constexpr int kDecimals = 1096;
constexpr int kDecimalsSpin = 1097;
constexpr int kDecimalsSample = 1098;
}  // namespace AMathMuxControl

// The sample of the message-text decimals 0 to 3 ("+12345" .. "+12.345"),
// empty for any other count.
QString DecimalsSample(int nDecimals);

// What the page of the mathematical instruction (815) and the analog
// multiplexer (816) edits: four values V1..V4, each a number or the value of
// another block (reference slot k), and for 815 three operators with three
// priorities that always form a permutation of L, M and H, and the output
// while En is 0. The type code comes from the sheet (m_nType).
class CAMathMuxData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4580;
    static constexpr int kMathInstruction = 815;
    static constexpr int kMultiplexer = 816;
    static constexpr int kValueMin = -32768;
    static constexpr int kValueMax = 32767;
    static constexpr int kMaxDecimals = 3;

    CAMathMuxData();
    const char* ClassName() const override { return "CAMathMux"; }
    bool HasCurrentValueGroup() const override { return true; }

    // The operator and priority lists' items of the dialog template.
    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override;
    ReferenceSlotControls SlotControls(int k) const override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::vector<PageTip> Tips() const override;
    using CParamFrameData::OnOK;
    // Values taken as typed lose their referenced block and list index.
    void OnOK(IDialogControls& c) override;

    // The user picked in priority list j: the list that showed the picked
    // priority takes the one list j had. The widget then runs the exchange
    // with its checks.
    void OnPriorityChanged(IDialogControls& c, int j);
    // The decimals field changed: above 3 becomes 3, the sample follows.
    void OnDecimalsChange(IDialogControls& c);

    bool IsMathInstruction() const { return m_nType == kMathInstruction; }
    // Some block may be referenced (the reference buttons are enabled).
    bool CanReference() const { return !m_refs.empty() && m_refs[0].bAvailable != 0; }
    // The caption of value row k: "V%d", or with the select inputs for 816.
    QString ValueCaption(int k) const;

    int m_nDecimals = 0;
    std::array<int, AMathMuxControl::kValueCount> m_nValue{};
    int m_nEnOffOutput = 1;
    std::array<int, AMathMuxControl::kOperatorCount> m_nOperator{};
    std::array<int, AMathMuxControl::kOperatorCount> m_nPriority{2, 1, 0};

private:
    void ShowMathControls(IDialogControls& c) const;
};
