// The line network of a diagram: lines at pins, junction dots, route tidying
// after drags, re-attaching a dragged line end, the feedback rules of both
// diagram kinds, and the separation of lines that cross blocks.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <unordered_set>
#include <utility>

#include "autolayout/crossingindex.h"
#include "autolayout/drawnroute.h"
#include "autolayout/feedbackpath.h"
#include "autolayout/junctiondots.h"
#include "autolayout/lineindex.h"
#include "autolayout/linepointindex.h"
#include "autolayout/netclearance.h"
#include "autolayout/netroutes.h"
#include "autolayout/pairresolution.h"
#include "autolayout/segmentrect.h"
#include "autolayout/wiringpass.h"
#include "containers/pointermap.h"
#include "containers/pointerset.h"
#include "model/blockmale.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/pinhash.h"
#include "view/femaleorder.h"
#include "view/restoreonexit.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

constexpr QPoint kNoDot(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction);

// Units from a line's end within which its connectors try their first
// spots (six steps of the spot search across and down).
constexpr int kFirstSpotsReach = 120;

bool IsInputPin(int nPin) { return nPin >= 0 && nPin < kFirstOutputSlot; }
bool IsOutputPin(int nPin) { return nPin >= kFirstOutputSlot && nPin < kPinSlots; }
bool InRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

// The end of a line at an input pin, beside which its Female stands once it is separated.
QPoint InputEnd(const CConnectLineObj& line) {
    return IsInputPin(line.m_nSrcPin) ? line.m_ptStart : line.m_ptEnd;
}
// The other end, at the output, beside which its Male stands.
QPoint OutputEnd(const CConnectLineObj& line) {
    return IsInputPin(line.m_nSrcPin) ? line.m_ptEnd : line.m_ptStart;
}
bool IsWithinFirstSpots(QPoint a, QPoint b) {
    return std::abs(a.x() - b.x()) <= kFirstSpotsReach && std::abs(a.y() - b.y()) <= kFirstSpotsReach;
}

bool IsAtPin(const CConnectLineObj& line, const CBlockObj* pBlock, int nPin) {
    return (line.m_pSrc == pBlock && line.m_nSrcPin == nPin) ||
           (line.m_pDst == pBlock && line.m_nDstPin == nPin);
}

// The ladder loop search over an index of the lines: its walks keep their
// visit and pin marks here, not in the blocks, so that judging a line leaves
// the diagram untouched.
class LadderLoopSearch {
public:
    LadderLoopSearch(const CDorvaDoc& doc, const CLineIndex& index, const CBlockObj* pRail)
        : m_doc(doc), m_index(index), m_pRail(pRail) {}

    bool FindRecursion(const CBlockObj& block, int nPin) {
        if (CountLoopsAtInput(block, nPin)) return true;
        m_visited.clear();
        m_pinMarks.clear();
        if (IsFunctionBlock(block)) MarkPin(&block, nPin);
        for (const CBlockObj* pEnd : CollectForward(block))
            if (LoopsBackToChainEnd(*pEnd)) return true;
        return false;
    }

private:
    static bool IsFunctionBlock(const CBlockObj& b) {
        return CDorvaDoc::ClassifyTypeCode(b.m_nType) == TYPE_FUNCTION_BLOCK;
    }
    const CBlockObj* Resolve(const CBlockObj* p, int* pPin = nullptr) const {
        return BlockBeyondPair(m_doc, p, pPin);
    }
    bool IsMarked(const CBlockObj* p, int nPin) const { return m_pinMarks.count({p, nPin}) != 0; }
    void MarkPin(const CBlockObj* p, int nPin) { m_pinMarks.insert({p, nPin}); }
    bool Visited(const CBlockObj* p) const { return m_visited.count(p) != 0; }

    // First pass: walks back from every line at the input; a loop when the
    // walks arrive at the input more often than it has lines.
    bool CountLoopsAtInput(const CBlockObj& block, int nPin) {
        const std::vector<CLineIndex::End> ends = m_index.EndsAtPin(&block, nPin);
        const int nLines = static_cast<int>(ends.size());
        int nArrivals = 0;
        for (const CLineIndex::End& e : ends) {
            const CBlockObj* pFar = Resolve(e.OtherBlock());
            if (!pFar) continue;
            m_visited.clear();
            std::vector<const CBlockObj*> list{pFar};
            if (pFar == &block) ++nArrivals;
            WalkBackFromInput(list, block, nPin, nLines, nArrivals);
            if (nArrivals > nLines) return true;
        }
        return false;
    }

    void WalkBackFromInput(std::vector<const CBlockObj*>& list, const CBlockObj& target, int nPin, int nLines,
                           int& nArrivals) {
        for (size_t i = 0; i < list.size() && nArrivals <= nLines; ++i) {
            const CBlockObj* pX = list[i];
            if (Visited(pX)) continue;
            for (const CLineIndex::End& e : m_index.EndsAt(pX))
                if (IsInputPin(e.Pin()))
                    if (const CBlockObj* pFar = Resolve(e.OtherBlock())) list.push_back(pFar);
            for (const CLineIndex::End& e : m_index.EndsAtPin(pX, kFirstOutputSlot)) {
                int nFarPin = e.OtherPin();
                const CBlockObj* pFar = Resolve(e.OtherBlock(), &nFarPin);
                if (!pFar) continue;
                if (pFar == &target && nFarPin == nPin) {
                    ++nArrivals;
                    continue;
                }
                for (const CLineIndex::End& f : m_index.EndsAtPin(pFar, nFarPin)) {
                    const CBlockObj* pNext = Resolve(f.OtherBlock());
                    if (pNext == &target)
                        ++nArrivals;
                    else if (pNext)
                        list.push_back(pNext);
                }
            }
            m_visited.insert(pX);
        }
    }

