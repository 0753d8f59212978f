#include "pages/messagetextsnewdata.h"

#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/paramtables.h"
#include "model/widget.h"
#include "pages/msgtextfieldplacement.h"
#include "pages/msgtextinsertdialogs.h"
#include "platform/uiservices.h"

namespace {

using namespace MsgTextControl;
namespace Placement = MsgTextFieldPlacement;

constexpr int kLineChecks[4] = {kLine1, kLine2, kLine3, kLine4};
constexpr int kSetRadios[2] = {kSet1, kSet2};
constexpr int kEnableChecks[2] = {kEnable1, kEnable2};

constexpr uint32_t kGrey = WidgetColorRef(128, 128, 128);
constexpr uint32_t kLightGrey = WidgetColorRef(192, 192, 192);
constexpr uint32_t kBlue = WidgetColorRef(128, 128, 255);
constexpr uint32_t kTeal = WidgetColorRef(128, 192, 192);

constexpr int kAnalogIn = 608;
constexpr int kAnalogFlag = 610;

// The parameter index a field of the type starts with: the first of its row's list.
int FirstParameterOf(int nType) {
    const BlockParamLayoutRow* pRow = BlockParamLayoutTable::FindRow(nType);
    return pRow ? pRow->nCells[3] : -1;
}

}  // namespace

CMessageTextsNewData::CMessageTextsNewData() : CMsgTextPageData(kDialogId) {}

void CMessageTextsNewData::DoDataExchange(CDataExchange& dx) {
    ExchangeCommon(dx);
    DDX_Radio(dx, {kSet1, kSet2}, m_nSettings[kShownSet]);
    DDX_Check(dx, kEnable1, m_nSettings[kSet1Enabled]);
    DDX_Check(dx, kEnable2, m_nSettings[kSet2Enabled]);
    const int s = ShownSet();
    DDX_Radio(dx, {kCharByChar, kLineByLine}, m_nSettings[size_t(kTicker1 + s)]);
    for (int line = 0; line < 4; ++line)
        DDX_Check(dx, kLineChecks[line], m_nSettings[size_t(kLineTicker + 2 * line + s)]);
    DDX_Check(dx, MsgTextControl::kDetails, m_nSettings[kDetails]);
}

CGridCore::FieldGroup& CMessageTextsNewData::StoredGroup(int nSet) const {
    return nSet == 1 ? m_pGrid->SetTwoWidgets() : m_pGrid->SetOneWidgets();
}

void CMessageTextsNewData::OnInitDialog() {
    const Cells& shown = CellsOf(ShownSet());
    SetUpGrid(
        CBlockMSGTEXT::kGridColumns,
        [&shown](int row, int col) { return shown[size_t(CBlockMSGTEXT::CellIndex(row, col))]; }, true);
    FillLists();
    // The fields of both sets, fitted to this grid, into the stored groups; the shown set's on display.
    for (int nSet = 0; nSet < 2; ++nSet) {
        FieldGroup& stored = StoredGroup(nSet);
        for (FieldGroup::value_type& list : stored) list.clear();
        for (const auto& list : FieldsOf(nSet))
            for (const std::unique_ptr<CWidget>& pField : list) m_pGrid->FitFieldRect(*pField);
        CopyGroup(FieldsOf(nSet), stored);
    }
    for (FieldGroup::value_type& list : m_pGrid->LineWidgets()) list.clear();
    CopyGroup(FieldsOf(ShownSet()), m_pGrid->LineWidgets());
    m_pGrid->RefreshGrid();

    IDialogControls& c = *m_pControls;
    if (m_nSettings[kSet1Enabled] == 0)
        c.EnableControl(kSet1, false);
    else if (m_nSettings[kSet2Enabled] == 0)
        c.EnableControl(kSet2, false);
    const auto language = [](int n) {
        if (n == 0) return QStringLiteral("Simplfied Chinese");
        if (n == 1) return QStringLiteral("Traditional Chinese");
        return QStringLiteral("English,Spanish,...");
    };
    if (const CDorvaDoc* pDoc = m_context.pDoc) {
        c.SetText(kSet1, QStringLiteral("Character set1:") + language(pDoc->m_nCharSet1));
        c.SetText(kSet2, QStringLiteral("Character set2:") + language(pDoc->m_nCharSet2));
    }
    c.SetText(kSpecialChars, QString(QChar(0x2103)));
    c.SetText(kBarGraph, QString(QChar(0x2584)));
    m_pGrid->SetMonitorMode(false);
}

