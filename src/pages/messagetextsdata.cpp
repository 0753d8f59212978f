#include "pages/messagetextsdata.h"

#include "model/dorvadoc.h"
#include "model/widget.h"
#include "pages/msgtextfieldplacement.h"

namespace Placement = MsgTextFieldPlacement;

void CMessageTextsData::OnInitDialog() {
    SetUpGrid(
        kColumns, [this](int row, int col) { return m_strCells[size_t(CellIndex(row, col))]; }, false);
    FillLists();
    FieldGroup& stored = m_pGrid->SetOneWidgets();
    for (FieldGroup::value_type& list : stored) list.clear();
    for (FieldGroup::value_type& list : m_pGrid->LineWidgets()) list.clear();
    for (const auto& list : m_fields1)
        for (const std::unique_ptr<CWidget>& pField : list)
            if (pField->m_pBlock) m_pGrid->FitFieldRect(*pField);
    CopyGroup(m_fields1, stored, true);
    CopyGroup(m_fields1, m_pGrid->LineWidgets(), true);
    m_pGrid->RefreshGrid();
    m_pGrid->SetMonitorMode(false);
}

bool CMessageTextsData::OnInsertParameter() {
    const std::optional<ParameterChoice> choice = ChosenParameter();
    if (!choice) return false;
    m_pChosenBlock = choice->pBlock;
    CGridCore& grid = *m_pGrid;
    int r = 0, c = 0;
    Placement::TargetCell(grid, r, c);
    const int w = choice->nWidth;
    // One field per line, ending on column 12 at the latest.
    if (r < 1 || r > CGridCore::kLines || c < 1 || w < 1 || !grid.LineWidgets()[size_t(r - 1)].empty() ||
        c + w > kColumns) {
        RefusePosition();
        return false;
    }
    const DiagramRect rc = Placement::RangeRect(grid, r, c, 1, w);
    auto pField = std::make_unique<CWidget>(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                                            WidgetColorRef(128, 128, 128));
    pField->m_rect = rc;
    pField->m_nLine = r;
    pField->m_nColumn = c;
    pField->m_pBlock = choice->pBlock;
    pField->m_nNumber = choice->pBlock->m_nNumber;
    pField->m_nParamIndex = choice->nParamIndex;
    pField->m_strName = choice->strName;
    pField->m_nKind = choice->nKind;
    pField->m_nWidth = w;
    pField->m_bSelected = 1;
    grid.SetSelectedWidget(pField.get());
    grid.LineWidgets()[size_t(r - 1)].push_back(std::move(pField));
    for (int col = c; col < c + w; ++col) grid.SetCellText(r, col, QString());
    grid.RefreshGrid();
    return true;
}

void CMessageTextsData::CollectFromGrid() {
    if (!m_pGrid) return;
    for (int row = 0; row < CBlockMSGTEXT::kGridRows; ++row)
        for (int col = 0; col < kColumns; ++col)
            m_strCells[size_t(CellIndex(row, col))] = m_pGrid->GetCellText(row, col);
    for (FieldGroup::value_type& list : m_fields1) list.clear();
    CopyGroup(m_pGrid->LineWidgets(), m_fields1, true);
}

void CMessageTextsData::OnOK() {
    if (!m_pGrid) return;
    FinishGridFields([this] { CollectFromGrid(); });
}
