// Finishing moves of the selection: junction dots of the moved lines, tidied
// routes, the drawing-base check and the undo-snapshot rule.
#include <qnamespace.h>

#include <cstdlib>
#include <vector>

#include "autolayout/lineindex.h"
#include "model/blockcomment.h"
#include "model/dorvadoc.h"
#include "platform/uiservices.h"
#include "view/moveroom.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewplacelimits.h"

namespace {

// A move shorter than this along both axes is no change worth an undo step.
constexpr int kSnapshotDistance = 10;

bool MovedFar(QPoint pos, QPoint start) {
    return std::abs(pos.x() - start.x()) >= kSnapshotDistance ||
           std::abs(pos.y() - start.y()) >= kSnapshotDistance;
}

}  // namespace

std::vector<CConnectLineObj*> CViewEditOps::MarkedLines() const {
    std::vector<CConnectLineObj*> lines;
    for (const auto& p : Doc().m_listLines)
        if (m_editor.IsLineMarked(p.get())) lines.push_back(p.get());
    return lines;
}

void CViewEditOps::MergeAtSharedPins(const std::vector<CConnectLineObj*>& lines) {
    // One index for all the pins: a whole moved diagram asks for every pin.
    const CLineIndex index(Doc());
    std::vector<CConnectLineObj*> atPin;
    auto mergeAt = [&](CConnectLineObj& line, const CBlockObj* pBlock, int nPin) {
        if (!pBlock) return;
        atPin.clear();
        for (const CLineIndex::End& end : index.EndsAt(pBlock))
            if (end.Pin() == nPin) atPin.push_back(end.pLine);
        if (atPin.size() > 1) MarkJunctionsAtPin(atPin, line, nPin);
    };
    for (CConnectLineObj* pLine : lines) {
        pLine->m_junctions.assign(pLine->m_route.size(),
                                  QPoint(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction));
        mergeAt(*pLine, pLine->m_pSrc, pLine->m_nSrcPin);
        mergeAt(*pLine, pLine->m_pDst, pLine->m_nDstPin);
    }
    PruneJunctions(lines);
}

void CViewEditOps::MergeMovedLines() { MergeAtSharedPins(MarkedLines()); }

void CViewEditOps::FinishMove() {
    CViewEditor& editor = Editor();
    const std::vector<CConnectLineObj*> lines = MarkedLines();
    for (CConnectLineObj* pLine : lines) TidyDraggedRoute(*pLine);
    MergeAtSharedPins(lines);
    editor.ClearMarks(1);

    CheckSelectionInBase();
    Doc().SetModifiedFlag();
    Host().ReleaseCapture();

    // One snapshot for the whole drag, blocks and comments together.
    bool bMoved = false;
    for (const CBlockObj* p : editor.SelectedBlocks()) bMoved |= MovedFar(p->m_ptPos, p->m_ptOrigPos);
    for (const CBlockComment* p : editor.SelectedComments()) bMoved |= MovedFar(p->m_ptPos, p->m_ptOrigPos);
    if (bMoved) Doc().TakeUndoSnapshot();
    Host().InvalidateView();
}

int CViewEditOps::CheckSelectionInBase() {
    CViewEditor& editor = Editor();
    const CDorvaDoc& doc = Doc();
    // Put back only an object the move took further outside the drawing
    // area than it lay at its drag start: a click that moved nothing, or a
    // move that brings an object from an older file nearer, is no fault.
    const auto movedOut = [&doc](QPoint pos, QPoint reach, QPoint start) {
        const QPoint shift = start - pos;
        return MoveRoom::IsFurtherOut(doc.AreaOverrun(pos, reach),
                                      doc.AreaOverrun(pos + shift, reach + shift));
    };
    bool bBlockOutside = false;
    for (const CBlockObj* p : editor.SelectedBlocks())
        bBlockOutside |= movedOut(p->m_ptPos, CDorvaDoc::BlockReach(*p), p->m_ptOrigPos);
    bool bCommentOutside = false;
    if (!bBlockOutside)
        for (const CBlockComment* p : editor.SelectedComments())
            bCommentOutside |= movedOut(p->m_ptPos, CDorvaDoc::CommentReach(*p), p->m_ptOrigPos);
    if (!bBlockOutside && !bCommentOutside) return 0;

    const std::vector<CBlockObj*> blocks = editor.SelectedBlocks();
    const std::vector<CBlockComment*> comments = editor.SelectedComments();
    if (bBlockOutside) {
        for (CBlockObj* p : blocks) RestoreDragStart(*p);
        RerouteAllLines();
    } else {
        for (CBlockComment* p : comments) RestoreDragStart(*p);
    }
    editor.DeselectAll();
    for (CBlockObj* p : blocks) editor.SelectBlock(*p);
    for (CBlockComment* p : comments) editor.SelectComment(*p);
    Ui().Beep(BeepKind::exclamation);
    StopBox(LoadText(PlaceLimits::kStrOutsideBase, PlaceLimits::EnglishText(PlaceLimits::kStrOutsideBase)));
    return 1;
}

