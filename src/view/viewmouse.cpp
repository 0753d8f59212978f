// The edit-mode machine: mouse buttons, mouse moves and keys by mode.
#include <Qt>
#include <utility>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/siminputdrive.h"
#include "view/vieweditor.h"

namespace {

// Simulated input kinds of inputs, function keys and contacts.
constexpr int kSimInputMake = 1;
constexpr int kSimInputBreak = 2;
constexpr int kSimInputFrequency = 3;

bool IsConnector(const CBlockObj& b) {
    return b.IsKindOfClass("CBlockMale") || b.IsKindOfClass("CBlockFemale");
}

bool IsModifierKey(int nKey) {
    return nKey == Qt::Key_Control || nKey == Qt::Key_Shift || nKey == Qt::Key_Alt || nKey == Qt::Key_Meta ||
           nKey == Qt::Key_AltGr;
}

bool IsInputOrKey(const CBlockObj& b) { return b.IsKindOfClass("CBlockIn") || b.IsKindOfClass("CBlockFKey"); }

// A contact reacts to clicks only on an input I or a function key F.
bool IsClickableContact(const CBlockObj& b) {
    return b.IsKindOfClass("CBlockMake") &&
           ((b.m_nOperand >= 100 && b.m_nOperand <= 355) || (b.m_nOperand >= 1300 && b.m_nOperand <= 1304));
}

// How a simulated input reacts: inputs and keys keep it in the block, ladder
// contacts in the simulation record of their operand (a switch without one).
int SimInputKind(const CDorvaDoc& doc, const CBlockObj& b) {
    if (IsInputOrKey(b)) return b.m_nPar25;
    const auto it = doc.m_mapSimSettings.find(b.m_nOperand);
    return it != doc.m_mapSimSettings.end() ? it->second[kSimRecordInputKind] : 0;
}

}  // namespace

// ---- Left button

void CViewEditor::OnLButtonDown(QPoint pt, MouseKeys keys, bool bInClient) {
    if (!bInClient) {
        if (m_nEditMode == MODE_SIMULATION) m_host.CloseValuePopup();
        return;
    }
    m_ptLastDown = pt;
    m_pSnappedBackLine = nullptr;
    m_bLeftHeld = true;
    m_bReleaseTaken = false;
    switch (m_nEditMode) {
        case MODE_SELECT:
            m_nEditMode = ClickSelect(pt, keys.bCtrl);
            break;
        case MODE_PLACE_BLOCK:
            // A press on a block may drag the selection: it starts from here.
            SaveDragStarts();
            if (!m_pOps->PlaceBlockClick(pt)) m_nEditMode = MODE_SELECT;
            break;
        case MODE_CONNECT:
            m_host.SetCapture();
            m_pOps->ConnectStep(pt);
            break;
        case MODE_INSERT_COMMENT:
            m_pOps->InsertComment(pt);
            break;
        case MODE_CUT_JOIN:
            CutJoinClick(pt);
            break;
        case MODE_SIMULATION:
            if (!SimulationClick(pt)) return;
            break;
        default:  // the drag modes and the rubber band only record the point
            break;
    }
    m_ptLast = pt;
}

void CViewEditor::OnLButtonUp(QPoint pt, MouseKeys keys) {
    m_bLeftHeld = false;
    if (std::exchange(m_bReleaseTaken, false)) return;
    switch (m_nEditMode) {
        case MODE_PLACE_BLOCK:
        case MODE_CONNECT:
            if (m_nEditMode == MODE_PLACE_BLOCK) {
                m_host.ReleaseCursorClip();
                FinishPlaceModeDrag();
                m_pCurBlock = nullptr;
                DeselectAll();
            }
            m_host.ReleaseCapture();
            if (m_doc.HitTestObject(pt.x(), pt.y()))
                CancelConnect();
            else if (m_nConnectStep > 0)
                m_pOps->ConnectStep(pt);
            if (m_nEditMode == MODE_PLACE_BLOCK) Repaint();
            break;
        case MODE_DRAG_BLOCKS:
        case MODE_DRAG_COMMENTS:
        case MODE_RUBBER_BAND:
            EndDrag();
            break;
        case MODE_DRAG_LINE:
            EndLineDrag(pt);
            Repaint();
            break;
        case MODE_SIMULATION:
            SimulationRelease(pt);
            break;
        default:
            break;
    }
}