    // The block an output line leads to, with the input marked when it is a function block.
    const CBlockObj* Reached(const CLineIndex::End& e) {
        int nPin = e.OtherPin();
        const CBlockObj* p = Resolve(e.OtherBlock(), &nPin);
        if (p && IsFunctionBlock(*p)) MarkPin(p, nPin);
        return p;
    }

    // Second pass: the blocks forward of the input and their siblings; the
    // function blocks among them without output lines end the chains.
    std::vector<const CBlockObj*> CollectForward(const CBlockObj& block) {
        std::vector<const CBlockObj*> list{&block};
        std::vector<const CBlockObj*> chainEnds;
        for (size_t i = 0; i < list.size(); ++i) {
            const CBlockObj* pX = list[i];
            if (Visited(pX)) continue;
            const bool bFunction = IsFunctionBlock(*pX);
            for (const CLineIndex::End& e : m_index.EndsAt(pX)) {
                if (!pX->IsRealInput(e.Pin()) || (bFunction && !IsMarked(pX, e.Pin()))) continue;
                if (e.OtherBlock() == m_pRail) continue;
                const CBlockObj* pDriver = Resolve(e.OtherBlock());
                if (!pDriver) continue;
                for (const CLineIndex::End& f : m_index.EndsAtPin(pDriver, kFirstOutputSlot))
                    if (const CBlockObj* p = Reached(f)) list.push_back(p);
            }
            bool bHasOutputLines = false;
            for (const CLineIndex::End& e : m_index.EndsAt(pX)) {
                if (!IsOutputPin(e.Pin())) continue;
                bHasOutputLines = true;
                if (e.Pin() != kFirstOutputSlot) continue;
                if (const CBlockObj* p = Reached(e)) list.push_back(p);
            }
            m_visited.insert(pX);
            if (bFunction && !bHasOutputLines) chainEnds.push_back(pX);
        }
        return chainEnds;
    }

    // The blocks at the far ends of the lines at one input, connectors seen
    // through and the rail left out.
    void AddDrivers(const CBlockObj* pBlock, int nPin, std::vector<const CBlockObj*>& list) const {
        for (const CLineIndex::End& e : m_index.EndsAtPin(pBlock, nPin)) {
            if (e.OtherBlock() == m_pRail) continue;
            const CBlockObj* p = Resolve(e.OtherBlock());
            if (p && p != m_pRail && std::find(list.begin(), list.end(), p) == list.end()) list.push_back(p);
        }
    }

    bool LoopsBackToChainEnd(const CBlockObj& end) {
        for (int i = 0; i < end.m_nInputCount && i < kFirstOutputSlot; ++i) {
            const int nSource = end.m_nSource[i];
            if (!IsMarked(&end, i) || (nSource > SLOT_OPEN && nSource <= kNoBlockSourceLast)) continue;
            m_visited.clear();
            m_visited.insert(&end);
            std::vector<const CBlockObj*> list;
            AddDrivers(&end, i, list);
            if (WalkBackToBlock(list, end)) return true;
        }
        return false;
    }

    // A loop when an element on the way back names the chain end as its operand.
    bool WalkBackToBlock(std::vector<const CBlockObj*>& list, const CBlockObj& end) {
        for (size_t i = 0; i < list.size(); ++i) {
            const CBlockObj* pX = list[i];
            if (Visited(pX)) continue;
            if (pX->m_nOperand == end.m_nNumber) return true;
            const bool bFunction = IsFunctionBlock(*pX);
            for (int k = 0; k < pX->m_nInputCount && k < kFirstOutputSlot; ++k)
                if (!bFunction || IsMarked(pX, k)) AddDrivers(pX, k, list);
            m_visited.insert(pX);
        }
        return false;
    }

    const CDorvaDoc& m_doc;
    const CLineIndex& m_index;
    const CBlockObj* m_pRail;
    std::unordered_set<const CBlockObj*> m_visited;
    std::unordered_set<std::pair<const CBlockObj*, int>, PinHash> m_pinMarks;
};

}  // namespace

// ---- Lines at pins

int CViewEditOps::CountLinesAtPin(const CBlockObj* pBlock, int nPin) const {
    if (m_pPass) return static_cast<int>(m_pPass->CountLinesOfPin(pBlock, nPin));
    const auto& list = Doc().m_listLines;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](const auto& p) { return IsAtPin(*p, pBlock, nPin); }));
}

int CViewEditOps::LinesOfPin(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock, int nPin) const {
    if (m_pPass) {
        m_pPass->LinesOfPin(lines, pBlock, nPin);
        return static_cast<int>(lines.size());
    }
    lines.clear();
    for (const auto& p : Doc().m_listLines)
        if (IsAtPin(*p, pBlock, nPin)) lines.push_back(p.get());
    return static_cast<int>(lines.size());
}

