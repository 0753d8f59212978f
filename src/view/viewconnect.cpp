// Connect mode: the two steps that draw a connection from pin to pin, the
// pin-kind compatibility rule, and lines between given pins.
#include <algorithm>
#include <memory>

#include "autolayout/drawnroute.h"
#include "autolayout/pairresolution.h"
#include "autolayout/wiringpass.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/pincentre.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

bool IsInputPin(int nPin) { return nPin >= 0 && nPin < kFirstOutputSlot; }
bool IsOutputPin(int nPin) { return nPin >= kFirstOutputSlot && nPin < kPinSlots; }

bool InRange(int n, int lo, int hi) { return n >= lo && n <= hi; }

// Asked at every connect step: the classes are told by the tag the block keeps, not their names.
bool IsMale(const CBlockObj& block) { return block.IsMaleConnector(); }
bool IsFemale(const CBlockObj& block) { return block.IsFemaleConnector(); }

bool IsPair(const CBlockObj& a, const CBlockObj& b) {
    return (IsFemale(a) && IsMale(b)) || (IsMale(a) && IsFemale(b));
}

void ClearJunctions(CConnectLineObj& line) {
    line.m_junctions.assign(line.m_route.size(),
                            QPoint(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction));
}

}  // namespace

// ---- Compatibility

int CViewEditOps::SourceKind(int nType) {
    if (nType == 608 || nType == 609 || nType == 610 || nType == 702) return 0;
    if (nType == 413 || nType == 805 || InRange(nType, 815, 818) || InRange(nType, 820, 822) ||
        nType == 826 || InRange(nType, 832, 847) || nType == 853 || nType == 856 || InRange(nType, 862, 879))
        return 1;
    if (nType == 803 || nType == 804 || nType == 806 || nType == 807 || nType == 819 || nType == 854 ||
        nType == 860 || nType == 861)
        return 2;
    if (nType == 900 || nType == 901) return 3;
    return 4;
}

int CViewEditOps::DestinationColumn(int nType, int nPin) {
    if (InRange(nType, 608, 610) || nType == 705) return 0;
    if (nType == 806 || nType == 819 || nType == 827 || nType == 853 || nType == 879)
        return nPin == 0 ? 1 : nPin == 1 ? 2 : 0;
    if (nType == 818 || nType == 821 || nType == 822) return nPin == 0 || nPin == 1 ? 1 : nPin == 2 ? 2 : 0;
    if (nType == 413 || InRange(nType, 815, 817) || nType == 847) return 1;
    if (InRange(nType, 803, 805) || nType == 807 || nType == 820 || InRange(nType, 832, 843) ||
        nType == 845 || nType == 846 || nType == 854 || InRange(nType, 860, 878))
        return 2;
    if (nType == 900 || nType == 901) return 3;
    return 4;
}

bool CViewEditOps::IsCompatible(int nSourceKind, int nDestinationColumn) {
    static constexpr int kMatrix[5][5] = {
        {1, 0, 1, 1, 0},  // analog value element
        {1, 0, 1, 1, 0},  // analog-output function
        {0, 1, 0, 1, 1},  // analog-input function with bit output
        {1, 1, 1, 1, 1},  // connector
        {0, 1, 0, 1, 1},  // other
    };
    if (nSourceKind < 0 || nSourceKind > 4 || nDestinationColumn < 0 || nDestinationColumn > 4) return false;
    return kMatrix[nSourceKind][nDestinationColumn] == 1;
}

int CViewEditOps::CheckPinCompatibility(const CBlockObj* pSrc, const CBlockObj* pDst, int nDstPin) const {
    if (!pSrc || !pDst) return 0;
    const CDorvaDoc& doc = Doc();
    // Connectors stand for the blocks beyond their pairs, and a Male for the
    // input its Female feeds: on several blocks (PWM, max/min, a segment
    // display ...) the kind of an input depends on which input it is.
    CWiringPass* pPass = m_pPass.get();
    if (IsFemale(*pSrc)) {
        pSrc = BlockBeyondPair(doc, pSrc, nullptr, pPass);
    } else if (IsMale(*pSrc)) {
        pSrc = BlockBeyondPair(doc, pSrc, &nDstPin, pPass);
    }
    if (IsMale(*pDst)) {
        pDst = BlockBeyondPair(doc, pDst, &nDstPin, pPass);
    } else if (IsFemale(*pDst)) {
        pDst = BlockBeyondPair(doc, pDst, nullptr, pPass);
    }
    return IsCompatible(SourceKind(pSrc->m_nType), DestinationColumn(pDst->m_nType, nDstPin)) ? 1 : 0;
}

// ---- Lines