void CViewEditor::EndLineDrag(std::optional<QPoint> pt) {
    m_nEditMode = MODE_SELECT;
    m_pOps->FinishLineDrag(pt);
    ClearLineEndDrag();
    m_host.ReleaseCapture();
}

void CViewEditor::FinishPlaceModeDrag() {
    // A drag of the selection ends as one in select mode does, once: the
    // selection then rests where it was put.
    if (m_bPinDrag || !SelectionMoved()) return;
    m_pOps->FinishMove();
    SaveDragStarts();
}

bool CViewEditor::InDrag() const {
    switch (m_nEditMode) {
        case MODE_DRAG_BLOCKS:
        case MODE_DRAG_COMMENTS:
        case MODE_DRAG_LINE:
        case MODE_RUBBER_BAND:
            return true;
        case MODE_PLACE_BLOCK:
            // A press in place mode drags the selection, unless it began a
            // connection, until its release or whatever ended the drag
            // first: the mode stays, so the mode alone cannot tell.
            return m_bLeftHeld && !m_bReleaseTaken && !m_bPinDrag;
        default:
            return false;
    }
}

void CViewEditor::EndDrag() {
    if (!InDrag()) return;
    // Whatever ended the drag, its release comes later and must not act on
    // what came between (a selection, a paste, another mode).
    if (m_bLeftHeld) m_bReleaseTaken = true;
    // The release of a selection's drag or the rubber band needs no point:
    // these end alike however they end.
    switch (m_nEditMode) {
        case MODE_PLACE_BLOCK:
            FinishPlaceModeDrag();
            break;
        case MODE_DRAG_BLOCKS:
        case MODE_DRAG_COMMENTS:
            m_nEditMode = MODE_SELECT;
            m_pOps->FinishMove();
            m_host.ReleaseCapture();
            break;
        case MODE_DRAG_LINE:
            EndLineDrag(std::nullopt);
            break;
        case MODE_RUBBER_BAND:
            m_nEditMode = MODE_SELECT;
            m_host.ReleaseCapture();
            break;
        default:
            return;
    }
    Repaint();
}

void CViewEditor::CutJoinClick(QPoint pt) {
    if (CConnectLineObj* pLine = m_doc.HitTestLine(pt.x(), pt.y())) {
        CBlockObj* pRail = PowerRail();
        if (pRail && (pLine->m_pSrc == pRail || pLine->m_pDst == pRail)) {
            UnselectLine(*pLine);
            Repaint();
            return;
        }
        DeselectAll();
        m_pCurBlock = nullptr;
        m_pCurLine = pLine;
        SelectLine(*pLine);
        if (pLine->m_pDst && IsConnector(*pLine->m_pDst))
            m_pOps->JoinConnectorPair(*pLine->m_pDst);
        else
            m_pOps->SeparateConnection(*pLine);
        Repaint();
        return;
    }
    if (CBlockObj* pBlock = m_doc.HitTestObject(pt.x(), pt.y())) {
        DeselectAll();
        m_pCurLine = nullptr;
        m_pCurComment = nullptr;
        m_pCurBlock = pBlock;
        SelectBlock(*pBlock);
        if (IsConnector(*pBlock)) m_pOps->JoinConnectorPair(*pBlock);
        Repaint();
    }
}

bool CViewEditor::SimulationClick(QPoint pt) {
    CBlockObj* pBlock = m_doc.HitTestObject(pt.x(), pt.y());
    if (!pBlock) {
        // Empty diagram space: the popup goes, and the keys that follow are
        // the view's (Esc would otherwise end the simulation under an open
        // popup). A click on the popup or on a block sheet reaches that
        // window itself, never the view.
        m_host.CloseValuePopup();
        m_host.SetCapture();
        m_host.SetFocus();
        return true;
    }
    const bool bInput = IsInputOrKey(*pBlock);
    if (bInput || IsClickableContact(*pBlock)) {
        if (SimInputKind(m_doc, *pBlock) == kSimInputFrequency) {
            m_pOps->ShowAnalogValuePopup(*pBlock);
            return true;
        }
        const SimRunState state = m_host.SimulationState();
        if (state.nRunState != SIM_RUNNING || state.nStepState == STEP_ACTIVE) return false;
        if (bInput)
            SimInputDrive::DriveInputBlock(*pBlock, pBlock->m_nValue[kFirstOutputSlot] ? 0 : 1);
        else
            SimInputDrive::DriveContactOperand(m_doc, pBlock->m_nOperand,
                                               !SimInputDrive::IsContactOperandOn(*pBlock));
        m_pOps->ShowMessageTextsDisplay();
        return true;
    }
    if (pBlock->IsKindOfClass("CBlockAnalogIn") ||
        (pBlock->IsKindOfClass("CBlockAContact") && !m_doc.FindObjectByNumber(pBlock->m_nOperand)))
        m_pOps->ShowAnalogValuePopup(*pBlock);
    else if (!pBlock->IsKindOfClass("CBlockAContact"))
        m_host.CloseValuePopup();
    return true;
}

