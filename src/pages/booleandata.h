#pragma once

#include "pages/paramframedata.h"

// Controls of the Boolean function page (dialog 4589).
namespace BooleanControl {
// The output list of row k (0 to 15) is kFirstBitList + k.
constexpr int kFirstBitList = 1302;
constexpr int kLastBitList = 1317;
}  // namespace BooleanControl

// The truth table of the Boolean function block (830): for each of the 16
// combinations of its four inputs one output bit, shown as a "0"/"1" list per
// row. The table is one 16-bit word kept in a 32-bit member whose high half
// the page never touches.
class CBooleanData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4589;
    static constexpr int kRows = 16;
    CBooleanData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CBoolean"; }

    void DoDataExchange(CDataExchange& dx) override;
    // The rows' lists show the bits of the table.
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    // A new selection of the list nListId: its row's bit follows it. Ids
    // outside the rows' lists change nothing but the modified mark.
    void OnBitChange(IDialogControls& c, int nListId);
    std::vector<int> TabChain(const IDialogControls& c) const override;

    int m_nTruthTable = 0;
};