void CViewEditOps::LinkLinePins(const CConnectLineObj& line) {
    if (line.m_pSrc && line.m_nSrcPin >= 0 && line.m_nSrcPin < kPinSlots)
        line.m_pSrc->m_nSource[line.m_nSrcPin] = line.m_nDstNumber;
    if (line.m_pDst && line.m_nDstPin >= 0 && line.m_nDstPin < kPinSlots)
        line.m_pDst->m_nSource[line.m_nDstPin] = line.m_nSrcNumber;
}

bool CViewEditOps::IsLiveBlock(const CBlockObj* pBlock) const {
    if (!pBlock) return false;
    if (pBlock == m_editor.PowerRail()) return true;
    if (m_pPass) return m_pPass->IsListed(pBlock);
    const auto& list = Doc().m_listObjects;
    return std::any_of(list.begin(), list.end(), [pBlock](const auto& p) { return p.get() == pBlock; });
}

void CViewEditOps::RerouteLineEnds(CConnectLineObj& line) {
    const CBlockObj* pRail = m_editor.PowerRail();
    if (!pRail || line.m_pSrc != pRail)
        Doc().MoveLineEnd(&line, line.m_ptStart.x(), line.m_ptStart.y(), 1, LineEndStyle(line.m_nSrcPin));
    if (!pRail || line.m_pDst != pRail)
        Doc().MoveLineEnd(&line, line.m_ptEnd.x(), line.m_ptEnd.y(), 0, LineEndStyle(line.m_nDstPin));
}

CConnectLineObj* CViewEditOps::AppendDrawnLine() {
    auto pNew = std::make_unique<CConnectLineObj>();
    pNew->CopyFrom(&m_editor.m_lineInProgress);
    CConnectLineObj* pLine = Doc().AddLine(std::move(pNew));
    m_editor.m_nConnectStep = 0;
    m_editor.m_bPinDrag = 0;
    RerouteLineEnds(*pLine);
    LinkLinePins(*pLine);
    ClearJunctions(*pLine);
    return pLine;
}

CConnectLineObj* CViewEditOps::CreateLineBetweenPins(QPoint pt1, CBlockObj* pBlock1, int nPin1, QPoint pt2,
                                                     CBlockObj* pBlock2, int nPin2, bool bDotsAtOutputLater) {
    if (!pBlock1 || !pBlock2) return nullptr;
    auto pNew = std::make_unique<CConnectLineObj>();
    pNew->m_ptStart = pt1;
    pNew->m_ptEnd = pt2;
    pNew->m_pSrc = pBlock1;
    pNew->m_pDst = pBlock2;
    pNew->m_nSrcPin = nPin1;
    pNew->m_nDstPin = nPin2;
    pNew->m_nSrcNumber = pBlock1->m_nNumber;
    pNew->m_nDstNumber = pBlock2->m_nNumber;
    pNew->m_route = FourPointRoute(pt1, pt2);
    CConnectLineObj* pLine = Doc().AddLine(std::move(pNew));
    Doc().MoveLineEnd(pLine, pt1.x(), pt1.y(), 1, LineEndStyle(nPin1));
    Doc().MoveLineEnd(pLine, pt2.x(), pt2.y(), 0, LineEndStyle(nPin2));
    LinkLinePins(*pLine);
    ClearJunctions(*pLine);
    // The dots at an output are redrawn for all its lines at once.
    const auto merge = [&](const CBlockObj* pBlock, int nPin) {
        if (!bDotsAtOutputLater || !IsOutputPin(nPin)) MergeLinesAtPin(pLine, pBlock, false, nPin);
    };
    if (CountLinesAtPin(pBlock1, nPin1) > 1)
        merge(pBlock1, nPin1);
    else if (CountLinesAtPin(pBlock2, nPin2) > 1)
        merge(pBlock2, nPin2);
    Host().InvalidateView();
    return pLine;
}

// ---- Connect steps

void CViewEditOps::ConnectStep(QPoint pt) { ConnectStep(pt, nullptr, -1, false); }

void CViewEditOps::ConnectStep(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced) {
    // The hover check has already refused this connection.
    if (!pBlock && m_editor.m_nVerdict != 0) {
        m_editor.CancelConnect();
        return;
    }
    if (m_editor.m_nConnectStep == 0)
        FirstConnectStep(pt, pBlock, nPin, bForced);
    else if (Doc().IsLadder())
        LastLadderStep(pt, pBlock, nPin, bForced);
    else
        LastConnectStep(pt, pBlock, nPin, bForced);
}