void CMessageTextsNewData::CollectFromGrid() {
    if (!m_pGrid) return;
    Cells& shown = CellsOf(ShownSet());
    for (int row = m_edited.nFirstRow; row < m_edited.nEndRow; ++row)
        for (int col = m_edited.nFirstColumn; col < m_edited.nEndColumn; ++col)
            shown[size_t(CBlockMSGTEXT::CellIndex(row, col))] = m_pGrid->GetCellText(row, col);
    for (int nSet = 0; nSet < 2; ++nSet) {
        FieldGroup& fields = FieldsOf(nSet);
        for (FieldGroup::value_type& list : fields) list.clear();
        CopyGroup(nSet == ShownSet() ? m_pGrid->LineWidgets() : StoredGroup(nSet), fields);
    }
}

void CMessageTextsNewData::OnOK() {
    if (!m_pGrid) return;
    FinishGridFields([this] { CollectFromGrid(); });
    if (m_pControls) SaveTickerControls(ShownSet());
}

void CMessageTextsNewData::SaveTickerControls(int nSet) {
    IDialogControls& c = *m_pControls;
    m_nSettings[size_t(kTicker1 + nSet)] = c.GetCheck(kCharByChar) ? 0 : 1;
    for (int line = 0; line < 4; ++line)
        m_nSettings[size_t(kLineTicker + 2 * line + nSet)] = c.GetCheck(kLineChecks[line]);
}

void CMessageTextsNewData::ShowTickerControls(int nSet) {
    IDialogControls& c = *m_pControls;
    const int nMode = m_nSettings[size_t(kTicker1 + nSet)];
    c.SetCheck(kCharByChar, nMode == 0 ? 1 : 0);
    c.SetCheck(kLineByLine, nMode == 0 ? 0 : 1);
    for (int line = 0; line < 4; ++line)
        c.SetCheck(kLineChecks[line], m_nSettings[size_t(kLineTicker + 2 * line + nSet)]);
}

void CMessageTextsNewData::LoadCells(const Cells& cells) {
    CGridCore& grid = *m_pGrid;
    for (int row = 0; row < grid.GetRowCount(); ++row)
        for (int col = 0; col < grid.GetColumnCount(); ++col) {
            grid.SetCellText(row, col, cells[size_t(CBlockMSGTEXT::CellIndex(row, col))]);
            grid.SetCellState(row, col, 0);
        }
    MarkWideCharacters();
}

void CMessageTextsNewData::SwitchCharacterSet(int nFrom, bool bClear) {
    CGridCore& grid = *m_pGrid;
    const int nTo = 1 - nFrom;
    Cells& left = CellsOf(nFrom);
    if (bClear) {
        left.fill(QString());
        m_nSettings[size_t(kTicker1 + nFrom)] = 0;
        for (int line = 0; line < 4; ++line) m_nSettings[size_t(kLineTicker + 2 * line + nFrom)] = 0;
        for (FieldGroup::value_type& list : StoredGroup(nFrom)) list.clear();
    } else {
        for (int row = 0; row < grid.GetRowCount(); ++row)
            for (int col = 0; col < grid.GetColumnCount(); ++col)
                left[size_t(CBlockMSGTEXT::CellIndex(row, col))] = grid.GetCellText(row, col);
        SaveTickerControls(nFrom);
        for (FieldGroup::value_type& list : StoredGroup(nFrom)) list.clear();
        CopyGroup(grid.LineWidgets(), StoredGroup(nFrom));
    }
    grid.SetSelectedWidget(nullptr);
    for (FieldGroup::value_type& list : grid.LineWidgets()) list.clear();
    LoadCells(CellsOf(nTo));
    // The first cell takes the focus and the selection, then shows itself unselected.
    grid.MoveFocusTo(1, 1);
    grid.SelectRange(1, 1, 1, 1);
    grid.SetCellState(1, 1, grid.GetCellState(1, 1) & ~uint32_t(GCS_SELECTED));
    ShowTickerControls(nTo);
    CopyGroup(StoredGroup(nTo), grid.LineWidgets());
    grid.RefreshGrid();
}

void CMessageTextsNewData::OnSelectCharacterSet(int nSet) {
    if (nSet == ShownSet()) return;
    SwitchCharacterSet(ShownSet(), false);
    m_nSettings[kShownSet] = nSet;
    SetModified();
}