void CViewEditor::SimulationRelease(QPoint pt) {
    CBlockObj* pBlock = m_doc.HitTestObject(pt.x(), pt.y());
    if (!pBlock || !IsInputOrKey(*pBlock)) return;
    const int nKind = SimInputKind(m_doc, *pBlock);
    if (nKind != kSimInputMake && nKind != kSimInputBreak) return;
    pBlock->m_nValue[kFirstOutputSlot] = nKind == kSimInputMake ? 0 : 1;
    pBlock->m_bChanged[kFirstOutputSlot] = 1;
}

void CViewEditor::OnLButtonDblClk(QPoint pt, MouseKeys keys) {
    m_pCurBlock = m_doc.HitTestObject(pt.x(), pt.y());
    if (m_pCurBlock && m_nEditMode == MODE_SIMULATION) {
        CBlockObj& b = *m_pCurBlock;
        if (IsInputOrKey(b) || b.IsKindOfClass("CBlockAnalogIn") || b.IsKindOfClass("CBlockAContact") ||
            IsClickableContact(b)) {
            m_pCurBlock = nullptr;
            return;
        }
        DeselectAll();
        SelectBlock(b);
    }
    if (m_pCurBlock) {
        m_host.ReleaseCapture();
        m_pOps->OpenBlockProperties(*m_pCurBlock);
        if (m_nEditMode != MODE_SIMULATION && m_nEditMode != MODE_PLACE_BLOCK) m_nEditMode = MODE_SELECT;
    } else if (m_pCurComment) {
        m_host.ReleaseCapture();
        m_pOps->OpenCommentProperties(*m_pCurComment);
        if (m_nEditMode != MODE_SIMULATION && m_nEditMode != MODE_INSERT_COMMENT) m_nEditMode = MODE_SELECT;
    } else if (!m_doc.IsLadder()) {
        CBlockObj* pBlock = m_doc.HitTestPinArea(pt.x(), pt.y());
        if (pBlock && pBlock->m_nNumber >= 9000 && pBlock->m_nNumber <= 10999) {
            if (m_nEditMode == MODE_CONNECT || m_nEditMode == MODE_PLACE_BLOCK) {
                if (m_nConnectStep > 0 || m_bPinDrag) CancelConnect();
            } else if (m_nEditMode == MODE_SELECT) {
                const int nPin = PinUnderPoint(*pBlock, pt);
                if (nPin >= 0 && nPin < kFirstOutputSlot && pBlock->m_nPinKind[nPin] == PIN_BIT) {
                    pBlock->m_bInvert[nPin] = pBlock->m_bInvert[nPin] ? 0 : 1;
                    // The mark is part of the diagram: as every edit, it is saved
                    // with the project and can be undone.
                    m_doc.SetModifiedFlag(true);
                    m_doc.TakeUndoSnapshot();
                }
            }
        }
    }
    Repaint();
}

// ---- Right button

void CViewEditor::OnRButtonDown(QPoint pt, MouseKeys keys) {
    m_host.ReleaseCursorClip();
    switch (m_nEditMode) {
        case MODE_PLACE_BLOCK:
            EndDrag();  // a drag of the selection under way ends before the selection changes
            RightPressSelecting(pt);
            break;
        case MODE_CONNECT:
        case MODE_INSERT_COMMENT:
        case MODE_CUT_JOIN:
            RightPressSelecting(pt);
            break;
        case MODE_DRAG_BLOCKS:
        case MODE_DRAG_LINE:
        case MODE_DRAG_COMMENTS:
            EndDrag();
            m_bHitBlock = m_bHitLine = m_bHitComment = 0;
            Repaint();
            break;
        default:
            if (m_nEditMode == MODE_SIMULATION) m_host.CloseValuePopup();
            RightPressResting(pt);
            break;
    }
}

