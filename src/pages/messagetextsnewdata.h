#pragma once

#include <array>

#include "blocks/msgtextblock.h"
#include "model/widget.h"
#include "pages/msgtextpagedata.h"

// The rectangle of a set's cells that the page edits (ends exclusive); the
// mapping copies back only these cells.
struct MsgTextEditedRect {
    int nFirstRow = 1;
    int nEndRow = CBlockMSGTEXT::kGridRows;
    int nFirstColumn = 1;
    int nEndColumn = CBlockMSGTEXT::kGridColumns;
};

// The message-text page of the newer series (template 4596) without its
// widgets: two character sets of 4 lines x 24 cells, one of them shown in
// the grid, the 14 settings, the set switch and clearing, the special
// symbols and every field insert, and the write-back of OK.
class CMessageTextsNewData : public CMsgTextPageData {
public:
    static constexpr int kDialogId = 4596;
    static constexpr int kSettings = 14;
    using Cells = std::array<QString, CBlockMSGTEXT::kGridCells>;

    // Setting indexes.
    enum : int {
        kShownSet = 0,
        kSet1Enabled = 1,
        kSet2Enabled = 2,
        kTicker1 = 3,
        kLineTicker = 5,
        kDetails = 13
    };

    CMessageTextsNewData();
    const char* ClassName() const override { return "CMessageTexts_New"; }

    void DoDataExchange(CDataExchange& dx) override;
    // Initialisation after the framework's exchange into the controls: the
    // grid, the lists, the fields of both sets, the set radios.
    void OnInitDialog();
    // Write-back of a modal OK: fields left at line or column 0 go, the
    // grid's cells and the fields of both sets go into the members.
    void OnOK() override;
    // The grid's cells into the shown set's array and the fields of both
    // sets into m_fields1 and m_fields2 (every field, also those without a
    // block); the write-back and Apply read them. Nothing without a grid.
    void CollectFromGrid();

    // Radio 1380 or 1381 clicked: shows that set.
    void OnSelectCharacterSet(int nSet);
    // "Enable" of a set (0 or 1) clicked; its check box holds the new state.
    void OnEnableCharacterSet(int nSet);
    // Leaves set nFrom for the other one; bClear empties nFrom instead of saving it.
    void SwitchCharacterSet(int nFrom, bool bClear);

    // One of the ten symbols into the target cell; false when it cannot go there.
    bool InsertSpecialCharacter(const QString& strSymbol);

    // The insert operations; the Insert...Field ones return whether the field was placed.
    bool OnInsertParameter();
    void OnInsertOperand(bool bAnalogFlag);
    bool InsertOperandField(int nOperand);
    void OnInsertIoStatusName();
    bool InsertIoStatusNameField(int nOperand,
                                 const std::array<QString, CWidget::kTextCells>* pNames = nullptr);
    // The kind comes with the command: bar graph, scope or pointer.
    void OnInsertGraphic(int nKind);
    bool InsertGraphicField(int nBlockNumber, int nValuePos, int nValue, int nKind);
    void OnInsertScaleTime();
    bool InsertScaleTimeField(int nBlockNumber, int nValuePos);
    void OnInsertGraph();
    bool InsertGraphField(int nPicture);

    int ShownSet() const { return m_nSettings[kShownSet] == 1 ? 1 : 0; }
    Cells& CellsOf(int nSet) { return nSet == 1 ? m_strCells2 : m_strCells1; }
    FieldGroup& FieldsOf(int nSet) { return nSet == 1 ? m_fields2 : m_fields1; }

    Cells m_strCells1{};
    Cells m_strCells2{};
    std::array<int, kSettings> m_nSettings{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    MsgTextEditedRect m_edited;
    // The block's fields of each set as filled, the page's after OK or Apply.
    FieldGroup m_fields1;
    FieldGroup m_fields2;

private:
    struct NewField {
        int nKind = 0;
        int nWidth = 0;
        uint32_t crFill = 0;
        CBlockObj* pBlock = nullptr;
        int nNumber = -1;
        int nParamIndex = -1;
        QString strName;
    };
    // The placement rule; the placed field (selected, in the shown group) or null after the refusal.
    CWidget* PlaceField(const NewField& field);
    int CountShownFields(int nKind) const;
    bool HasActualValueBlock() const;
    FieldGroup& StoredGroup(int nSet) const;
    void SaveTickerControls(int nSet);
    void ShowTickerControls(int nSet);
    void LoadCells(const Cells& cells);
};
