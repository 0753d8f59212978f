#include "messagetext/msgtxtdisplay.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "blocks/msgtextblock.h"
#include "grid/gridctrl.h"
#include "messagetext/parameditpopup.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/paramtables.h"
#include "model/widget.h"
#include "platform/commandids.h"

bool g_bShowFieldDetails = true;

namespace {

constexpr int kGridId = 1123;
constexpr uint32_t kDefaultBack = WidgetColorRef(255, 255, 224);
constexpr uint32_t kCellBack = WidgetColorRef(85, 157, 85);
constexpr uint32_t kCellText = WidgetColorRef(255, 0, 0);
constexpr int kMargin = 7;
constexpr QSize kTemplateSize(420, 200);
constexpr QSize kButtonSize(75, 23);

}  // namespace

CMsgTxtDisplay::CMsgTxtDisplay(const MsgTxtDisplayContext& context, QWidget* pParent)
    : QWidget(pParent),
      m_context(context),
      m_pGrid(new CGridCtrl(this)),
      m_pDetails(new QPushButton(QStringLiteral("Details"), this)) {
    m_pGrid->setObjectName(QString::number(kGridId));
    m_pGrid->SetHost(this);
    m_pDetails->setObjectName(QString::number(kDetailsId));
    m_pDetails->setAutoDefault(false);
    resize(kTemplateSize);
    m_pGrid->setGeometry(kMargin, kMargin, kTemplateSize.width() - 2 * kMargin,
                         kTemplateSize.height() - 3 * kMargin - kButtonSize.height());
    m_pDetails->setGeometry(kTemplateSize.width() - kMargin - kButtonSize.width(),
                            kTemplateSize.height() - kMargin - kButtonSize.height(), kButtonSize.width(),
                            kButtonSize.height());
    m_lastSize = kTemplateSize;
    connect(m_pDetails, &QPushButton::clicked, this, &CMsgTxtDisplay::OnDetails);
    connect(&m_timer, &QTimer::timeout, this, &CMsgTxtDisplay::OnTimer);
    // Enter moves on as Tab does, on the page's own controls.
    m_pGrid->installEventFilter(this);
    m_pGrid->viewport()->installEventFilter(this);
    m_pDetails->installEventFilter(this);
}

QSize CMsgTxtDisplay::TemplateSize() { return kTemplateSize; }

QSize CMsgTxtDisplay::sizeHint() const { return kTemplateSize; }

void CMsgTxtDisplay::OnGridSized() {
    // The four lines of twelve characters keep filling the grid window, the fields over their cells.
    if (!m_bInitialised) return;
    m_pGrid->SpreadOverWindow();
    FitFieldsToGrid();
}

void CMsgTxtDisplay::FitFieldsToGrid() {
    // The rectangles the fields came with fit the cells of the editor that
    // placed them (24 narrower columns on the newer series); this grid lays
    // them over its own cells, and an open popup goes with its field.
    m_pGrid->FitFieldRects(CBlockMSGTEXT::kGridColumns);
    FollowPopup();
}

CMsgTxtDisplay::~CMsgTxtDisplay() {
    m_timer.stop();
    m_pGrid->CloseParamEditor(false);
}

void CMsgTxtDisplay::OnInitDialog() {
    if (m_bInitialised) return;
    m_bInitialised = true;
    m_pGrid->DefaultCell().SetBackColor(kDefaultBack);
    SetupGrid();
    m_pGrid->SetTrackFocusCell(true);
    m_pGrid->SetFrameFocusCell(true);
    m_pGrid->EnableSelection(true);
    m_pGrid->SetCallbackFunc(nullptr, 0);
    m_pGrid->SetSortCompare(CompareCellNumbers);
    m_pGrid->MoveFocusTo(1, 1);
    m_pGrid->SelectRange(1, 1, 1, 1);
    // The header row and column disappear: 4 lines of 12 characters fill the window.
    m_pGrid->ResizeColumn(0, 0);
    m_pGrid->ResizeRow(0, 0);
    m_pGrid->StretchToWindow();
    CopyFieldsToGrid();
    FitFieldsToGrid();
    m_pGrid->SetMonitorMode(true);
}

void CMsgTxtDisplay::SetupGrid() {
    CGridCtrl& grid = *m_pGrid;
    grid.SetVirtual(false);
    grid.SetEditable(false);
    grid.SetAutoSizeStyle(3);
    if (!grid.SetRows(kRows) || !grid.SetColumns(kColumns) || !grid.SetFixedRows(1) ||
        !grid.SetFixedColumns(1))
        return;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            grid.SetCellText(r, c, m_strCells[size_t(r * kColumns + c)]);
            grid.SetCellBackColor(r, c, kCellBack);
            grid.SetCellTextColor(r, c, kCellText);
        }
    grid.FitToContents(0);
}

