// Line drags of the diagram view: a dragged line end that is attached to
// another pin or snaps back, and whole lines and their segments moved with
// the mouse.
#include <algorithm>
#include <unordered_set>

#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/movestep.h"
#include "view/pairresolution.h"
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
        else if (m_bLineDragStarted)
            FinishWholeLineDrag();
        pLine->m_nFlagC = 0;
        ed.m_nEndSelector = 0;
    }
    m_lineDragStart.clear();
    m_bLineDragStarted = false;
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
    if (LineDragChangedDiagram()) Doc().TakeUndoSnapshot();
}

void CViewEditOps::RememberLineDragStart() {
    if (m_bLineDragStarted) return;
    m_bLineDragStarted = true;
    m_lineDragStart.clear();
    for (CConnectLineObj* p : Editor().SelectedLines())
        m_lineDragStart.push_back({p, p->m_route, p->m_ptStart, p->m_ptEnd});
}

bool CViewEditOps::LineDragChangedDiagram() const {
    const CViewEditor& ed = Editor();
    // The blocks and comments an end segment moved along, and the lines at them.
    if (ed.SelectionMoved()) return true;
    std::unordered_set<const CConnectLineObj*> live;
    for (const auto& p : Doc().m_listLines) live.insert(p.get());
    return std::any_of(m_lineDragStart.begin(), m_lineDragStart.end(), [&live](const LineDragStart& s) {
        return !live.count(s.pLine) || s.pLine->m_route != s.route || s.pLine->m_ptStart != s.ptStart ||
               s.pLine->m_ptEnd != s.ptEnd;
    });
}
