// The view commands of the Edit and Options menus: undo and redo, select all,
// alignment, going to a block, page layout, the colours, and the choice of
// the context menu's popup.
#include <cmath>

#include "autolayout/pairresolution.h"
#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "view/moveroom.h"
#include "view/pagelayoutdata.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

bool IsConnector(const CBlockObj* pBlock) { return pBlock && IsConnectorBlock(*pBlock); }

}  // namespace

bool CViewEditOps::OnViewCommand(int nId) {
    bool bEnabled = false;
    bool bChecked = false;
    if (!OnUpdateViewCommand(nId, bEnabled, bChecked)) return false;
    // A command reached while its rule disables it (a queued key) does nothing.
    if (!bEnabled) return true;
    switch (nId) {
        case cmd::EditUndo:
            OnEditUndo();
            break;
        case cmd::EditRedo:
            OnEditRedo();
            break;
        case cmd::EditSelectAll:
            OnEditSelectAll();
            break;
        case cmd::AlignVertically:
            AlignSelection(0);
            break;
        case cmd::AlignHorizontally:
            AlignSelection(1);
            break;
        case cmd::GoToBlock:
            if (const int nNumber = m_pfnRunSelectBlock(); nNumber >= 0) CenterOnBlock(nNumber);
            break;
        case cmd::PageLayout:
            OnPageLayout();
            break;
        case cmd::WireColor:
            OnWireColor();
            break;
        case cmd::ViewBgColor:
            OnBackgroundColor();
            break;
        default:
            // The context menu's connector commands have their handlers elsewhere.
            return false;
    }
    return true;
}

bool CViewEditOps::OnUpdateViewCommand(int nId, bool& bEnabled, bool& bChecked) {
    const CDorvaDoc& doc = Doc();
    const bool bEditing = !doc.m_bSimulating;
    bChecked = false;
    switch (nId) {
        case cmd::EditUndo:
            bEnabled = bEditing && doc.m_pUndo && doc.m_pUndo->CanUndo();
            return true;
        case cmd::EditRedo:
            bEnabled = bEditing && doc.m_pUndo && doc.m_pUndo->CanRedo();
            return true;
        case cmd::EditSelectAll:
            bEnabled = bEditing && (doc.CountNonConnectorObjects() > 0 || !doc.m_listComments.empty());
            return true;
        case cmd::AlignVertically:
        case cmd::AlignHorizontally:
            bEnabled = bEditing && m_editor.SelectedBlocks().size() >= 2;
            return true;
        case cmd::GoToBlock:
            bEnabled = static_cast<bool>(m_pfnRunSelectBlock);
            return true;
        case cmd::PageLayout:
        case cmd::WireColor:
        case cmd::ViewBgColor:
        // Commands of the context menu without a rule of their own are always offered.
        case cmd::Separate:
        case cmd::Join:
        case cmd::GoToPartner:
            bEnabled = true;
            return true;
        default:
            return false;
    }
}

// ---- Undo and redo

void CViewEditOps::OnEditUndo() { UndoRedo(false); }

void CViewEditOps::OnEditRedo() { UndoRedo(true); }

void CViewEditOps::UndoRedo(bool bRedo) {
    CDorvaDoc& doc = Doc();
    m_editor.DeselectAll();
    m_editor.ForgetDocumentObjects();
    RenumberBlocks();
    CUndoStore& store = doc.UndoStore();
    if (bRedo)
        store.Redo(this);
    else
        store.Undo(this);
    m_host.InvalidateView();
    if (IShellServices* pShell = doc.Shell()) {
        QString strSeries;
        int nVersion = 0;
        pShell->GetSeriesInfo(doc.HardwareType(), strSeries, nVersion);
        pShell->SetSeriesPaneText(strSeries);
    }
}

void CViewEditOps::SetDiagramSize(int, int) { m_host.UpdateScrollSizes(); }

void CViewEditOps::SetMessagePriorities(const std::array<int, kMessagePriorities>& arrInUse) {
    MsgPriorityTable& table = m_editor.MsgPriorities();
    table.Clear();
    for (int k = 0; k < kMessagePriorities; ++k)
        if (arrInUse[size_t(k)]) table.Mark(k);
}

// ---- Selection commands

void CViewEditOps::OnEditSelectAll() {
    CDorvaDoc& doc = Doc();
    m_editor.m_pCurBlock = nullptr;
    m_editor.m_pCurLine = nullptr;
    m_editor.m_pCurComment = nullptr;
    m_editor.DeselectAll();
    for (const auto& p : doc.m_listObjects) m_editor.SelectBlock(*p);
    for (const auto& p : doc.m_listLines) m_editor.SelectLine(*p);
    for (const auto& p : doc.m_listComments) m_editor.SelectComment(*p);
    m_host.InvalidateView();
}

