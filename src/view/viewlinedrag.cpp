// Line drags of the diagram view: a dragged line end that is attached to
// another pin or snaps back, and whole lines and their segments moved with
// the mouse.
#include <unordered_set>

#include "autolayout/pairresolution.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/movestep.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

constexpr int kSegmentVertical = 0;
constexpr int kSegmentHorizontal = 1;

}  // namespace

void CViewEditOps::DragLine(QPoint pt, QPoint ptLast) {
    CViewEditor& ed = Editor();
    CConnectLineObj* pLine = ed.m_pCurLine;
    if (!pLine || ed.SelectedLines().empty()) return;
    RememberLineDragStart();
    if (pLine->m_nFlagC) {
        std::vector<QPoint>& route = pLine->m_route;
        if (route.empty()) return;
        if (ed.m_nEndSelector == -1) route.front() = pt;
        if (ed.m_nEndSelector == 1) route.back() = pt;
        return;
    }
    // The segment the press took, however far the mouse has gone since: a
    // quick hand leaves the segment's old place behind in one move.
    if (!ed.IsLineSelected(pLine) || !ed.m_bSegmentHeld) return;
    const int nKind = ed.m_nSegmentKind;
    const int dx = pt.x() - ptLast.x();
    const int dy = pt.y() - ptLast.y();
    const MoveStepRecord step(ed);
    if (nKind == kSegmentVertical || nKind == kSegmentHorizontal)
        DragLineSegment(dx, dy, *pLine, 0);
    else
        ed.MoveSelection(dx, dy, 0);  // an end segment moves the whole selection
    ed.KeepSelectionInside(step);
}

void CViewEditOps::FinishLineDrag(std::optional<QPoint> pt) {
    CViewEditor& ed = Editor();
    ed.m_nEditMode = MODE_SELECT;
    Doc().SetModifiedFlag();
    Host().ReleaseCapture();
    CConnectLineObj* pLine = ed.m_pCurLine;
    if (pLine && !ed.SelectedLines().empty()) {
        // A press and release that moved nothing (a click on the line) leaves its route as it is.
        if (pLine->m_nFlagC)
            FinishLineEndDrag(*pLine, pt);
        else if (m_lineDragStart)
            FinishWholeLineDrag();
        pLine->m_nFlagC = 0;
        ed.m_nEndSelector = 0;
    }
    m_lineDragStart.reset();
    Host().InvalidateView();
}

void CViewEditOps::FinishLineEndDrag(CConnectLineObj& line, std::optional<QPoint> pt) {
    CViewEditor& ed = Editor();
    const int nSelector = ed.m_nEndSelector;
    const bool bSecond = nSelector == 1;
    CBlockObj* pOld = bSecond ? line.m_pDst : line.m_pSrc;
    const int nOldPin = bSecond ? line.m_nDstPin : line.m_nSrcPin;

    CBlockObj* pTarget = pt ? Doc().HitTestPinArea(pt->x(), pt->y()) : nullptr;
    int nPin = pTarget ? ed.PinUnderPoint(*pTarget, *pt) : -1;
    if (pt && !pTarget && Doc().IsLadder()) {
        pTarget = ed.HitPowerRail(*pt);
        if (pTarget) nPin = kFirstOutputSlot;
    }
    bool bSnapBack = (nSelector != 1 && nSelector != -1) || !pTarget || nPin < 0 || ed.m_nVerdict != 0 ||
                     (pOld && IsConnectorBlock(*pOld)) || (pTarget == pOld && nPin == nOldPin);
    if (!bSnapBack) {
        ReattachLineEnd(*pt, pTarget, nPin);
        const bool bAttached = (bSecond ? line.m_pDst : line.m_pSrc) == pTarget &&
                               (bSecond ? line.m_nDstPin : line.m_nSrcPin) == nPin;
        if (ed.m_nVerdict != 0 || !bAttached) bSnapBack = true;
    }
    // The verdict belonged to this drag; left set, it would refuse the next connection.
    ed.m_nVerdict = 0;
    if (!bSnapBack) return;
    std::vector<QPoint>& route = line.m_route;
    if (!route.empty()) {
        if (nSelector == -1) route.front() = line.m_ptStart;
        if (nSelector == 1) route.back() = line.m_ptEnd;
    }
    ed.m_pSnappedBackLine = &line;
}

void CViewEditOps::FinishWholeLineDrag() {
    CViewEditor& ed = Editor();
    std::vector<CConnectLineObj*> lines = ed.SelectedLines();
    std::unordered_set<const CConnectLineObj*> listed(lines.begin(), lines.end());
    for (CConnectLineObj* p : MarkedLines())
        if (listed.insert(p).second) lines.push_back(p);
    for (CConnectLineObj* p : lines) TidyDraggedRoute(*p);
    MergeAtSharedPins(lines);
    ed.ClearMarks(1);
    // A moved line is an edit of its own: without a snapshot, undo would take
    // the edit before it away too.
    if (LineDragChangedDiagram()) {
        Doc().TakeUndoSnapshot();
        return;
    }
    // A drag that left everything where it lay (out and back, or every step
    // refused at an edge) changes nothing: dotted afresh, a dot two lines
    // share could pass to the other line, a change no undo step would hold.
    m_lineDragStart->TakeBack();
}

void CViewEditOps::RememberLineDragStart() {
    if (!m_lineDragStart) m_lineDragStart.emplace(Editor());
}

bool CViewEditOps::LineDragChangedDiagram() const {
    return m_lineDragStart && !m_lineDragStart->LiesAsRecorded();
}