int CViewEditOps::InputLinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const {
    lines = m_pPass ? InputLinesIn(Doc(), m_pPass->Lines(), pBlock, m_pPass.get())
                    : InputLinesIn(Doc(), CLineIndex(Doc()), pBlock, nullptr);
    return static_cast<int>(lines.size());
}

// ---- Junction dots

void CViewEditOps::MergeLinesAtPin(CConnectLineObj* pLine, const CBlockObj* pBlock, bool bPrune, int nPin) {
    if (pLine) pLine->m_junctions.resize(pLine->m_route.size(), kNoDot);
    if (m_pPass && !bPrune) {
        // A connect step of a pass: the lines at the pin are read from the
        // pass's index where they stand, one output may hold hundreds.
        if (pLine) MarkPartingDotsWith(m_pPass->Lines().EndsAt(pBlock), *pLine, nPin);
        return;
    }
    std::vector<CConnectLineObj*> lines;
    LinesOfPin(lines, pBlock, nPin);
    if (pLine) MarkJunctionsAtPin(lines, *pLine, nPin);
    if (bPrune) PruneJunctions(lines);
}

void CViewEditOps::MarkJunctionsAtPin(std::span<CConnectLineObj* const> lines, CConnectLineObj& line,
                                      int nPin) {
    MarkPartingDotsWith(lines, line, nPin);
}

void CViewEditOps::MarkJunctionPair(CConnectLineObj& existing, CConnectLineObj& line, int nPin) {
    MarkPartingDot(existing, line, nPin);
}

void CViewEditOps::PruneJunctions(const std::vector<CConnectLineObj*>& lines) {
    if (m_pCrossingIndex && !m_bPruningNow) {
        // A separation pass re-examines the dots once, on the diagram it leaves.
        for (const CConnectLineObj* pLine : lines) m_deferredPrune.Insert(pLine);
        return;
    }
    // Made at the first dot: a moved diagram asks at every dot of every moved line.
    std::optional<CLinePointIndex> index;
    // Lines that share a pin share dots: each point is counted once (the
    // routes do not change here). In one array, not a node for each point.
    CPointerMap<uint64_t, int> counted;
    const auto countLinesAt = [&](QPoint pt) {
        const uint64_t nKey = (uint64_t(uint32_t(pt.x())) << 32) | uint32_t(pt.y());
        if (const int* pCounted = counted.Find(nKey)) return *pCounted;
        int nLines = 0;
        if (m_pCrossingIndex) {
            // A separation pass keeps its own index of the segments; a dot
            // stays where more than one line passes.
            m_pCrossingIndex->Sync();
            nLines = m_pCrossingIndex->CountLinesAt(pt, 2);
        } else {
            if (!index) index.emplace(Doc());
            nLines = index->CountLinesAt(pt);
        }
        counted.TryEmplace(nKey, nLines);
        return nLines;
    };
    for (CConnectLineObj* p : lines) {
        for (size_t i = 0; i < p->m_junctions.size(); ++i) {
            if (!p->HasJunction(i)) continue;
            if (i >= p->m_route.size()) {
                p->m_junctions[i] = kNoDot;
                continue;
            }
            p->m_junctions[i] = p->m_route[i];
            if (countLinesAt(p->m_route[i]) <= 1) p->m_junctions[i] = kNoDot;
        }
    }
}

// ---- Route tidying

namespace {

// An output left of the input it feeds: a six-point route to it is a step,
// not a turn back, and pulling its bends past the ends would enter the input
// from the right, along the stubs of the block's other pins.
bool IsForwardConnection(const CConnectLineObj& line) {
    const bool bSrcOutput = line.m_nSrcPin >= kFirstOutputSlot;
    const bool bDstOutput = line.m_nDstPin >= kFirstOutputSlot;
    if (bSrcOutput == bDstOutput) return false;
    const QPoint output = bSrcOutput ? line.m_ptStart : line.m_ptEnd;
    const QPoint input = bSrcOutput ? line.m_ptEnd : line.m_ptStart;
    return output.x() < input.x();
}

}  // namespace