void CMessageTextsNewData::OnEnableCharacterSet(int nSet) {
    IDialogControls& c = *m_pControls;
    const int nOther = 1 - nSet;
    // One set always stays enabled.
    if (!c.GetCheck(kEnableChecks[nOther])) {
        c.SetCheck(kEnableChecks[nSet], 1);
        return;
    }
    if (c.GetCheck(kEnableChecks[nSet])) {
        c.EnableControl(kSetRadios[nSet], true);
    } else {
        if (!m_pUi ||
            m_pUi->MessageBox(QStringLiteral("The contents for this character set will be deleted.\n"
                                             "Are you sure?"),
                              QString(), MsgIcon::none, MsgButtons::yesNo) != MsgAnswer::yes) {
            c.SetCheck(kEnableChecks[nSet], 1);
            return;
        }
        if (ShownSet() == nSet) {
            c.SetCheck(kSetRadios[nSet], 0);
            c.SetCheck(kSetRadios[nOther], 1);
            m_nSettings[kShownSet] = nOther;
            SwitchCharacterSet(nSet, true);
        } else {
            // The shown set keeps its unsaved edits.
            CellsOf(nSet).fill(QString());
            m_nSettings[size_t(kTicker1 + nSet)] = 0;
            for (int line = 0; line < 4; ++line) m_nSettings[size_t(kLineTicker + 2 * line + nSet)] = 0;
            for (FieldGroup::value_type& list : StoredGroup(nSet)) list.clear();
        }
        c.EnableControl(kSetRadios[nSet], false);
    }
    SetModified();
}

bool CMessageTextsNewData::InsertSpecialCharacter(const QString& strSymbol) {
    int r = 0, col = 0;
    Placement::TargetCell(*m_pGrid, r, col);
    if (r < 1 || r > CGridCore::kLines || col < 1 || !m_pGrid->IsCellValid(r, col)) return false;
    for (const std::unique_ptr<CWidget>& p : m_pGrid->LineWidgets()[size_t(r - 1)])
        if (p->m_nColumn <= col && col < p->m_nColumn + p->m_nWidth) return false;
    if (m_pGrid->GetCellState(r, col) & (GCS_WIDE_LEFT | GCS_WIDE_RIGHT)) return false;
    m_pGrid->SetCellText(r, col, strSymbol);
    m_pGrid->RepaintCell(r, col);
    return true;
}

CWidget* CMessageTextsNewData::PlaceField(const NewField& f) {
    CGridCore& grid = *m_pGrid;
    int r = 0, c = 0;
    Placement::TargetCell(grid, r, c);
    const int h = WidgetLines(f.nKind);
    const bool bOnLine = r >= 1 && r <= CGridCore::kLines && c >= 1 && f.nWidth >= 1;
    if (!bOnLine || !Placement::Fits(Placement::QueryOf(grid, r, c, h, f.nWidth, f.nKind))) {
        RefusePosition();
        return nullptr;
    }
    const DiagramRect rc = Placement::RangeRect(grid, r, c, h, f.nWidth);
    auto pField =
        std::make_unique<CWidget>(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, f.crFill);
    pField->m_rect = rc;
    pField->m_nLine = r;
    pField->m_nColumn = c;
    pField->m_nWidth = f.nWidth;
    pField->m_nKind = f.nKind;
    pField->m_pBlock = f.pBlock;
    pField->m_nNumber = f.nNumber;
    pField->m_nParamIndex = f.nParamIndex;
    pField->m_strName = f.strName;
    pField->m_bSelected = 1;
    CWidget* pPlaced = pField.get();
    grid.LineWidgets()[size_t(r - 1)].push_back(std::move(pField));
    grid.SetSelectedWidget(pPlaced);
    Placement::ClearCoveredCells(grid, r, c, f.nWidth);
    grid.RefreshGrid();
    return pPlaced;
}

int CMessageTextsNewData::CountShownFields(int nKind) const {
    int n = 0;
    for (const FieldGroup::value_type& list : m_pGrid->LineWidgets())
        for (const std::unique_ptr<CWidget>& p : list) n += p->m_nKind == nKind ? 1 : 0;
    return n;
}

bool CMessageTextsNewData::HasActualValueBlock() const {
    const CDorvaDoc* pDoc = m_context.pDoc;
    if (pDoc)
        for (const std::unique_ptr<CBlockObj>& p : pDoc->m_listObjects)
            if (p->m_byCapability & CapabilityMask::kActualValue) return true;
    return false;
}

bool CMessageTextsNewData::OnInsertParameter() {
    const std::optional<ParameterChoice> choice = ChosenParameter();
    if (!choice) return false;
    m_pChosenBlock = choice->pBlock;
    return PlaceField({choice->nKind, choice->nWidth, kGrey, choice->pBlock, choice->pBlock->m_nNumber,
                       choice->nParamIndex, choice->strName}) != nullptr;
}