void CViewEditOps::AlignSelection(int nHow) {
    CViewEditor& editor = m_editor;
    if (editor.SelectedBlocks().empty()) return;
    const std::vector<CBlockObj*> blocks = editor.SelectedBlocks();
    const std::vector<CConnectLineObj*> lines = editor.SelectedLines();
    const std::vector<CBlockComment*> comments = editor.SelectedComments();
    const auto coordinate = [nHow](QPoint pt) { return nHow == 0 ? pt.x() : pt.y(); };
    const int nReference = coordinate(blocks.front()->m_ptPos);

    // An object that the reference would take past the area's edge stops at
    // the last place the move rule lets it lie.
    const QSize area = Doc().m_rcExtent.Size();
    const auto deltaInside = [&](QPoint pos, const MoveRoom& room) {
        const QPoint target =
            room.Nearest(nHow == 0 ? QPoint(nReference, pos.y()) : QPoint(pos.x(), nReference));
        return coordinate(target) - coordinate(pos);
    };

    // Each block and comment moves alone, so that only its own lines follow it.
    editor.DeselectAll();
    bool bMoved = false;
    const auto moveBy = [&](int nDelta) {
        editor.MoveSelection(nHow == 0 ? nDelta : 0, nHow == 0 ? 0 : nDelta, 0);
        bMoved = true;
    };
    const ViewContext view = editor.MakeContext();
    for (CBlockObj* pBlock : blocks) {
        const int nDelta = deltaInside(pBlock->m_ptPos, MoveRoom::OfBlock(*pBlock, area, view));
        if (nDelta == 0) continue;
        editor.SelectBlock(*pBlock);
        moveBy(nDelta);
        editor.UnselectBlock(*pBlock);
    }
    for (CBlockComment* pComment : comments) {
        const int nDelta = deltaInside(pComment->m_ptPos, MoveRoom::OfComment(pComment->m_sizeBox, area));
        if (nDelta == 0) continue;
        editor.SelectComment(*pComment);
        moveBy(nDelta);
        editor.UnselectComment(*pComment);
    }
    for (CConnectLineObj* pLine : lines) editor.SelectLine(*pLine);
    for (CBlockObj* pBlock : blocks) editor.SelectBlock(*pBlock);
    for (CBlockComment* pComment : comments) editor.SelectComment(*pComment);
    if (!bMoved) return;
    m_host.InvalidateView();
    Doc().TakeUndoSnapshot();
}

void CViewEditOps::CenterOnBlock(int nNumber) {
    CBlockObj* pBlock = Doc().FindObjectByNumber(nNumber);
    if (!pBlock) return;
    const double dZoom = Doc().m_fZoom;
    m_host.CenterOnPoint(
        QPoint(int(std::trunc(pBlock->m_ptPos.x() * dZoom)), int(std::trunc(pBlock->m_ptPos.y() * dZoom))));
    m_editor.m_pCurBlock = nullptr;
    m_editor.DeselectAll();
    m_editor.SelectBlock(*pBlock);
    m_host.InvalidateView();
}

// ---- Page layout and colours

void CViewEditOps::OnPageLayout() {
    CPageLayoutData data;
    data.m_nPagesAcross = Doc().m_nPageLayout[0];
    data.m_nPagesDown = Doc().m_nPageLayout[1];
    if (!m_pfnRunPageLayout || !m_pfnRunPageLayout(data)) return;
    ApplyPageLayout(data.m_nPagesAcross, data.m_nPagesDown);
}

void CViewEditOps::ApplyPageLayout(int nAcross, int nDown) {
    CDorvaDoc& doc = Doc();
    doc.SetPageGrid(nAcross, nDown);
    doc.SetModifiedFlag(true);
    m_host.UpdateScrollSizes();
    m_host.InvalidateView();
}

void CViewEditOps::OnWireColor() {
    QColor color = m_editor.m_crWire;
    if (!m_pfnRunColor || !m_pfnRunColor(LoadText(305, QStringLiteral("Set the linked line color")), color))
        return;
    m_editor.m_crWire = color;
    m_host.InvalidateView();
}

void CViewEditOps::OnBackgroundColor() {
    QColor color = m_editor.m_crBackground;
    if (!m_pfnRunColor ||
        !m_pfnRunColor(LoadText(303, QStringLiteral("Set the logic view background color")), color))
        return;
    m_editor.m_crBackground = color;
    m_host.InvalidateView();
}

// ---- Context menu

ContextPopup CViewEditOps::ChooseContextPopup() {
    CViewEditor& editor = m_editor;
    if (!editor.m_bHitBlock && !editor.m_bHitLine && !editor.m_bHitComment)
        return ContextMenu::Popup(ContextMenu::kEdit2);
    const size_t nSelected =
        editor.SelectedBlocks().size() + editor.SelectedLines().size() + editor.SelectedComments().size();
    if (nSelected >= 2) return ContextMenu::Popup(ContextMenu::kEdit1);
    if (editor.m_bHitBlock) {
        if (!editor.m_pCurBlock) return ContextPopup();
        if (!IsConnector(editor.m_pCurBlock)) return ContextMenu::Popup(ContextMenu::kEdit);
        editor.DeselectAll(1);
        editor.m_pCurLine = nullptr;
        return ContextMenu::Popup(ContextMenu::kGoToPartner);
    }
    if (editor.m_bHitComment)
        return editor.m_pCurComment ? ContextMenu::Popup(ContextMenu::kEdit) : ContextPopup();
    if (!editor.m_pCurLine) return ContextPopup();
    if (!IsConnector(editor.m_pCurLine->m_pDst)) return ContextMenu::Popup(ContextMenu::kClip);
    editor.DeselectAll(2);
    editor.m_pCurBlock = nullptr;
    return ContextMenu::Popup(ContextMenu::kJoin);
}
