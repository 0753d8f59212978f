#include "pages/msgtextpagedata.h"

#include "blocks/msgprioritytable.h"
#include "blocks/msgtextblock.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/paramtables.h"
#include "model/widget.h"
#include "pages/msgtextfieldplacement.h"
#include "platform/charclass.h"
#include "platform/uiservices.h"

namespace {

constexpr uint32_t kCellBack = WidgetColorRef(85, 157, 85);
constexpr uint32_t kGridBack = WidgetColorRef(255, 255, 224);

// Blocks whose parameters and values a field may show besides the time and analog families.
bool IsListedType(int nType) {
    if (nType == 800 || nType == 801 || nType == 802 || nType == 823) return true;
    return nType >= 832 && nType <= 879 && nType != 847 && nType != 855;
}

}  // namespace

void CMsgTextPageData::Attach(CGridCore* pGrid, IDialogControls* pControls, IUiServices* pUi,
                              IMsgTextInsertDialogs* pDialogs) {
    m_pGrid = pGrid;
    m_pControls = pControls;
    m_pUi = pUi;
    m_pDialogs = pDialogs;
}

QStringList CMsgTextPageData::PriorityEntries(const CDorvaDoc& doc, int nOwnNumber) {
    // The view's table marks the priority of every message-text block; an
    // entry stays offered when the last block holding it is the own block.
    MsgPriorityTable view;
    view.Rebuild(doc);
    std::array<bool, MsgPriorityTable::kPriorities> taken{};
    for (int p = 0; p < MsgPriorityTable::kPriorities; ++p) taken[size_t(p)] = view.IsUsed(p);
    for (const std::unique_ptr<CBlockObj>& pObj : doc.m_listObjects)
        if (pObj->m_nType == CBlockMSGTEXT::kType && MsgPriorityTable::IsValid(pObj->m_nPar16))
            taken[size_t(pObj->m_nPar16)] = pObj->m_nNumber != nOwnNumber;
    QStringList entries;
    for (int p = 0; p < MsgPriorityTable::kPriorities; ++p)
        if (!taken[size_t(p)]) entries << QString::number(p);
    return entries;
}

QStringList CMsgTextPageData::BlockEntries(const CDorvaDoc& doc) {
    QStringList entries;
    for (const std::unique_ptr<CBlockObj>& pObj : doc.m_listObjects) {
        const CBlockObj& o = *pObj;
        if (!o.IsKindOfClass("CBlockTime") && !o.IsKindOfClass("CBlockAnalog") && !IsListedType(o.m_nType))
            continue;
        const auto it = g_mapBlockTypeNames.find(o.m_nType);
        entries << QStringLiteral("B%1%2")
                       .arg(o.m_nNumber - 9000)
                       .arg(it != g_mapBlockTypeNames.end() ? it->second : QString());
    }
    return entries;
}

QStringList CMsgTextPageData::OwnValueNames() {
    return {QStringLiteral("Current Time"), QStringLiteral("Current Date"),
            QStringLiteral("Message Enable Time"), QStringLiteral("Message Enable Date")};
}

void CMsgTextPageData::ExchangeCommon(CDataExchange& dx) {
    DDX_Check(dx, MsgTextControl::kAcknowledge, m_nAcknowledge);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    if (!dx.Failed()) {
        // The list offers only the free priorities: an entry's text is its priority.
        IDialogControls& c = dx.Controls();
        if (!dx.IsSaving()) {
            c.SetCurSel(MsgTextControl::kPriority,
                        int(c.GetEntries(MsgTextControl::kPriority).indexOf(QString::number(m_nPriority))));
        } else if (const int nSel = c.GetCurSel(MsgTextControl::kPriority); nSel >= 0) {
            m_nPriority = c.GetEntries(MsgTextControl::kPriority).value(nSel).toInt();
        }
    }
    ExchangeName(dx, m_strName);
}

void CMsgTextPageData::FillLists() {
    IDialogControls& c = *m_pControls;
    c.EnableControl(MsgTextControl::kInsertParameter, m_bInsertEnabled != 0);
    c.SetEntries(MsgTextControl::kPriority, {});
    c.SetEntries(MsgTextControl::kBlockList, {});
    const CDorvaDoc* pDoc = m_context.pDoc;
    if (!pDoc) return;
    c.SetEntries(MsgTextControl::kPriority, PriorityEntries(*pDoc, m_nBlockNumber));
    c.SetCurSel(MsgTextControl::kPriority,
                int(c.GetEntries(MsgTextControl::kPriority).indexOf(QString::number(m_nPriority))));
    BuildParameterNameTable();
    c.SetEntries(MsgTextControl::kBlockList, BlockEntries(*pDoc));
    c.SetEntries(MsgTextControl::kOwnValues, OwnValueNames());
}

void CMsgTextPageData::OnSelectBlock() {
    IDialogControls& c = *m_pControls;
    const int nEntry = c.GetCurSel(MsgTextControl::kBlockList);
    const QString strEntry = c.GetEntries(MsgTextControl::kBlockList).value(nEntry);
    if (!m_context.pDoc || nEntry < 0 || nEntry == m_nLastBlockEntry) return;
    m_bInsertEnabled = 0;
    c.EnableControl(MsgTextControl::kInsertParameter, false);
    m_nLastBlockEntry = nEntry;
    m_pChosenBlock = m_context.pDoc->FindObjectByNumber(ReferenceList::EntryBlockNumber(strEntry));
    QStringList names;
    if (m_pChosenBlock)
        for (int nIndex :
             BlockParamLayoutTable::ParameterList(m_pChosenBlock->m_nType, m_context.IsNewerSeries()))
            names << g_arrParameterNames.value(nIndex);
    c.SetEntries(MsgTextControl::kParameterList, names);
}

