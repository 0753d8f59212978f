#pragma once

#include <array>

#include "blocks/msgtextblock.h"
#include "pages/msgtextpagedata.h"

// The message-text page of the older series (template 4564) without its
// widgets: one set of 4 lines x 12 characters, at most one block-parameter
// field per line, and the write-back of OK.
class CMessageTextsData : public CMsgTextPageData {
public:
    static constexpr int kDialogId = 4564;
    static constexpr int kColumns = CBlockMSGTEXT::kOlderGridColumns;
    static constexpr int kCells = CBlockMSGTEXT::kGridRows * kColumns;
    using Cells = std::array<QString, kCells>;

    CMessageTextsData() : CMsgTextPageData(kDialogId) {}
    const char* ClassName() const override { return "CMessageTexts"; }

    void DoDataExchange(CDataExchange& dx) override { ExchangeCommon(dx); }
    void OnInitDialog();
    // Fields left at line or column 0 go; every cell (headers included) and
    // the fields that show a block go into the members.
    void OnOK() override;
    // The same without removing anything (Apply in simulation).
    void CollectFromGrid();
    // Inserts the chosen block parameter at the target cell; false when refused.
    bool OnInsertParameter();

    static int CellIndex(int nRow, int nColumn) { return nRow * kColumns + nColumn; }

    Cells m_strCells{};
    // The block's set 1 fields that show a block as filled, the page's after OK.
    FieldGroup m_fields1;
};