template <class T>
bool CViewEditor::RightPressTakes(T* pHit, T*& pCur, int& bHit) {
    if (!pHit) return false;
    bHit = 1;
    if (!IsSelected(pHit)) {
        DeselectAll();
        Select(*pHit);
        m_pCurBlock = nullptr;
        m_pCurLine = nullptr;
        m_pCurComment = nullptr;
        pCur = pHit;
    }
    return true;
}

void CViewEditor::RightPressSelecting(QPoint pt) {
    m_bHitBlock = m_bHitLine = m_bHitComment = 0;
    // The first of block, line and comment under the point decides.
    if (!RightPressTakes(m_doc.HitTestObject(pt.x(), pt.y()), m_pCurBlock, m_bHitBlock) &&
        !RightPressTakes(m_doc.HitTestLine(pt.x(), pt.y()), m_pCurLine, m_bHitLine) &&
        !RightPressTakes(m_doc.HitTestComment(pt.x(), pt.y()), m_pCurComment, m_bHitComment)) {
        DeselectAll();
        m_pCurBlock = nullptr;
        m_pCurLine = nullptr;
    }
    // What is selected has not moved: only a press and a drag move it here.
    SaveDragStarts();
    Repaint();
}

template <class T>
void CViewEditor::RightPressKind(T* pHit, T*& pCur, int& bHit, int nKind, bool bKeepSelection) {
    if (pHit) {
        if (!IsSelected(pHit)) {
            DeselectAll(nKind);
            Select(*pHit);
            pCur = pHit;
        }
        bHit = 1;
    } else {
        bHit = 0;
        pCur = nullptr;
        if (!bKeepSelection) DeselectAll(nKind);
    }
}

void CViewEditor::RightPressResting(QPoint pt) {
    CConnectLineObj* pLine = m_doc.HitTestLine(pt.x(), pt.y());
    CBlockObj* pBlock = m_doc.HitTestObject(pt.x(), pt.y());
    CBlockComment* pComment = m_doc.HitTestComment(pt.x(), pt.y());
    // Lines stay selected while a block is under the point; blocks and comments while a line is.
    RightPressKind(pLine, m_pCurLine, m_bHitLine, 1, pBlock != nullptr);
    RightPressKind(pBlock, m_pCurBlock, m_bHitBlock, 2, pLine != nullptr);
    RightPressKind(pComment, m_pCurComment, m_bHitComment, 3, pLine != nullptr);
    Repaint();
}

void CViewEditor::OnRButtonUp(QPoint pt, MouseKeys keys) {
    if ((m_nEditMode == MODE_PLACE_BLOCK && m_bPinDrag) || m_nEditMode == MODE_CONNECT) {
        CancelConnect();
    } else if (m_nEditMode == MODE_SELECT) {
        if (!m_pCurLine && m_selBlocks.size() == 1 && m_selBlocks.front() == m_pCurBlock) m_bHitBlock = 1;
        Repaint();
    }
}

// ---- Mouse moves