void CMsgTextPageData::OnSelectParameter(int nListId) {
    IDialogControls& c = *m_pControls;
    c.SetCurSel(nListId == MsgTextControl::kParameterList ? MsgTextControl::kOwnValues
                                                          : MsgTextControl::kParameterList,
                -1);
    m_bInsertEnabled = 1;
    c.EnableControl(MsgTextControl::kInsertParameter, true);
}

std::optional<CMsgTextPageData::ParameterChoice> CMsgTextPageData::ChosenParameter() const {
    const CDorvaDoc* pDoc = m_context.pDoc;
    if (!pDoc || !m_pControls) return std::nullopt;
    const IDialogControls& c = *m_pControls;
    ParameterChoice choice;
    int nPos = c.GetCurSel(MsgTextControl::kOwnValues);
    if (nPos >= 0) {
        choice.pBlock = pDoc->FindObjectByNumber(m_nBlockNumber);
    } else {
        nPos = c.GetCurSel(MsgTextControl::kParameterList);
        if (nPos < 0) return std::nullopt;
        const QString strEntry =
            c.GetEntries(MsgTextControl::kBlockList).value(c.GetCurSel(MsgTextControl::kBlockList));
        choice.pBlock = pDoc->FindObjectByNumber(ReferenceList::EntryBlockNumber(strEntry));
    }
    if (!choice.pBlock) return std::nullopt;
    const std::span<const int> params =
        BlockParamLayoutTable::ParameterList(choice.pBlock->m_nType, m_context.IsNewerSeries());
    if (nPos >= int(params.size())) return std::nullopt;
    choice.nParamIndex = params[size_t(nPos)];
    choice.nKind = nPos;
    choice.nWidth = ParamWidthTable::WidthOf(choice.nParamIndex);
    choice.strName = MsgTextFieldPlacement::ShortenedName(choice.nParamIndex,
                                                          g_arrParameterNames.value(choice.nParamIndex));
    return choice;
}

void CMsgTextPageData::SetUpGrid(int nColumns, const std::function<QString(int nRow, int nCol)>& cell,
                                 bool bMarkWide) {
    CGridCore& grid = *m_pGrid;
    grid.EnableDragAndDrop(true);
    grid.DefaultCell().SetBackColor(kGridBack);
    grid.SetEditable(true);
    grid.SetVirtual(false);
    grid.SetRows(CBlockMSGTEXT::kGridRows);
    grid.SetColumns(nColumns);
    grid.SetFixedRows(1);
    grid.SetFixedColumns(1);
    for (int row = 0; row < CBlockMSGTEXT::kGridRows; ++row)
        for (int col = 0; col < nColumns; ++col) {
            grid.SetCellText(row, col, cell(row, col));
            grid.SetCellBackColor(row, col, kCellBack);
            grid.SetCellTextColor(row, col, 0);
        }
    if (bMarkWide) MarkWideCharacters();
    grid.FitToContents();
    grid.SetTrackFocusCell(true);
    grid.SetFrameFocusCell(true);
    grid.EnableSelection(true);
    grid.SetRowDragMode(false);
    grid.SetSortCompare(&CompareCellNumbers);
    grid.MoveFocusTo(1, 1);
    grid.ResizeColumn(0, 0);
    grid.ResizeRow(0, 0);
    grid.StretchToWindow(false);
}

void CMsgTextPageData::FitGridToWindow() {
    if (!m_pGrid || m_pGrid->GetRowCount() == 0) return;
    m_pGrid->SpreadOverWindow();
    m_pGrid->FitFieldRects();
    m_pGrid->RefreshGrid();
}

void CMsgTextPageData::MarkWideCharacters() {
    CGridCore& grid = *m_pGrid;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int col = 0; col < grid.GetColumnCount(); ++col) {
            const QString strText = grid.GetCellText(row, col);
            if (strText.isEmpty() || strText[0].unicode() < 0x80 || GetCharClass(strText[0].unicode()) != 1)
                continue;
            grid.SetCellState(row, col, grid.GetCellState(row, col) | GCS_WIDE_LEFT);
            // A wide character in the last column marks no half past the grid.
            if (grid.IsCellValid(row, col + 1))
                grid.SetCellState(row, col + 1, grid.GetCellState(row, col + 1) | GCS_WIDE_RIGHT);
        }
}

void CMsgTextPageData::RefusePosition() const {
    if (m_pUi)
        m_pUi->MessageBox(MsgTextFieldPlacement::RefusalText(m_nBlockNumber), QString(), MsgIcon::exclamation,
                          MsgButtons::ok);
}

void CMsgTextPageData::CopyGroup(const FieldGroup& from, FieldGroup& to, bool bWithBlockOnly) {
    for (size_t line = 0; line < from.size(); ++line)
        for (const std::unique_ptr<CWidget>& pField : from[line]) {
            if (bWithBlockOnly && !pField->m_pBlock) continue;
            auto pCopy = std::make_unique<CWidget>();
            pField->CopyFieldsTo(pCopy.get());
            pCopy->m_bSelected = 0;
            to[line].push_back(std::move(pCopy));
        }
}

void CMsgTextPageData::FinishGridFields(const std::function<void()>& collect) {
    for (FieldGroup::value_type& list : m_pGrid->LineWidgets())
        std::erase_if(list, [this](const std::unique_ptr<CWidget>& p) {
            const bool bGone = p->m_nLine <= 0 || p->m_nColumn <= 0;
            if (bGone && m_pGrid->SelectedWidget() == p.get()) m_pGrid->SetSelectedWidget(nullptr);
            return bGone;
        });
    collect();
    for (const FieldGroup::value_type& list : m_pGrid->LineWidgets())
        for (const std::unique_ptr<CWidget>& p : list) p->m_bSelected = 0;
}