void CMsgTxtDisplay::CopyFieldsToGrid() {
    if (!m_context.pfnViewContext || !m_context.pDoc) return;
    m_view = m_context.pfnViewContext();
    m_bHasView = true;
    BuildParameterNameTable();
    auto* pText = dynamic_cast<CBlockMSGTEXT*>(m_context.pDoc->FindObjectByNumber(m_nBlockNumber));
    if (!pText) return;
    // Two copies: the first set as loaded and the fields the grid shows. The
    // grid holds only real fields; empty entries of a damaged project are
    // remembered by index so that the page apply leaves them empty.
    for (int nLine = 0; nLine < CBlockMSGTEXT::kLines; ++nLine) {
        const size_t nCount = pText->FieldArray(nLine).size();
        FieldSlots& lineSlots = m_fieldSlots[size_t(nLine)];
        lineSlots = {nCount, {}};
        for (CGridCore::FieldGroup* pGroup : {&m_pGrid->SetOneWidgets(), &m_pGrid->LineWidgets()})
            (*pGroup)[size_t(nLine)].clear();
        for (size_t i = 0; i < nCount; ++i) {
            const CWidget* pField = pText->FieldAt(nLine, i);
            if (!pField) continue;
            lineSlots.origins.push_back({i, pField->m_rect});
            for (CGridCore::FieldGroup* pGroup : {&m_pGrid->SetOneWidgets(), &m_pGrid->LineWidgets()}) {
                auto pCopy = std::make_unique<CWidget>();
                pField->CopyFieldsTo(pCopy.get());
                pCopy->m_bSelected = 0;
                (*pGroup)[size_t(nLine)].push_back(std::move(pCopy));
            }
        }
    }
    m_timer.start(kRepaintMs);
}

void CMsgTxtDisplay::OnTimer() {
    // The fields read the running blocks as they are drawn.
    if (m_context.pfnViewContext) m_view = m_context.pfnViewContext();
    update();
    m_pGrid->viewport()->update();
}

void CMsgTxtDisplay::OnDetails() {
    if (m_pGrid->IsParamEditorOpen())
        m_pGrid->CloseParamEditor(false);
    else
        g_bShowFieldDetails = !g_bShowFieldDetails;
    m_pGrid->viewport()->update();
}

void CMsgTxtDisplay::OnOK() {
    CGridCtrl& grid = *m_pGrid;
    for (int r = 0; r < std::min(kRows, grid.GetRowCount()); ++r)
        for (int c = 0; c < std::min(kColumns, grid.GetColumnCount()); ++c)
            m_strCells[size_t(r * kColumns + c)] = grid.GetCellText(r, c);
    if (!m_context.pDoc) return;
    auto* pText = dynamic_cast<CBlockMSGTEXT*>(m_context.pDoc->FindObjectByNumber(m_nBlockNumber));
    if (!pText) return;
    for (int nLine = 0; nLine < CBlockMSGTEXT::kLines; ++nLine) {
        auto& target = pText->FieldArray(nLine);
        target.clear();
        // Every field goes back, graphs and fields without a block as well,
        // as the editor's Apply keeps them; empty entries stay empty. The
        // rectangles are the editor's: each field keeps the one it came with.
        const CGridCore::FieldList& shown = grid.LineWidgets()[size_t(nLine)];
        const FieldSlots& lineSlots = m_fieldSlots[size_t(nLine)];
        const bool bSameFields = lineSlots.origins.size() == shown.size();
        target.resize(bSameFields ? lineSlots.nCount : shown.size());
        for (size_t k = 0; k < shown.size(); ++k) {
            auto pCopy = std::make_unique<CWidget>();
            shown[k]->CopyFieldsTo(pCopy.get());
            shown[k]->m_bSelected = 0;
            const FieldOrigin* pOrigin = bSameFields ? &lineSlots.origins[k] : nullptr;
            if (pOrigin) pCopy->m_rect = pOrigin->rect;
            target[pOrigin ? pOrigin->index : k] = std::move(pCopy);
        }
    }
}

bool CMsgTxtDisplay::OnCommand(int nId) {
    switch (nId) {
        case cmd::EditCopy:
            m_pGrid->EditCopy();
            return true;
        case cmd::EditCut:
            m_pGrid->EditCut();
            return true;
        case cmd::EditPaste:
            m_pGrid->EditPaste();
            return true;
        default:
            return false;
    }
}

bool CMsgTxtDisplay::IsCommandEnabled(int nId) const {
    switch (nId) {
        case cmd::EditCopy:
        case cmd::EditCut:
            return !m_pGrid->SelectedCellMap().empty();
        case cmd::EditPaste:
            return m_pGrid->UpdateEditPaste();
        default:
            return false;
    }
}

std::unique_ptr<IGridParamEditor> CMsgTxtDisplay::OpenParamEditor(CGridCore& grid) {
    const CWidget* pField = grid.SelectedWidget();
    // Fields of damaged projects: no block, or a parameter outside the tables.
    if (!pField || !pField->m_pBlock || !ParamWidthTable::IsValidIndex(pField->m_nParamIndex)) return nullptr;
    auto* pPopup = new CParamEditPopup(grid, m_pGrid->viewport(), m_context);
    pPopup->OnInitDialog();
    m_pPopup = pPopup;
    return std::make_unique<CParamEditorHandle>(pPopup);
}

void CMsgTxtDisplay::FollowPopup() {
    if (m_pPopup && m_pGrid->IsParamEditorOpen() && m_pGrid->SelectedWidget()) m_pPopup->FollowField();
}

bool CMsgTxtDisplay::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::KeyPress) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

void CMsgTxtDisplay::showEvent(QShowEvent* pEvent) {
    QWidget::showEvent(pEvent);
    OnInitDialog();
}

void CMsgTxtDisplay::resizeEvent(QResizeEvent* pEvent) {
    QWidget::resizeEvent(pEvent);
    const QSize now = pEvent->size();
    if (now.width() < 2 || now.height() < 2) return;
    // The grid grows with the page, the button keeps its place at the bottom right.
    const QSize delta = now - m_lastSize;
    m_pGrid->resize(m_pGrid->size() + delta);
    m_pDetails->move(m_pDetails->pos() + QPoint(delta.width(), delta.height()));
    m_lastSize = now;
}