void CMessageTextsNewData::OnInsertOperand(bool bAnalogFlag) {
    const CDorvaDoc* pDoc = m_context.pDoc;
    if (!pDoc) return;
    const int nFirst = bAnalogFlag ? 4288 : 4000;
    const int nLast = bAnalogFlag ? 4799 : 4127;
    const char* pszClass = bAnalogFlag ? "CBlockAnalogFlag" : "CBlockAnalogIn";
    const bool bHas = std::any_of(pDoc->m_listObjects.begin(), pDoc->m_listObjects.end(), [&](const auto& p) {
        return p->IsKindOfClass(pszClass) || (p->m_nOperand >= nFirst && p->m_nOperand <= nLast);
    });
    if (!bHas) {
        if (m_pUi)
            m_pUi->Stop(bAnalogFlag ? QStringLiteral("No AM in the circuit program")
                                    : QStringLiteral("No AI in the circuit program"));
        return;
    }
    if (!m_pDialogs) return;
    if (const std::optional<int> nOperand = m_pDialogs->ChooseOperand(bAnalogFlag))
        InsertOperandField(*nOperand);
}

bool CMessageTextsNewData::InsertOperandField(int nOperand) {
    const CDorvaDoc* pDoc = m_context.pDoc;
    m_pChosenBlock = pDoc ? pDoc->FindObjectByNumber(nOperand) : nullptr;
    int nType = 0;
    if (m_pChosenBlock)
        nType = m_pChosenBlock->m_nType;
    else if (nOperand >= 4288)
        nType = kAnalogFlag;
    else if (nOperand >= 4000)
        nType = kAnalogIn;
    const int nIndex = FirstParameterOf(nType);
    return PlaceField({0, ParamWidthTable::WidthOf(nIndex), kGrey, m_pChosenBlock,
                       m_pChosenBlock ? m_pChosenBlock->m_nNumber : nOperand, nIndex,
                       g_arrParameterNames.value(nIndex)}) != nullptr;
}

void CMessageTextsNewData::OnInsertIoStatusName() {
    if (!m_pDialogs) return;
    std::array<QString, CWidget::kTextCells> names;
    for (int r = 0; r < CWidget::kTextRows; ++r)
        for (int c = 0; c < CWidget::kTextColumns; ++c)
            names[size_t(r * CWidget::kTextColumns + c)] =
                (r == 0 || c == 0) ? QStringLiteral("W") : QStringLiteral(" ");
    const auto put = [&names](int r, int c, const char* psz) {
        names[size_t(r * CWidget::kTextColumns + c)] = QString::fromLatin1(psz);
    };
    put(1, 1, "O");
    put(1, 2, "F");
    put(1, 3, "F");
    put(2, 1, "O");
    put(2, 2, "N");
    if (const std::optional<int> nOperand = m_pDialogs->ChooseIoStatusName(ShownSet(), names))
        InsertIoStatusNameField(*nOperand, &names);
}

bool CMessageTextsNewData::InsertIoStatusNameField(int nOperand,
                                                   const std::array<QString, CWidget::kTextCells>* pNames) {
    const CDorvaDoc* pDoc = m_context.pDoc;
    m_pChosenBlock = pDoc ? pDoc->FindObjectByNumber(nOperand) : nullptr;
    int nWidth = 8;
    int nIndex = 0;
    QString strName;
    if (m_pChosenBlock) {
        const int nType = m_pChosenBlock->m_nType;
        if (const int nFirst = FirstParameterOf(nType); nFirst >= 0) {
            nIndex = nFirst;
            if (CDorvaDoc::ClassifyTypeCode(nType) != 2) nWidth = ParamWidthTable::WidthOf(nFirst);
        }
        const auto it = g_mapTypeDisplayNames.find(nType);
        if (it != g_mapTypeDisplayNames.end()) strName = it->second;
    }
    CWidget* pField = PlaceField({WIDGET_IO_STATUS_NAME, nWidth, kLightGrey, m_pChosenBlock,
                                  m_pChosenBlock ? m_pChosenBlock->m_nNumber : nOperand, nIndex, strName});
    if (!pField) return false;
    pField->ResetTextCells();
    if (pNames)
        for (int r = 1; r <= 2; ++r)
            for (int c = 1; c <= 8; ++c)
                pField->TextCell(r, c) = (*pNames)[size_t(r * CWidget::kTextColumns + c)];
    return true;
}