void CViewEditOps::RestoreDragStart(CBlockObj& block) {
    block.m_ptPos = block.m_ptOrigPos;
    std::vector<CConnectLineObj*> lines;
    Editor().LinesOfBlock(lines, &block);
    for (CConnectLineObj* pLine : lines) {
        DiagramRect rc;
        if (pLine->m_pSrc == &block && Doc().GetObjectPinRect(rc, &block, pLine->m_nSrcPin))
            pLine->m_ptStart = QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        if (pLine->m_pDst == &block && Doc().GetObjectPinRect(rc, &block, pLine->m_nDstPin))
            pLine->m_ptEnd = QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
}

void CViewEditOps::RestoreDragStart(CBlockComment& comment) { comment.m_ptPos = comment.m_ptOrigPos; }

void CViewEditOps::RerouteAllLines() {
    CDorvaDoc& doc = Doc();
    for (const auto& p : doc.m_listLines) {
        CConnectLineObj* pLine = p.get();
        doc.MoveLineEnd(pLine, pLine->m_ptStart.x(), pLine->m_ptStart.y(), 1,
                        pLine->m_nSrcPin >= kFirstOutputSlot ? 1 : 2);
        doc.MoveLineEnd(pLine, pLine->m_ptEnd.x(), pLine->m_ptEnd.y(), 0,
                        pLine->m_nDstPin >= kFirstOutputSlot ? 1 : 2);
    }
}

// ---- Segment drags

namespace {

constexpr int kMinStub = 5;

// Moves the vertical segment ending at route point nSegment (and the point before it) to x.
void SetSegmentX(std::vector<QPoint>& r, int nSegment, int x) {
    r[size_t(nSegment - 1)].setX(x);
    r[size_t(nSegment)].setX(x);
}

}  // namespace

bool CViewEditOps::IsSegmentTooClose(int x, const CConnectLineObj& line) const {
    const std::vector<QPoint>& r = line.m_route;
    const int nSegment = m_editor.m_nSegment;
    if (nSegment < 1 || size_t(nSegment) >= r.size()) return false;
    const QPoint a = r[size_t(nSegment - 1)];
    const QPoint b = r[size_t(nSegment)];
    auto tooClose = [&](QPoint ptEnd, int nPin) {
        if (a.y() != ptEnd.y() && b.y() != ptEnd.y()) return false;
        return nPin >= kFirstOutputSlot ? x - ptEnd.x() <= kMinStub : ptEnd.x() - x <= kMinStub;
    };
    return tooClose(line.m_ptStart, line.m_nSrcPin) || tooClose(line.m_ptEnd, line.m_nDstPin);
}

void CViewEditOps::DragLineSegment(int dx, int dy, CConnectLineObj& line, int nKey) {
    if (dx == 0 && dy == 0) return;
    CViewEditor& editor = Editor();
    if (nKey == 0 && editor.m_nEditMode == MODE_DRAG_BLOCKS)
        editor.m_nSegmentKind = dx == 0 ? 1 : dy == 0 ? 0 : -1;
    std::vector<QPoint>& r = line.m_route;
    const size_t n = r.size();
    const bool bMouseLineDrag = nKey == 0 && editor.m_nEditMode == MODE_DRAG_LINE;
    const bool bVerticalKey = nKey == Qt::Key_Up || nKey == Qt::Key_Down;
    const bool bHorizontalKey = nKey == Qt::Key_Left || nKey == Qt::Key_Right;
    const QPoint d(dx, dy);
    switch (editor.m_nSegmentKind) {
        case -1:
            if (n == 2)
                r.insert(r.begin() + 1, QPoint((r[0].x() + r[1].x()) / 2, (r[0].y() + r[1].y()) / 2));
            else if (n == 3 || n == 4 || n == 6)
                for (size_t i = 1; i + 1 < n; ++i) r[i] += d;
            break;
        case 1:
            if (bMouseLineDrag) {
                const int nSegment = editor.m_nSegment;
                if (nSegment >= 1 && size_t(nSegment) < n) {
                    r[size_t(nSegment - 1)].ry() += dy;
                    r[size_t(nSegment)].ry() += dy;
                }
            } else if ((bVerticalKey || nKey == 0) && n == 6) {
                r[2].ry() += dy;
                r[3].ry() += dy;
                editor.m_nSegment = 3;
            }
            break;
        case 0:
            if (bMouseLineDrag) {
                const int nSegment = editor.m_nSegment;
                if (nSegment >= 1 && size_t(nSegment) < n) {
                    const int x = r[size_t(nSegment)].x() + dx;
                    if (!IsSegmentTooClose(x, line)) SetSegmentX(r, nSegment, x);
                }
            } else if (bHorizontalKey || nKey == 0) {
                for (int nSegment : n == 4   ? std::vector<int>{2}
                                    : n == 6 ? std::vector<int>{4, 2}
                                             : std::vector<int>{}) {
                    editor.m_nSegment = nSegment;
                    const int x = r[size_t(nSegment)].x() + dx;
                    if (!IsSegmentTooClose(x, line)) SetSegmentX(r, nSegment, x);
                }
            }
            break;
        default:
            break;
    }
}
