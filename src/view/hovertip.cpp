// The hover pass of the diagram view: the balloon text for the block or pin
// under the mouse, and the live verdict on the connection being drawn or the
// line end being dragged.
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "platform/restoreonexit.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

bool IsInputPin(int nPin) { return nPin >= 0 && nPin < kFirstOutputSlot; }
bool IsOutputPin(int nPin) { return nPin >= kFirstOutputSlot && nPin < kPinSlots; }

// Both pins on the same side of their blocks: an input cannot drive an input, nor an output an output.
bool SameSide(int nPin1, int nPin2) {
    return (IsInputPin(nPin1) && IsInputPin(nPin2)) || (IsOutputPin(nPin1) && IsOutputPin(nPin2));
}

// The input has a source already. A function block diagram takes one source
// per input; a ladder diagram joins more, except on an input that describes a parameter.
bool RefusesAnotherSource(const CBlockObj& block, int nPin, bool bLadder) {
    if (!IsInputPin(nPin) || block.m_nSource[nPin] == SLOT_OPEN) return false;
    const int nSource = block.m_nSource[nPin];
    return !bLadder || (nSource > SLOT_OPEN && nSource <= kNoBlockSourceLast);
}

}  // namespace

QString CViewEditOps::IncompatibleText() { return QStringLiteral("Incompatible connectors!"); }

QString CViewEditOps::RecursionText() {
    return QStringLiteral("Recursions only allowed via outputs and flags!");
}

void CViewEditOps::UpdateHoverTip(QPoint ptDoc, QPoint ptDevice) {
    CViewEditor& ed = m_editor;
    CBlockObj* pBlock = Doc().HitTestPinArea(ptDoc.x(), ptDoc.y());
    if (!pBlock && Doc().IsLadder()) pBlock = ed.HitPowerRail(ptDoc);
    if (!pBlock) return;
    const int nKind = CPinLabelTable::KindIndex(pBlock->m_nType);
    if (nKind < 0) return;
    const int nPin = pBlock->HitTest(ptDoc);
    ed.m_nVerdict = 0;
    const bool bConnecting = (ed.m_nEditMode == MODE_CONNECT || ed.m_bPinDrag) && ed.m_nConnectStep > 0;
    const bool bDragging = ed.m_nEditMode == MODE_DRAG_LINE && ed.m_pCurLine && ed.m_pCurLine->m_nFlagC;
    if (bConnecting)
        ed.m_nVerdict = ConnectingVerdict(*pBlock, nPin);
    else if (bDragging)
        ed.m_nVerdict = DraggingVerdict(*pBlock, nPin);

    QString strText;
    if (ed.m_nVerdict == 1) {
        // Back on the start block, or on the dragged end's own pin, is no refusal to show.
        const bool bOnStart = bConnecting && pBlock == ed.m_lineInProgress.m_pSrc;
        const bool bOnOwnPin = bDragging && nPin == (ed.m_nEndSelector == 1 ? ed.m_pCurLine->m_nDstPin
                                                                            : ed.m_pCurLine->m_nSrcPin);
        if (!bOnStart && !bOnOwnPin) strText = IncompatibleText();
    } else if (ed.m_nVerdict == 2) {
        strText = RecursionText();
    } else if (nPin != -1) {
        strText = ed.Labels().Label(nKind, nPin);
    }
    if (!strText.isEmpty()) Host().ShowBalloonTip(strText, ptDevice, pBlock);
}

int CViewEditOps::ConnectingVerdict(const CBlockObj& block, int nPin) {
    CConnectLineObj& drawn = m_editor.m_lineInProgress;
    const CBlockObj* pRail = m_editor.PowerRail();
    const CBlockObj* pStart = drawn.m_pSrc;
    const int nStartPin = drawn.m_nSrcPin;
    if ((nPin == kHitBody && &block != pRail) || !IsLiveBlock(pStart)) return 0;
    const bool bLadder = Doc().IsLadder();
    if (SameSide(nStartPin, nPin)) return 1;
    const bool bDriven = IsInputPin(nPin) && block.m_nSource[nPin] != SLOT_OPEN;
    if (bDriven ? RefusesAnotherSource(block, nPin, bLadder) : pStart->IsKindOfClass("CBlockMale")) return 1;
    const int nCompatible = IsInputPin(nPin) ? CheckPinCompatibility(pStart, &block, nPin)
                                             : CheckPinCompatibility(&block, pStart, nStartPin);
    if (!nCompatible) return 1;
    if (nPin < 0) return 0;
    if (!bLadder) return CheckFeedbackRule(drawn, &block, nPin) != 0 ? 2 : 0;
    RestoreOnExit<CBlockObj*> keepBlock(drawn.m_pDst);
    RestoreOnExit<int> keepPin(drawn.m_nDstPin);
    drawn.m_pDst = const_cast<CBlockObj*>(&block);
    drawn.m_nDstPin = &block == pRail ? kFirstOutputSlot : nPin;
    return FindRecursion(drawn) ? 2 : 0;
}

int CViewEditOps::DraggingVerdict(const CBlockObj& block, int nPin) {
    CConnectLineObj& line = *m_editor.m_pCurLine;
    const int nSelector = m_editor.m_nEndSelector;
    const CBlockObj* pRail = m_editor.PowerRail();
    if (nSelector != 1 && nSelector != -1) return 0;
    const CBlockObj* pFixed = nSelector == 1 ? line.m_pSrc : line.m_pDst;
    const int nFixedPin = nSelector == 1 ? line.m_nSrcPin : line.m_nDstPin;
    if ((nPin == kHitBody && &block != pRail) || !pFixed) return 0;
    const bool bLadder = Doc().IsLadder();
    if (SameSide(nFixedPin, nPin) || RefusesAnotherSource(block, nPin, bLadder)) return 1;
    const int nCompatible = IsInputPin(nPin) ? CheckPinCompatibility(pFixed, &block, nPin)
                                             : CheckPinCompatibility(&block, pFixed, nFixedPin);
    if (!nCompatible) return 1;
    if (!bLadder) return CheckFeedbackRule(line, &block, nPin) != 0 ? 2 : 0;
    if (nPin < 0) return 0;
    CBlockObj*& pMoving = nSelector == 1 ? line.m_pDst : line.m_pSrc;
    int& nMovingPin = nSelector == 1 ? line.m_nDstPin : line.m_nSrcPin;
    RestoreOnExit<CBlockObj*> keepBlock(pMoving);
    RestoreOnExit<int> keepPin(nMovingPin);
    pMoving = const_cast<CBlockObj*>(&block);
    nMovingPin = &block == pRail ? kFirstOutputSlot : nPin;
    return FindRecursion(line) ? 2 : 0;
}