void CViewEditOps::TidyDraggedRoute(CConnectLineObj& line) {
    std::vector<QPoint>& r = line.m_route;
    const int x1 = line.m_ptStart.x(), y1 = line.m_ptStart.y();
    const int x2 = line.m_ptEnd.x(), y2 = line.m_ptEnd.y();
    if (r.size() == 3) {
        r.erase(r.begin() + 1);
    } else if (r.size() == 4) {
        // A Z route: its vertical is pulled back 5 units inside the end it overshot.
        int x = r[1].x();
        bool bMoved = true;
        if (x2 < x1 && x > x1)
            x = x1 - 5;
        else if (x2 < x1 && x < x2)
            x = x2 + 5;
        else if (x2 >= x1 && x < x1)
            x = x1 + 5;
        else if (x2 >= x1 && x > x2)
            x = x2 - 5;
        else
            bMoved = false;
        r[1] = QPoint(x, y1);
        r[2] = QPoint(bMoved ? x : r[2].x(), y2);
    } else if (r.size() == 6 && !IsForwardConnection(line)) {
        // A route that turns back: start, r1, r2, r3, r4, end.
        int x1r = r[1].x();
        int x4r = r[4].x();
        if (x1 < x2) {
            if (x2 + 5 < x4r) {
                if (x1r >= x1 - 5) {
                    x1r = x1 - 5;
                    r[2] = QPoint(x1 - 5, r[2].y());
                    r[3] = QPoint(x4r, r[2].y());
                }
            } else {
                x4r = x2 + 5;
                r[2] = QPoint(x1r, r[3].y());
                r[3] = QPoint(x2 + 5, r[3].y());
            }
        } else if (x1 + 5 < x1r) {
            if (x4r >= x2 - 5) {
                x4r = x2 - 5;
                r[2] = QPoint(x1r, r[3].y());
                r[3] = QPoint(x2 - 5, r[3].y());
            }
        } else {
            x1r = x1 + 5;
            r[2] = QPoint(x1 + 5, r[2].y());
            r[3] = QPoint(x4r, r[2].y());
        }
        r[1] = QPoint(x1r, y1);
        r[4] = QPoint(x4r, y2);
    }
    // A bend pulled back beside an end near the area's edge stays inside.
    Doc().KeepRouteInside(&line);
    Host().InvalidateView();
}

// ---- Re-attaching a dragged end

void CViewEditOps::ReattachLineEnd(QPoint pt, CBlockObj* pNew, int nNewPin) {
    CViewEditor& ed = m_editor;
    CConnectLineObj* pLine = ed.m_pCurLine;
    const int nSelector = ed.m_nEndSelector;
    if (!pLine || !pNew || (nSelector != 1 && nSelector != -1)) return;
    const bool bMoveSecond = nSelector == 1;
    CBlockObj*& pMoving = bMoveSecond ? pLine->m_pDst : pLine->m_pSrc;
    int& nMovingPin = bMoveSecond ? pLine->m_nDstPin : pLine->m_nSrcPin;
    CBlockObj* pFixed = bMoveSecond ? pLine->m_pSrc : pLine->m_pDst;
    const int nFixedPin = bMoveSecond ? pLine->m_nSrcPin : pLine->m_nDstPin;
    if (!pFixed) return;
    CBlockObj* pRail = ed.PowerRail();
    const bool bLadder = Doc().IsLadder();

    int nVerdict = 0;
    if (IsInputPin(nNewPin) && pNew->m_nSource[nNewPin] != SLOT_OPEN)
        nVerdict = 1;
    else if ((IsOutputPin(nFixedPin) && IsOutputPin(nNewPin)) ||
             (IsInputPin(nFixedPin) && IsInputPin(nNewPin)))
        nVerdict = 1;
    if (!bMoveSecond && pFixed->IsKindOfClass("CBlockMale") && pNew->IsKindOfClass("CBlockFemale"))
        nVerdict = 1;
    if (nVerdict == 0) {
        // LineExists reads the fixed end from the line's drag direction.
        RestoreOnExit<int> keepDirection(pLine->m_bFromSource);
        pLine->m_bFromSource = bMoveSecond ? 1 : 0;
        if (Doc().LineExists(pLine, pNew, nNewPin)) nVerdict = 1;
    }
    if (nVerdict == 0) {
        const int nCompatible = IsInputPin(nNewPin) ? CheckPinCompatibility(pFixed, pNew, nNewPin)
                                                    : CheckPinCompatibility(pNew, pFixed, nFixedPin);
        if (!nCompatible) nVerdict = 1;
    }
    if (nVerdict == 0) {
        if (bLadder) {
            RestoreOnExit<CBlockObj*> keepBlock(pMoving);
            RestoreOnExit<int> keepPin(nMovingPin);
            pMoving = pNew;
            nMovingPin = nNewPin;
            if (FindRecursion(*pLine)) nVerdict = 2;
        } else if (CheckFeedbackRule(*pLine, pNew, nNewPin) != 0) {
            nVerdict = 2;
        }
    }
    DiagramRect rcPin;
    if (nVerdict == 0 && pNew != pRail && !Doc().GetObjectPinRect(rcPin, pNew, nNewPin)) nVerdict = 1;
    ed.m_nVerdict = nVerdict;
    if (nVerdict != 0) return;

    QPoint& ptMoving = bMoveSecond ? pLine->m_ptEnd : pLine->m_ptStart;
    QPoint& ptFixed = bMoveSecond ? pLine->m_ptStart : pLine->m_ptEnd;
    ptMoving = pNew == pRail ? QPoint(pRail->m_ptPos.x(), ptFixed.y())
                             : QPoint((rcPin.left + rcPin.right) / 2, (rcPin.top + rcPin.bottom) / 2);
    if (pRail && pFixed == pRail) ptFixed.setY(ptMoving.y());

    // The old pin is open again when this line was its only one.
    CBlockObj* pOld = pMoving;
    const int nOldPin = nMovingPin;
    if (IsLiveBlock(pOld) && nOldPin >= 0 && nOldPin < kPinSlots && CountLinesAtPin(pOld, nOldPin) == 1)
        pOld->m_nSource[nOldPin] = IsOutputPin(nOldPin) ? 0 : SLOT_OPEN;
    pMoving = pNew;
    nMovingPin = nNewPin;
    (bMoveSecond ? pLine->m_nDstNumber : pLine->m_nSrcNumber) = pNew->m_nNumber;

    if (bLadder && pRail && (pNew == pRail || pFixed == pRail)) {
        pLine->m_route = {pLine->m_ptStart, pLine->m_ptEnd};
    } else {
        pLine->m_route = FourPointRoute(pLine->m_ptStart, pLine->m_ptEnd);
    }
    RerouteLineEnds(*pLine);
    LinkLinePins(*pLine);
    pLine->m_junctions.assign(pLine->m_route.size(), kNoDot);
    if (CountLinesAtPin(pNew, nNewPin) > 1) MergeLinesAtPin(pLine, pNew, false, nNewPin);
    if (CountLinesAtPin(pFixed, nFixedPin) > 1) MergeLinesAtPin(pLine, pFixed, true, nFixedPin);
    // The junction dots of the lines left at the old pin.
    std::vector<CConnectLineObj*> remaining;
    if (IsLiveBlock(pOld) && LinesOfPin(remaining, pOld, nOldPin) > 0) PruneJunctions(remaining);
    // The drag of the end is over: the snapshot holds the line at rest, as
    // undo and redo must give it back.
    pLine->m_nFlagC = 0;
    Doc().TakeUndoSnapshot();
    Host().InvalidateView();
}

