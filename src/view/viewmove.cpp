// Moving the selection of the diagram view by mouse drags and arrow keys,
// with the lines attached to the moved blocks, and keeping it inside the
// drawing.
#include <unordered_set>

#include "autolayout/lineindex.h"
#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/moveroom.h"
#include "view/movestep.h"
#include "view/vieweditor.h"

void CViewEditor::OffsetLine(CConnectLineObj& line, int dx, int dy, bool bInnerOnly) {
    const QPoint d(dx, dy);
    const size_t n = line.m_route.size();
    for (size_t i = 0; i < n; ++i)
        if (!bInnerOnly || (i > 0 && i + 1 < n)) line.m_route[i] += d;
    if (!bInnerOnly) {
        line.m_ptStart += d;
        line.m_ptEnd += d;
    }
}

void CViewEditor::MoveSelection(int dx, int dy, int nKey) {
    if (dx == 0 && dy == 0) return;
    const QPoint d(dx, dy);
    ClearMarks(1);
    CBlockObj* pRail = PowerRail();
    // Looked up once: a drag of a whole diagram asks for every block's lines.
    const CLineIndex index(m_doc);
    const std::unordered_set<const CBlockObj*> selected(m_selBlocks.begin(), m_selBlocks.end());
    std::vector<CConnectLineObj*> lines;
    for (CBlockObj* pBlock : m_selBlocks) {
        pBlock->m_ptPos += d;
        lines.clear();
        for (const CLineIndex::End& end : index.EndsAt(pBlock))
            if (lines.empty() || lines.back() != end.pLine) lines.push_back(end.pLine);
        for (CConnectLineObj* pLine : lines) {
            const bool bAtFirst = pLine->m_pSrc == pBlock;
            CBlockObj* pOther = bAtFirst ? pLine->m_pDst : pLine->m_pSrc;
            if (selected.count(pOther)) {
                if (!IsLineMarked(pLine)) {
                    OffsetLine(*pLine, dx, dy, false);
                    MarkLine(pLine);
                }
                continue;
            }
            MarkLine(pLine);
            std::vector<QPoint>& route = pLine->m_route;
            if (pRail && pOther == pRail && route.size() >= 2) {
                // A rung from the power rail stays horizontal.
                QPoint& ptEnd = bAtFirst ? pLine->m_ptStart : pLine->m_ptEnd;
                QPoint& ptRoute = bAtFirst ? route.front() : route.back();
                QPoint& ptRailEnd = bAtFirst ? pLine->m_ptEnd : pLine->m_ptStart;
                QPoint& ptRailRoute = bAtFirst ? route.back() : route.front();
                ptEnd += d;
                ptRoute += d;
                ptRailEnd.setY(ptEnd.y());
                ptRailRoute.setY(ptEnd.y());
                continue;
            }
            const QPoint ptEnd = (bAtFirst ? pLine->m_ptStart : pLine->m_ptEnd) + d;
            const int nPin = bAtFirst ? pLine->m_nSrcPin : pLine->m_nDstPin;
            m_doc.MoveLineEnd(pLine, ptEnd.x(), ptEnd.y(), bAtFirst ? 1 : 0,
                              nPin >= kFirstOutputSlot ? 1 : 2);
        }
    }
    for (CConnectLineObj* pLine : m_selLines) {
        if (IsLineMarked(pLine)) continue;
        MarkLine(pLine);
        m_pOps->DragLineSegment(dx, dy, *pLine, nKey);
        Repaint();
    }
    m_pOps->MergeMovedLines();
    for (CBlockComment* pComment : m_selComments) pComment->m_ptPos += d;
    // A moved diagram must be saved again, whichever way it was moved.
    if (!m_selBlocks.empty() || !m_selLines.empty() || !m_selComments.empty()) m_doc.SetModifiedFlag(true);
}

CViewEditor::Overrun CViewEditor::SelectionOverrun() const {
    Overrun worst = MoveRoom::kNoOverrun;
    for (const Overrun& sides : MoveStepRecord::SelectionOverruns(*this)) worst = MoveRoom::Worse(worst, sides);
    return worst;
}

void CViewEditor::KeepSelectionInside(const MoveStepRecord& step) {
    // Only a step that takes an object further past a margin than it lay
    // goes back: a selection that already lies past one (a file from a
    // larger area, an object on its edge) may move along it and back inside.
    if (step.WentFurtherOut(*this)) step.TakeBack();
}

void CViewEditor::MoveSelectionInside(QPoint pt, int nKey) {
    const MoveStepRecord step(*this);
    MoveSelection(pt.x() - m_ptLast.x(), pt.y() - m_ptLast.y(), nKey);
    KeepSelectionInside(step);
}