void CViewEditOps::FirstConnectStep(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced) {
    CViewEditor& ed = m_editor;
    CConnectLineObj& drawn = ed.m_lineInProgress;
    const bool bLadder = Doc().IsLadder();
    if (bLadder && !pBlock) {
        if (CBlockObj* pRail = ed.HitPowerRail(pt)) {
            const QPoint ptStart(pRail->m_ptPos.x(), pt.y());
            drawn.m_ptStart = drawn.m_ptEnd = ptStart;
            drawn.m_route = {ptStart};
            drawn.m_pSrc = pRail;
            drawn.m_pDst = nullptr;
            drawn.m_nSrcPin = kFirstOutputSlot;
            drawn.m_nSrcNumber = pRail->m_nNumber;
            ed.m_nConnectStep = 1;
            Host().InvalidateView();
            return;
        }
    }
    if (!pBlock) pBlock = HitTestPinArea(pt);
    if (pBlock && nPin < 0) nPin = ed.PinUnderPoint(*pBlock, pt);
    const std::optional<QPoint> pinStart = PinCentre(Doc(), pBlock, nPin);
    if (!pinStart) {
        ed.CancelConnect();
        return;
    }
    const QPoint ptStart = *pinStart;
    const bool bDriven = IsInputPin(nPin) && pBlock->m_nSource[nPin] != SLOT_OPEN;
    if (bLadder) {
        // An analog input takes one source only, and so does the analog input of a watchdog.
        const bool bSingleSource = pBlock->IsKindOfAnyClass({"CBlockACOMP", "CBlockATHTRG", "CBlockAAMP",
                                                             "CBlockADTRG", "CBlockAOutLAD"}) ||
                                   (pBlock->IsKindOfClass("CBlockAWDOG") && nPin == 1);
        if (bDriven && bSingleSource) {
            ed.CancelConnect();
            return;
        }
    } else if (bDriven && !bForced) {
        ed.CancelConnect();
        return;
    }
    drawn.m_ptStart = drawn.m_ptEnd = ptStart;
    drawn.m_route = {ptStart};
    drawn.m_route.reserve(4);
    drawn.m_pSrc = pBlock;
    drawn.m_pDst = nullptr;
    drawn.m_nSrcPin = nPin;
    drawn.m_nSrcNumber = pBlock->m_nNumber;
    ed.m_nConnectStep = 1;
    Host().InvalidateView();
}

void CViewEditOps::LastConnectStep(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced) {
    CViewEditor& ed = m_editor;
    CConnectLineObj& drawn = ed.m_lineInProgress;
    if (!pBlock) pBlock = HitTestPinArea(pt);
    if (!pBlock || !IsLiveBlock(drawn.m_pSrc)) {
        ed.CancelConnect();
        if (Doc().m_listObjects.empty()) {
            ed.m_nEditMode = MODE_SELECT;
            Host().SetViewCursor(ViewCursor::kArrow);
            Host().ReleaseCapture();
        }
        return;
    }
    if (nPin < 0) nPin = ed.PinUnderPoint(*pBlock, pt);
    const std::optional<QPoint> pinEnd = PinCentre(Doc(), pBlock, nPin);
    if (!pinEnd) {
        ed.CancelConnect();
        return;
    }
    const QPoint ptEnd = *pinEnd;
    CBlockObj* pFirst = drawn.m_pSrc;
    const int nFirstPin = drawn.m_nSrcPin;
    if (IsPair(*pFirst, *pBlock) || (IsInputPin(nPin) && pBlock->m_nSource[nPin] != SLOT_OPEN) ||
        (IsInputPin(nFirstPin) && IsInputPin(nPin)) || (IsOutputPin(nFirstPin) && IsOutputPin(nPin)))
        ed.m_nVerdict = 1;
    const int nCompatible = IsInputPin(nPin) ? CheckPinCompatibility(pFirst, pBlock, nPin)
                                             : CheckPinCompatibility(pBlock, pFirst, nFirstPin);
    if (!nCompatible) ed.m_nVerdict = 1;
    if (!bForced) {
        if (ed.m_nVerdict == 1 || (!m_bConnectingPair && CheckFeedbackRule(drawn, pBlock, nPin) != 0)) {
            ed.CancelConnect();
            return;
        }
    }
    drawn.m_ptEnd = ptEnd;
    drawn.m_pDst = pBlock;
    drawn.m_nDstPin = nPin;
    drawn.m_nDstNumber = pBlock->m_nNumber;
    SetFourPointRoute(drawn.m_route, drawn.m_ptStart, ptEnd);
    CConnectLineObj* pLine = AppendDrawnLine();
    if (CountLinesAtPin(pFirst, nFirstPin) > 1)
        MergeLinesAtPin(pLine, pFirst, false, nFirstPin);
    else if (CountLinesAtPin(pBlock, nPin) > 1)
        MergeLinesAtPin(pLine, pBlock, false, nPin);
    if (m_bUndoOnConnect) Doc().TakeUndoSnapshot();
    if (bForced) ed.m_nVerdict = 0;
    Host().InvalidateView();
}