// ---- Feedback rule of function block diagrams

int CViewEditOps::FeedbackRow(int t) {
    if (InRange(t, 300, 307) || InRange(t, 400, 409) || InRange(t, 800, 802) || InRange(t, 808, 814) ||
        t == 823 || t == 830 || t == 831 || InRange(t, 848, 855))
        return 0;
    if (t == 605 || t == 607) return 1;
    if (t == 609 || t == 610) return 2;
    if (t == 803 || t == 804 || t == 806 || t == 807 || t == 819 || t == 860 || t == 861) return 4;
    if (t == 413 || InRange(t, 815, 818) || t == 821 || t == 822 || t == 847) return 5;
    return 3;
}

int CViewEditOps::FeedbackColumn(int t) {
    if (InRange(t, 300, 307) || InRange(t, 400, 409) || t == 413 || InRange(t, 800, 802) ||
        InRange(t, 808, 817) || t == 823 || t == 830 || t == 831 || InRange(t, 847, 855))
        return 0;
    if (t == 605 || t == 607) return 1;
    if (t == 609 || t == 610) return 2;
    if (InRange(t, 803, 805) || t == 807 || t == 820 || InRange(t, 832, 843) || t == 845 || t == 846 ||
        t == 856 || InRange(t, 860, 868))
        return 3;
    if (t == 806 || t == 818 || t == 819 || t == 821 || t == 822 || t == 879) return 4;
    return 5;
}

int CViewEditOps::FeedbackEntry(int nRow, int nColumn) {
    static constexpr int kTable[6][6] = {
        {1, 0, 2, 2, 1, 0}, {0, 0, 2, 2, 0, 2}, {2, 2, 0, 0, 0, 2},
        {2, 2, 0, 1, 1, 0}, {1, 0, 2, 2, 1, 2}, {2, 2, 0, 1, 1, 0},
    };
    if (nRow < 0 || nRow > 5 || nColumn < 0 || nColumn > 5) return 0;
    return kTable[nRow][nColumn];
}

int CViewEditOps::CheckFeedbackRule(const CConnectLineObj& line, const CBlockObj* pEnd, int nEndPin) const {
    const CBlockObj* pStart = line.m_pSrc;
    int nStartPin = line.m_nSrcPin;
    // While an end of the line is dragged, the loop starts at the end that stays.
    if (line.m_nFlagC && &line == m_editor.m_pCurLine && m_editor.m_nEndSelector != 0) {
        if (m_editor.m_nEndSelector == -1) {
            pStart = line.m_pDst;
            nStartPin = line.m_nDstPin;
        }
        pStart = BlockBeyondPair(Doc(), pStart, &nStartPin, m_pPass.get());
    }
    if (!pStart || !pEnd) return 0;
    bool bLoop = pStart == pEnd;
    if (!bLoop) {
        bLoop = IsOutputPin(nStartPin)
                    ? FindConnectorPath(pEnd, nEndPin, pStart, nStartPin, pStart, nStartPin)
                    : FindConnectorPath(pStart, nStartPin, pEnd, nEndPin, pEnd, nEndPin);
    }
    if (!bLoop) return 0;
    return FeedbackEntry(FeedbackRow(pStart->m_nType), FeedbackColumn(pEnd->m_nType));
}

bool CViewEditOps::FindConnectorPath(const CBlockObj* pTarget, int nTargetPin, const CBlockObj* pStart,
                                     int nStartPin, const CBlockObj* pCurrent, int nCurrentPin) const {
    const ConnectorPathEnds ends{pTarget, nTargetPin, pStart, nStartPin};
    // Inside a wiring pass its index and its order of the blocks serve every
    // step; otherwise an index is made for this search.
    if (m_pPass) {
        const CFeedbackOrder* pOrder = m_pPass->FeedbackOrder();
        return FindConnectorPathIn(Doc(), m_pPass->Lines(), m_pPass.get(), pOrder, ends, pCurrent,
                                   nCurrentPin);
    }
    const CLineIndex index(Doc());
    return FindConnectorPathIn(Doc(), index, nullptr, nullptr, ends, pCurrent, nCurrentPin);
}