void CViewEditor::OnMouseMove(QPoint pt, QPoint ptDevice, MouseKeys keys, bool bInside) {
    if (m_bLeftHeld && !keys.bLeft) {
        // The release went to a window that opened meanwhile (a dialog, a
        // menu): the drag ends here as that release would have ended it.
        EndDrag();
        m_bLeftHeld = false;
    }
    if (!bInside) {
        m_host.SetViewCursor(ViewCursor::kArrow);
        return;
    }
    // A window shows its own arrow unless the mode sets another cursor on every move:
    // a cursor of an earlier mode does not stay.
    const bool bOwnCursor = m_nEditMode == MODE_PLACE_BLOCK || m_nEditMode == MODE_CONNECT ||
                            m_nEditMode == MODE_INSERT_COMMENT || m_nEditMode == MODE_CUT_JOIN;
    if (!bOwnCursor) m_host.SetViewCursor(ViewCursor::kArrow);
    if (m_nEditMode == MODE_SIMULATION) return;
    m_pOps->AutoScroll(ptDevice);
    m_doc.SetMousePos(pt.x(), pt.y());
    const auto followConnection = [this, pt] {
        if (!m_lineInProgress.m_route.empty()) m_lineInProgress.m_route.back() = pt;
        m_lineInProgress.m_ptEnd = pt;
    };
    switch (m_nEditMode) {
        case MODE_PLACE_BLOCK:
            if (m_bPinDrag && m_nConnectStep > 0) {
                followConnection();
            } else if (m_doc.HitTestObject(pt.x(), pt.y())) {
                m_host.SetViewCursor(ViewCursor::kArrow);
                if (InDrag()) MoveSelectionInside(pt, 0);
            } else {
                m_host.SetViewCursor(ViewCursor::kPlaceBlock);
            }
            Repaint();
            break;
        case MODE_CONNECT: {
            CBlockObj* pBlock = m_doc.HitTestPinArea(pt.x(), pt.y());
            const bool bOverPin = pBlock && PinUnderPoint(*pBlock, pt) >= 0;
            m_host.SetViewCursor(bOverPin ? ViewCursor::kConnectOverPin : ViewCursor::kConnect);
            if (m_nConnectStep > 0) followConnection();
            Repaint();
            break;
        }
        case MODE_DRAG_BLOCKS:
        case MODE_DRAG_COMMENTS:
            if (keys.bLeft) {
                MoveSelectionInside(pt, 0);
                Repaint();
            }
            break;
        case MODE_DRAG_LINE:
            if (keys.bLeft) {
                m_pOps->DragLine(pt, m_ptLast);
                Repaint();
            }
            break;
        case MODE_RUBBER_BAND:
            if (keys.bLeft) {
                m_rcBand.right = pt.x();
                m_rcBand.bottom = pt.y();
                RubberBandSelect();
                Repaint();
            }
            break;
        case MODE_INSERT_COMMENT:
            m_host.SetViewCursor(ViewCursor::kInsertComment);
            break;
        case MODE_CUT_JOIN:
            m_host.SetViewCursor(ViewCursor::kCutJoin);
            break;
        default:
            break;
    }
    m_pOps->UpdateHoverTip(pt, ptDevice);
    m_ptLast = pt;
}

// ---- Keys

void CViewEditor::OnKeyDown(int nKey, bool bCtrl) {
    const auto cancelConnection = [this] {
        if (m_nConnectStep > 0 || m_bPinDrag) CancelConnect();
    };
    // Function keys post their commands to the view.
    static constexpr std::pair<int, int> kFunctionKeys[] = {{Qt::Key_F3, cmd::Simulation},
                                                            {Qt::Key_F5, cmd::Connect},
                                                            {Qt::Key_F9, cmd::InsertComments},
                                                            {Qt::Key_F11, cmd::CutJoin}};
    // A key ends a drag under way before it acts, as a command does; a
    // modifier alone is the first half of a key still to come.
    if (!IsModifierKey(nKey)) EndDrag();
    for (const auto& [nFunctionKey, nCommand] : kFunctionKeys) {
        if (nKey != nFunctionKey) continue;
        cancelConnection();
        m_host.PostViewCommand(nCommand);
        return;
    }
    switch (nKey) {
        case Qt::Key_Escape:
            OnSelection();
            break;
        case Qt::Key_PageUp:
            m_host.ScrollPage(-1);
            break;
        case Qt::Key_PageDown:
            m_host.ScrollPage(1);
            break;
        case Qt::Key_Home:
            if (bCtrl) m_host.ScrollToEnd(false);
            break;
        case Qt::Key_End:
            if (bCtrl) m_host.ScrollToEnd(true);
            break;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down: {
            const bool bHorizontal = nKey == Qt::Key_Left || nKey == Qt::Key_Right;
            m_nSegmentKind = bHorizontal ? 0 : 1;
            const int dx = nKey == Qt::Key_Left ? -1 : nKey == Qt::Key_Right ? 1 : 0;
            const int dy = nKey == Qt::Key_Up ? -1 : nKey == Qt::Key_Down ? 1 : 0;
            const QPoint ptNew = m_ptLast + QPoint(dx, dy);
            MoveSelectionInside(ptNew, nKey);
            Repaint();
            m_ptLast = ptNew;
            break;
        }
        case Qt::Key_F4:
            if (bCtrl) {
                cancelConnection();
                m_host.PostFrameCommand(cmd::FileClose);
            }
            break;
        default:
            break;
    }
}