void CViewEditOps::LastLadderStep(QPoint pt, CBlockObj* pBlock, int nPin, bool bForced) {
    CViewEditor& ed = m_editor;
    CConnectLineObj& drawn = ed.m_lineInProgress;
    CBlockObj* pRail = ed.PowerRail();
    CBlockObj* pFirst = drawn.m_pSrc;
    const int nFirstPin = drawn.m_nSrcPin;
    if (!pBlock && ed.HitPowerRail(pt)) pBlock = pRail;
    // The first block may have been deleted while the connection was drawn.
    if (!IsLiveBlock(pFirst)) {
        ed.CancelConnect();
        return;
    }
    if (pBlock && pBlock == pRail) {
        if (pFirst == pRail) {
            ed.CancelConnect();
            return;
        }
        if (IsOutputPin(nFirstPin) || pFirst->IsKindOfClass("CBlockMale") ||
            !CheckPinCompatibility(pRail, pFirst, nFirstPin))
            ed.m_nVerdict = 1;
        if (!bForced && ed.m_nVerdict == 1) {
            ed.CancelConnect();
            return;
        }
        drawn.m_ptEnd = QPoint(pRail->m_ptPos.x(), drawn.m_ptStart.y());
        drawn.m_pDst = pRail;
        drawn.m_nDstPin = kFirstOutputSlot;
        drawn.m_nDstNumber = pRail->m_nNumber;
        drawn.m_route = {drawn.m_ptStart, drawn.m_ptEnd};
    } else {
        if (!pBlock) pBlock = HitTestPinArea(pt);
        if (!pBlock) {
            ed.CancelConnect();
            return;
        }
        if (nPin < 0) nPin = ed.PinUnderPoint(*pBlock, pt);
        const std::optional<QPoint> pinEnd = PinCentre(Doc(), pBlock, nPin);
        if (!pinEnd) {
            ed.CancelConnect();
            return;
        }
        const QPoint ptEnd = *pinEnd;
        std::vector<CConnectLineObj*> lines;
        ed.LinesOfBlock(lines, pBlock);
        const bool bDuplicate = std::any_of(lines.begin(), lines.end(), [&](const CConnectLineObj* p) {
            return (p->m_pSrc == pFirst && p->m_nSrcPin == nFirstPin && p->m_pDst == pBlock &&
                    p->m_nDstPin == nPin) ||
                   (p->m_pDst == pFirst && p->m_nDstPin == nFirstPin && p->m_pSrc == pBlock &&
                    p->m_nSrcPin == nPin);
        });
        const bool bSlotCode = IsInputPin(nPin) && pBlock->m_nSource[nPin] > SLOT_OPEN &&
                               pBlock->m_nSource[nPin] <= kNoBlockSourceLast;
        if (IsPair(*pFirst, *pBlock) || (IsInputPin(nFirstPin) && IsInputPin(nPin)) ||
            (IsOutputPin(nFirstPin) && IsOutputPin(nPin)) || pBlock == pFirst || bSlotCode || bDuplicate)
            ed.m_nVerdict = 1;
        const int nCompatible = IsInputPin(nPin) ? CheckPinCompatibility(pFirst, pBlock, nPin)
                                                 : CheckPinCompatibility(pBlock, pFirst, nFirstPin);
        if (!nCompatible) ed.m_nVerdict = 1;
        if (!bForced && ed.m_nVerdict == 1) {
            ed.CancelConnect();
            return;
        }
        drawn.m_ptEnd = ptEnd;
        drawn.m_pDst = pBlock;
        drawn.m_nDstPin = nPin;
        drawn.m_nDstNumber = pBlock->m_nNumber;
        if (pFirst == pRail) {
            // A rung from the rail stays horizontal at the height of the pin.
            drawn.m_ptStart.setY(ptEnd.y());
            drawn.m_route = {drawn.m_ptStart, ptEnd};
        } else {
            SetFourPointRoute(drawn.m_route, drawn.m_ptStart, ptEnd);
        }
    }
    // The line is judged where it would be, without entering the document's list.
    if (!bForced && FindRecursion(drawn)) {
        ed.CancelConnect();
        return;
    }
    CBlockObj* pSecond = drawn.m_pDst;
    const int nSecondPin = drawn.m_nDstPin;
    CConnectLineObj* pLine = AppendDrawnLine();
    if (pFirst != pRail && CountLinesAtPin(pFirst, nFirstPin) > 1)
        MergeLinesAtPin(pLine, pFirst, false, nFirstPin);
    if (CountLinesAtPin(pSecond, nSecondPin) > 1) MergeLinesAtPin(pLine, pSecond, false, nSecondPin);
    if (m_bUndoOnConnect) Doc().TakeUndoSnapshot();
    if (bForced) ed.m_nVerdict = 0;
    Host().InvalidateView();
}