// ---- Loop search of ladder diagrams

int CViewEditOps::FindRecursion(const CConnectLineObj& line) const {
    // The input end of the line: its second end when that is an input, else its first.
    const bool bSecond = IsInputPin(line.m_nDstPin);
    const CBlockObj* pBlock = bSecond ? line.m_pDst : line.m_pSrc;
    const int nPin = bSecond ? line.m_nDstPin : line.m_nSrcPin;
    if (!pBlock) return 0;
    const CLineIndex index(Doc(), &line);
    LadderLoopSearch search(Doc(), index, m_editor.PowerRail());
    return search.FindRecursion(*pBlock, nPin) ? 1 : 0;
}

// ---- Lines across blocks

int CViewEditOps::SeparateCrossingLines(TrackSearch search, PairFeeding feeding) {
    CDorvaDoc& doc = Doc();
    // Every separation runs connect steps and looks up connectors and lines.
    const WiringPass pass(*this);
    RestoreOnExit chaining(m_femalesOfOutput);
    if (feeding == PairFeeding::kChainedByNet) m_femalesOfOutput.emplace();
    m_bBlocksDeselected = false;
    std::vector<CConnectLineObj*> lines;
    for (const auto& p : doc.m_listLines) lines.push_back(p.get());
    // What the blocks draw beside themselves, measured once: the routes keep
    // off it, and so do the connectors placed later.
    const ViewContext view = m_editor.MakeContext();
    std::vector<BlockText> texts;
    for (const auto& p : doc.m_listObjects) AppendDrawnTexts(*p, view, texts);
    // The routes are drawn anew so that each net reads apart from the others;
    // a line that finds no clear route becomes a connector pair, as one that
    // runs across a block does.
    CNetClearance clearance(doc, texts);
    std::vector<CConnectLineObj*> routedApart;
    const std::vector<CConnectLineObj*> unclear =
        RouteNetsApart(lines, clearance, RouteJudgement::kGathered, search, &routedApart);
    // The connectors placed during the pass keep apart from other nets; none after it.
    RestoreOnExit clearanceInUse(m_pNetClearance);
    m_pNetClearance = &clearance;
    m_connectorsNearNets.clear();
    m_pairsRoutedDown.clear();
    m_connectorsOverTexts.clear();
    m_connectorsAlongNets.clear();
    m_spotSearch.joinedKeepOuts.clear();
    RedrawJunctionDots(lines);
    CPointerSet noClearRoute;
    noClearRoute.Reserve(unclear.size());
    for (const CConnectLineObj* pLine : unclear) noClearRoute.Insert(pLine);
    // A whole diagram may have thousands of lines to test and connectors to
    // place: the pass looks blocks and segments up by place.
    m_pCrossingIndex = std::make_unique<CCrossingIndex>(doc);
    for (const BlockText& t : texts) m_pCrossingIndex->AddDrawnText(t.rc, t.pBlock);
    // No connector is freed while the pass runs: once a pair no longer
    // fits, none will. The user is told once, the pass separates no more
    // lines, and those left stay as they are drawn.
    bool bOutOfConnectors = false;
    bool bAnySeparated = false;
    // A separation reads no more of the line list than its length and, from
    // its end back, the lines the indexes have not taken, and they take the
    // pair's lines before the next one: the pass may fill a removed line's
    // place with the last line until the loop ends. Not where each pair
    // takes an undo snapshot, which stores the whole list.
    std::optional<CWiringPass::LooseLineOrder> looseOrder;
    const auto loosenLineOrder = [&] {
        if (!m_bUndoOnConnect) looseOrder.emplace(*m_pPass, doc);
    };
    const auto separate = [&](CConnectLineObj* pLine) {
        bAnySeparated = true;
        if (!HasRoomForPair()) {
            bOutOfConnectors = true;
            looseOrder.reset();
            RefuseForLackOfConnectors();
            return true;
        }
        m_editor.m_pCurLine = pLine;
        m_editor.SelectLine(*pLine);
        // The line goes before its connectors look for their spots; a refused
        // separation leaves it. A line drawn since may have come where a
        // separated one was: only the same coming is the same line.
        const uint64_t nAddedAs = m_pPass->HoldsLine(pLine) ? m_pPass->LineAddedAs(pLine) : UINT64_MAX;
        m_pCrossingIndex->RemoveLine(pLine);
        clearance.RemoveLine(pLine);
        SeparateConnection(*pLine);
        const bool bKept = m_pPass->HoldsLine(pLine) && m_pPass->LineAddedAs(pLine) == nAddedAs;
        if (bKept) m_pCrossingIndex->AddLine(pLine);
        m_pCrossingIndex->Sync();
        // The pair's lines and connectors, which the next pairs keep apart from.
        clearance.Sync(view);
        return bKept;
    };
    // The lines to separate, by their place in the document.
    // In one array, not a node for each: a large diagram has hundreds.
    CPointerMap<const CConnectLineObj*, size_t> pending;
    for (size_t i = 0; i < lines.size(); ++i)
        if (!IsPairLine(*lines[i]) && (noClearRoute.Contains(lines[i]) || LineCrossesBlock(*lines[i])))
            pending.TryEmplace(lines[i], i);
    // Takes the line off the list; whether it is still to be separated. A
    // separation before may have removed it, and a pair's line come in its place.
    const auto takeOff = [&](const CConnectLineObj* pLine) {
        return pending.Erase(pLine) && m_pCrossingIndex->IsListed(pLine) && !IsPairLine(*pLine);
    };
    // Before a line is separated, those still to be separated that come
    // near its ends, where its connectors try their first spots, go first:
    // they would take those spots until they go (a line running back across
    // a deep diagram passes hundreds of pins). Those among them that come
    // out of an output near the input the line feeds, left of it, go after
    // it: their Males, which stand right of their output, would take the
    // few spots its Female has left of the input. A Male's line may run
    // along its own net's lines; a Female's leaves its pin along the pin's
    // row, where the lines of an output level with it run until they turn.
    std::vector<CConnectLineObj*> inWay;
    loosenLineOrder();
    const auto gatherInWay = [&](const CConnectLineObj& line) {
        if (pending.Contains(&line) && std::find(inWay.begin(), inWay.end(), &line) == inWay.end())
            inWay.push_back(const_cast<CConnectLineObj*>(&line));
        return false;
    };
    for (CConnectLineObj* pLine : lines) {
        if (bOutOfConnectors) break;
        if (!takeOff(pLine)) continue;
        inWay.clear();
        for (const QPoint pt : {pLine->m_ptStart, pLine->m_ptEnd})
            m_pCrossingIndex->AnyLineNear({pt.x() - kFirstSpotsReach, pt.y() - kFirstSpotsReach,
                                           pt.x() + kFirstSpotsReach, pt.y() + kFirstSpotsReach},
                                          gatherInWay);
        std::sort(inWay.begin(), inWay.end(), [&](const CConnectLineObj* a, const CConnectLineObj* b) {
            return *pending.Find(a) < *pending.Find(b);
        });
        const QPoint ptInput = InputEnd(*pLine);
        const auto itAfter = std::stable_partition(inWay.begin(), inWay.end(), [&](const CConnectLineObj* p) {
            const QPoint ptOutput = OutputEnd(*p);
            return ptOutput.x() >= ptInput.x() || !IsWithinFirstSpots(ptOutput, ptInput);
        });
        for (auto it = inWay.begin(); it != itAfter; ++it)
            if (!bOutOfConnectors && takeOff(*it)) separate(*it);
        if (!bOutOfConnectors) separate(pLine);
        for (auto it = itAfter; it != inWay.end(); ++it)
            if (!bOutOfConnectors && takeOff(*it)) separate(*it);
    }
    // A connector that found no free spot may stand across a line.
    for (CConnectLineObj* pLine : lines) {
        if (bOutOfConnectors) break;
        if (!m_pCrossingIndex->IsListed(pLine) || IsPairLine(*pLine)) continue;
        if (LineCrossesBlock(*pLine)) separate(pLine);
    }
    looseOrder.reset();
    PruneDeferredJunctions();
    // What still runs along another net, through its dots or over a text (a
    // route the pass did not draw) becomes a pair too, as does a route the
    // layout drew one unit beside another net's line, where the two draw as
    // one thick line. A route the pass drew was judged clear of all that,
    // more widely than here, and stays so while no pair has come since; a
    // pair's line that came beside it since takes another vertical at the
    // end of the pass.
    CPointerSet drawnByPass;
    drawnByPass.Reserve(routedApart.size());
    for (const CConnectLineObj* pLine : routedApart) drawnByPass.Insert(pLine);
    const auto isReadable = [&](const CConnectLineObj& line) {
        return clearance.IsReadable(line) &&
               (drawnByPass.Contains(&line) ||
                clearance.IsApartFromOtherNets(line.m_route, NetOfLine(line), 1));
    };
    lines.clear();
    for (const auto& p : doc.m_listLines)
        if (!IsPairLine(*p) && (bAnySeparated || !drawnByPass.Contains(p.get()))) lines.push_back(p.get());
    loosenLineOrder();
    for (CConnectLineObj* pLine : lines) {
        if (bOutOfConnectors) break;
        if (m_pCrossingIndex->IsListed(pLine) && !isReadable(*pLine) && separate(pLine))
            clearance.AddLine(pLine);
    }
    looseOrder.reset();
    PruneDeferredJunctions();
    // A connector whose line runs over a text, where every spot clear of it
    // was taken, looks again: the lines that took those spots have become
    // pairs by now (a line running back across the diagram is separated
    // late). So does one whose line runs along or beside another net's,
    // but it moves only to a spot clear in every way: its line may still
    // take another vertical below. The Females then stand in the order of
    // the pins they feed.
    std::vector<const CConnectLineObj*> movedAgain;
    for (CBlockObj* pConnector : std::exchange(m_connectorsOverTexts, {}))
        PlaceConnectorAgain(*pConnector, view, clearance, movedAgain);
    for (CBlockObj* pConnector : std::exchange(m_connectorsAlongNets, {}))
        PlaceConnectorAgain(*pConnector, view, clearance, movedAgain, true);
    // Females whose lines found no routes in the order of the pins from the
    // places the group held look for spots of their own in that order.
    for (CBlockObj* pFemale : OrderFemalesByPins(doc, view, clearance, *m_pCrossingIndex))
        PlaceConnectorAgain(*pFemale, view, clearance, movedAgain, true);
    // A pair's line runs along another net where no spot of its connector
    // kept it off: it takes another vertical where one is clear.
    lines.clear();
    const auto isNearNets = [this](const CBlockObj* p) { return p && m_connectorsNearNets.count(p); };
    for (const auto& p : doc.m_listLines)
        if (isNearNets(p->m_pSrc) || isNearNets(p->m_pDst)) lines.push_back(p.get());
    m_connectorsNearNets.clear();
    std::vector<CConnectLineObj*> routed = RoutePairLinesApart(lines, clearance);
    for (CConnectLineObj* pLine : routed) pLine->m_junctions.assign(pLine->m_route.size(), kNoDot);
    // The lines that took a vertical of their own as their pairs were made,
    // and are still there, are marked with the rest of their nets.
    for (CConnectLineObj* pLine : m_pairsRoutedDown)
        if (m_pCrossingIndex->IsListed(pLine)) routed.push_back(pLine);
    m_pairsRoutedDown.clear();
    RedrawJunctionDots(routed);
    m_pCrossingIndex.reset();
    m_spotSearch.joinedKeepOuts.clear();
    return 0;
}