void CMessageTextsNewData::OnInsertGraphic(int nKind) {
    if (!HasActualValueBlock()) {
        if (m_pUi) m_pUi->Stop(QStringLiteral("No block contains actual value in the circuit program"));
        return;
    }
    const bool bBar = nKind == WIDGET_BAR_GRAPH;
    const int nLimit = bBar ? 8 : 2;
    if (CountShownFields(nKind) >= nLimit) {
        const QString strWhat = bBar                    ? QStringLiteral("bar graphs")
                                : nKind == WIDGET_SCOPE ? QStringLiteral("scopes")
                                                        : QStringLiteral("pointers");
        if (m_pUi)
            m_pUi->Inform(
                QStringLiteral("Maximun %1 %2 can be used in one message text.").arg(nLimit).arg(strWhat));
        return;
    }
    if (!m_pDialogs) return;
    const std::optional<IMsgTextInsertDialogs::Graphic> g = m_pDialogs->ChooseGraphic(nKind);
    if (!g || !InsertGraphicField(g->nBlockNumber, g->nValuePos, g->nWidthOrTime, nKind)) return;
    CWidget* pField = m_pGrid->SelectedWidget();
    pField->m_nValueSelector = g->nValuePos;
    pField->m_nMinimum = g->nMinimum;
    pField->m_nMaximum = g->nMaximum;
}

bool CMessageTextsNewData::InsertGraphicField(int nBlockNumber, int nValuePos, int nValue, int nKind) {
    const CDorvaDoc* pDoc = m_context.pDoc;
    m_pChosenBlock = pDoc ? pDoc->FindObjectByNumber(nBlockNumber) : nullptr;
    int nIndex = -1;
    if (m_pChosenBlock) {
        const std::span<const int> values = BlockParamLayoutTable::ActualValues(m_pChosenBlock->m_nType);
        if (nValuePos >= 0 && nValuePos < int(values.size())) nIndex = values[size_t(nValuePos)];
    }
    const int nWidth = nKind == WIDGET_BAR_GRAPH ? nValue : 12;
    CWidget* pField = PlaceField(
        {nKind, nWidth, kBlue, m_pChosenBlock, nBlockNumber, nIndex, g_arrParameterNames.value(nIndex)});
    if (!pField) return false;
    pField->m_nOption = nValue;
    return true;
}

void CMessageTextsNewData::OnInsertScaleTime() {
    if (!HasActualValueBlock()) {
        if (m_pUi) m_pUi->Stop(QStringLiteral("No block contains actual value in the circuit program"));
        return;
    }
    if (CountShownFields(WIDGET_SCALE_TIME) >= 8) {
        if (m_pUi) m_pUi->Inform(QStringLiteral("Maximun 8 scale times can be used in one message text."));
        return;
    }
    if (!m_pDialogs) return;
    const std::optional<IMsgTextInsertDialogs::ScaleTime> s = m_pDialogs->ChooseScaleTime();
    if (!s || !InsertScaleTimeField(s->nBlockNumber, s->nValuePos)) return;
    CWidget* pField = m_pGrid->SelectedWidget();
    pField->m_nOption = s->nTimeBase;
    pField->m_nValueSelector = s->nValuePos;
}

bool CMessageTextsNewData::InsertScaleTimeField(int nBlockNumber, int nValuePos) {
    const CDorvaDoc* pDoc = m_context.pDoc;
    m_pChosenBlock = pDoc ? pDoc->FindObjectByNumber(nBlockNumber) : nullptr;
    int nIndex = -1;
    if (m_pChosenBlock) {
        const std::span<const int> values = BlockParamLayoutTable::ActualValues(m_pChosenBlock->m_nType);
        if (nValuePos >= 0 && nValuePos < int(values.size())) nIndex = values[size_t(nValuePos)];
    }
    return PlaceField({WIDGET_SCALE_TIME, 11, kTeal, m_pChosenBlock, nBlockNumber, nIndex,
                       g_arrParameterNames.value(nIndex)}) != nullptr;
}

void CMessageTextsNewData::OnInsertGraph() {
    if (CountShownFields(WIDGET_GRAPH) >= 2) {
        if (m_pUi) m_pUi->Inform(QStringLiteral("Maximun %1 graphs can be used in one message text.").arg(2));
        return;
    }
    if (!m_pDialogs) return;
    if (const std::optional<int> nPicture = m_pDialogs->ChooseGraph()) InsertGraphField(*nPicture);
}

bool CMessageTextsNewData::InsertGraphField(int nPicture) {
    m_pChosenBlock = nullptr;
    CWidget* pField = PlaceField({WIDGET_GRAPH, 12, kBlue, nullptr, -1, -1, QString()});
    if (!pField) return false;
    pField->m_nOption = nPicture;
    return true;
}