bool CViewEditOps::KeepsNetsApart(const std::vector<QPoint>& route, const CBlockObj& connector,
                                  const CBlockObj* pBlock, int nPin, int nApart) const {
    if (!m_pNetClearance) return true;
    // A Male's line belongs to the net of the output that drives it; a Female's is a net of its own.
    const NetKey net = connector.m_nType == kTypeConnectorFemale ? NetKey(&connector, kFirstOutputSlot)
                                                                 : NetKey(pBlock, nPin);
    return m_pNetClearance->IsApartFromOtherNets(route, net, nApart);
}

void CViewEditOps::RedrawJunctionDots(const std::vector<CConnectLineObj*>& lines) {
    // The dots of each output's lines, as connecting them one after another
    // marks them. A line runs from one output, so the outputs' dots are
    // marked apart and in any order: each output is kept once in a pointer map.
    CPointerMap<std::pair<const CBlockObj*, int>, bool> outputs;
    outputs.Reserve(lines.size());
    for (const CConnectLineObj* pLine : lines) {
        if (IsOutputPin(pLine->m_nSrcPin)) outputs.TryEmplace({pLine->m_pSrc, pLine->m_nSrcPin});
        if (IsOutputPin(pLine->m_nDstPin)) outputs.TryEmplace({pLine->m_pDst, pLine->m_nDstPin});
    }
    std::vector<CConnectLineObj*> atPin;
    outputs.AnyOf([&](const std::pair<const CBlockObj*, int>& pin, bool) {
        LinesOfPin(atPin, pin.first, pin.second);
        if (atPin.size() >= 2) {
            for (CConnectLineObj* p : atPin) p->m_junctions.assign(p->m_route.size(), kNoDot);
            MarkPartingDots(atPin, pin.second);
        }
        return false;
    });
}

void CViewEditOps::PruneDeferredJunctions() {
    CDorvaDoc& doc = Doc();
    // The dots of the lines that lost a neighbour at a pin, on the lines still there.
    const auto deferredAtEnd = [&](const CConnectLineObj& line, bool bFirst) {
        const uint64_t* pAskedBefore =
            m_deferredPins.Find(bFirst ? std::pair<const CBlockObj*, int>(line.m_pSrc, line.m_nSrcPin)
                                       : std::pair<const CBlockObj*, int>(line.m_pDst, line.m_nDstPin));
        return pAskedBefore && m_pPass->LineAddedAs(&line) < *pAskedBefore;
    };
    std::vector<CConnectLineObj*> pruned;
    for (const auto& p : doc.m_listLines)
        if (m_deferredPrune.Contains(p.get()) || deferredAtEnd(*p, true) || deferredAtEnd(*p, false))
            pruned.push_back(p.get());
    m_deferredPrune.Clear();
    m_deferredPins.Clear();
    {
        RestoreOnExit pruning(m_bPruningNow);
        m_bPruningNow = true;
        PruneJunctions(pruned);
    }
}

bool CViewEditOps::LineCrossesBlock(const CConnectLineObj& line) const {
    if (m_pCrossingIndex) {
        m_pCrossingIndex->Sync();
        return m_pCrossingIndex->LineCrossesBlock(line);
    }
    const std::vector<QPoint>& r = line.m_route;
    for (size_t i = 0; i + 1 < r.size(); ++i) {
        const DiagramRect rcSegment = SegmentRect(r[i], r[i + 1]);
        for (const auto& p : Doc().m_listObjects) {
            DiagramRect rc;
            p->GetBodyRect(rc);
            rc = rc.Normalized();
            if (rcSegment.Intersects({rc.left - 2, rc.top - 5, rc.right + 2, rc.bottom})) return true;
        }
    }
    return false;
}
