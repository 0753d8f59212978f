// The spot search of a separation's connectors: the spots beside the line's
// ends in try order, each judged by the spot itself, the label the
// connector is to be drawn with, and the line it is to get.
#include "autolayout/connectorspot.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>

#include "autolayout/connectorink.h"
#include "autolayout/crossingindex.h"
#include "autolayout/drawnroute.h"
#include "autolayout/netclearance.h"
#include "autolayout/pairresolution.h"
#include "autolayout/pairseparation.h"
#include "autolayout/segmentrect.h"
#include "autolayout/separationeditor.h"
#include "autolayout/spotlattice.h"
#include "autolayout/spottries.h"
#include "autolayout/stretchverdicts.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"

namespace {

constexpr int kSpotStep = 20;
// Units from an input pin to the far side of a Female made beside it at
// the farthest column of its spots.
constexpr int kFemaleReach = -kFemaleBesideInput.x() + kSpotStep * (CSpotLattice::kColumns - 1);

DiagramRect BodyRect(const CBlockObj& block) {
    DiagramRect rc;
    block.GetBodyRect(rc);
    return rc;
}

DiagramRect Moved(DiagramRect rc, QPoint by) {
    rc.left += by.x();
    rc.right += by.x();
    rc.top += by.y();
    rc.bottom += by.y();
    return rc;
}

// The centre of a pin's rectangle, where a line's route ends.
std::optional<QPoint> PinCentre(const CBlockObj& block, int nPin) {
    DiagramRect rc;
    if (!block.GetPinRect(rc, nPin, 5)) return std::nullopt;
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// A spot on or beyond the edges of the diagram is taken.
bool IsBeyondEdges(const CDorvaDoc& doc, const DiagramRect& rc) {
    const int nWidth = doc.m_rcExtent.right;
    const int nHeight = doc.m_rcExtent.bottom;
    return rc.left <= 0 || rc.top <= 0 || rc.left >= nWidth || rc.right >= nWidth || rc.top >= nHeight ||
           rc.bottom >= nHeight;
}

// The rectangle lies on or beyond the edges, or meets a block other than
// pExcept (its SpotRect widened by 2 for a connector, 5 for any other, on
// the left and right, and by 5 at the top) or a route segment widened by
// 2: the test of a connector's spot, which its label keeps to as well. A
// separation pass asks its index of the blocks and lines.
bool IsRectTaken(const CDorvaDoc& doc, const CCrossingIndex* pIndex, const DiagramRect& rc,
                 const CBlockObj* pExcept) {
    if (IsBeyondEdges(doc, rc)) return true;
    if (pIndex) return pIndex->IsMetByBlockOrLine(rc, pExcept);
    for (const auto& p : doc.m_listObjects) {
        if (p.get() == pExcept) continue;
        const DiagramRect rcBody = SpotRect(*p);
        const int nWiden = IsConnectorBlock(*p) ? 2 : 5;
        if (rc.Intersects({rcBody.left - nWiden, rcBody.top - 5, rcBody.right + nWiden, rcBody.bottom}))
            return true;
    }
    for (const auto& pLine : doc.m_listLines)
        if (RouteMeets(pLine->m_route, rc)) return true;
    return false;
}

// The shift that brings the rectangle off the edges, as IsBeyondEdges tells
// them, across and down; none when it lies inside.
QPoint ShiftOffEdges(const CDorvaDoc& doc, const DiagramRect& rc) {
    const auto along = [](int nLow, int nHigh, int nEnd) {
        if (nLow <= 0) return 1 - nLow;
        return nHigh >= nEnd ? nEnd - 1 - nHigh : 0;
    };
    return {along(rc.left, rc.right, doc.m_rcExtent.right), along(rc.top, rc.bottom, doc.m_rcExtent.bottom)};
}

}  // namespace

void VerticalsBesideMiddle(QPoint ptOutput, QPoint ptInput, std::vector<int>& xs) {
    xs.clear();
    FirstVerticalBesideMiddle(ptOutput, ptInput, [&xs](int x) {
        xs.push_back(x);
        return false;
    });
}

void VerticalsFromInput(QPoint ptOutput, QPoint ptInput, std::vector<int>& xs) {
    xs.clear();
    if (ptOutput.y() == ptInput.y()) return;
    for (int x = ptInput.x() - kPairStub; x >= ptOutput.x() + kPairStub; x -= kPairTrackPitch)
        xs.push_back(x);
}

void RouteDown(QPoint ptFirst, QPoint ptSecond, int x, std::vector<QPoint>& route) {
    route.assign({ptFirst, QPoint(x, ptFirst.y()), QPoint(x, ptSecond.y()), ptSecond});
}

// ---- What a pair's lines keep clear of

BlockKeepOut BlockKeepOut::Of(const CBlockObj& block, const DiagramRect& rcLabel) {
    const DiagramRect rcBody = BodyRect(block).Normalized();
    BlockKeepOut keepOut{rcBody, {}, rcLabel, rcBody};
    for (int nPin = 0; nPin < kPinSlots; ++nPin) {
        const std::optional<QPoint> pt =
            block.m_nPinKind[size_t(nPin)] != PIN_NONE ? PinCentre(block, nPin) : std::nullopt;
        if (!pt) continue;
        const int xEdge = nPin < kFirstOutputSlot ? keepOut.rcBody.left : keepOut.rcBody.right;
        keepOut.stubs.push_back({nPin, *pt, QPoint(xEdge, pt->y())});
        DiagramRect& rc = keepOut.rcReach;
        rc = {std::min({rc.left, pt->x(), xEdge}), std::min(rc.top, pt->y()),
              std::max({rc.right, pt->x(), xEdge}), std::max(rc.bottom, pt->y())};
    }
    return keepOut;
}

BlockKeepOut BlockKeepOut::Moved(QPoint by) const {
    BlockKeepOut moved{::Moved(rcBody, by), stubs, rcLabel.IsEmpty() ? rcLabel : ::Moved(rcLabel, by),
                       ::Moved(rcReach, by)};
    for (Stub& stub : moved.stubs) {
        stub.ptFrom += by;
        stub.ptTo += by;
    }
    return moved;
}

bool BlockKeepOut::IsMetBy(const std::vector<QPoint>& route, int nOwnPin, QPoint by) const {
    // The route is moved back by the shift, rather than the keep-out and its
    // many stubs by it: a spot search asks this for every route it judges.
    // The bounds of the whole route moved back, gathered on the way for the label.
    DiagramRect rcRoute{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const QPoint a = route[i] - by;
        const QPoint b = route[i + 1] - by;
        // The segment's bounds: routes run across and down, so a segment is its bounds.
        const DiagramRect rc = DiagramRect{a.x(), a.y(), b.x(), b.y()}.Normalized();
        rcRoute = {std::min(rcRoute.left, rc.left), std::min(rcRoute.top, rc.top),
                   std::max(rcRoute.right, rc.right), std::max(rcRoute.bottom, rc.bottom)};
        if (rc.right < rcReach.left || rc.left > rcReach.right || rc.bottom < rcReach.top ||
            rc.top > rcReach.bottom)
            continue;
        if (rc.left < rcBody.right && rc.right > rcBody.left && rc.top < rcBody.bottom &&
            rc.bottom > rcBody.top)
            return true;
        for (const Stub& stub : stubs)
            if (rc.top <= stub.ptFrom.y() && stub.ptFrom.y() <= rc.bottom && stub.nPin != nOwnPin &&
                rc.left <= std::max(stub.ptFrom.x(), stub.ptTo.x()) &&
                std::min(stub.ptFrom.x(), stub.ptTo.x()) <= rc.right)
                return true;
    }
    if (rcLabel.IsEmpty() || route.size() < 2) return false;
    // Each segment's rectangle (SegmentRect) lies within the route's bounds
    // widened by 2: a label beside them all is met by none, and most are.
    if (!rcLabel.Intersects({rcRoute.left - 2, rcRoute.top - 2, rcRoute.right + 2, rcRoute.bottom + 2}))
        return false;
    return RouteMeets(route, ::Moved(rcLabel, by));
}

bool RouteMeets(const std::vector<QPoint>& route, const DiagramRect& rc) {
    for (size_t i = 0; i + 1 < route.size(); ++i)
        if (rc.Intersects(SegmentRect(route[i], route[i + 1]))) return true;
    return false;
}

const std::vector<QPoint>& RouteAsDrawn(CDorvaDoc& doc, CConnectLineObj& line, QPoint ptFirst, int nFirstPin,
                                        QPoint ptSecond, int nSecondPin) {
    line.m_ptStart = ptFirst;
    line.m_ptEnd = ptSecond;
    line.m_nSrcPin = nFirstPin;
    line.m_nDstPin = nSecondPin;
    SetFourPointRoute(line.m_route, ptFirst, ptSecond);
    doc.MoveLineEnd(&line, ptFirst.x(), ptFirst.y(), 1, LineEndStyle(nFirstPin));
    doc.MoveLineEnd(&line, ptSecond.x(), ptSecond.y(), 0, LineEndStyle(nSecondPin));
    return line.m_route;
}

// ---- The pair being placed

void CPairInPlacing::NoteConnector(const CConnectLineObj& line, const CBlockObj& connector, CDorvaDoc& doc,
                                   const CBlockObj* pBlock, int nPin) {
    if (&line != m_pLine) *this = CPairInPlacing();
    m_pLine = &line;
    const size_t i = connector.m_nType == kTypeConnectorFemale ? 0 : 1;
    m_connectors[i] = &connector;
    m_joins[i].reset();
    m_placed[i].reset();
    DiagramRect rcPin;
    if (pBlock && doc.GetObjectPinRect(rcPin, pBlock, nPin))
        m_joins[i] =
            Join{QPoint((rcPin.left + rcPin.right) / 2, (rcPin.top + rcPin.bottom) / 2), nPin, pBlock};
}

std::optional<size_t> CPairInPlacing::SlotOf(const CBlockObj& connector) const {
    for (size_t i = 0; i < m_connectors.size(); ++i)
        if (m_connectors[i] == &connector) return i;
    return std::nullopt;
}

const CPairInPlacing::Join* CPairInPlacing::JoinOf(const CBlockObj& connector) const {
    const std::optional<size_t> i = SlotOf(connector);
    return i && m_joins[*i] ? &*m_joins[*i] : nullptr;
}

const CPairInPlacing::Placed* CPairInPlacing::PartnerOf(const CBlockObj& connector) const {
    const std::optional<size_t> i = SlotOf(connector);
    return i && m_placed[1 - *i] ? &*m_placed[1 - *i] : nullptr;
}

void CPairInPlacing::SetPlaced(const CBlockObj& connector, Placed placed) {
    const std::optional<size_t> i = SlotOf(connector);
    if (!i) return;
    m_placed[*i] = std::move(placed);
    if (m_placed[1 - *i]) *this = CPairInPlacing();
}

// ---- The spot search

void CPairSeparation::NoteConnectorJoin(const CConnectLineObj& line, const CBlockObj& connector,
                                        const CBlockObj* pBlock, int nPin) {
    // A rung drawn from the power rail takes the height of its pin: no route to judge.
    if (pBlock == m_editor.PowerRail()) pBlock = nullptr;
    m_pairInPlacing.NoteConnector(line, connector, m_editor.Doc(), pBlock, nPin);
}

QPoint CPairSeparation::NextSpotOffset(const CBlockObj& connector, int nTry) {
    if (nTry < 0 || nTry > kLastSpotTry) return {};
    const auto [x, y] = kSpotCellOfTry[size_t(nTry)];
    return {connector.m_nType == kTypeConnectorFemale ? -x : x, y};
}

bool CPairSeparation::IsSpotBlocked(const CBlockObj& connector, QPoint offset) const {
    if (m_pCrossingIndex) m_pCrossingIndex->Sync();
    return IsRectTaken(m_editor.Doc(), m_pCrossingIndex.get(), Moved(SpotRect(connector), kSpotStep * offset),
                       &connector);
}

std::optional<int> CPairSeparation::PlaceConnector(CBlockObj& connector, const QString& strLabel,
                                                   bool bHalfStepsToo) {
    CDorvaDoc& doc = m_editor.Doc();
    const bool bFemale = connector.m_nType == kTypeConnectorFemale;
    // Drawn where LabelOfBlock puts a connector's label. Its text comes from
    // the pair's lines, which are not there yet: without a document it
    // names nothing, and takes the text given.
    AboveLabel label = LabelOfBlock(connector, ViewContext());
    label.strText = strLabel;
    const DiagramRect rcLabel = LabelRect(connector, label);
    const bool bLabel = !rcLabel.IsEmpty();
    const CPairInPlacing::Join* pJoin = m_pairInPlacing.JoinOf(connector);
    const CPairInPlacing::Placed* pPartner = m_pairInPlacing.PartnerOf(connector);
    const int nPin = bFemale ? kFirstOutputSlot : 0;
    const BlockKeepOut keepOut = BlockKeepOut::Of(connector, rcLabel);
    // Its mark and stub, which the partner's line, not drawn yet, keeps off.
    const DiagramRect ink = ConnectorInk(connector);
    const std::optional<QPoint> ptPin = PinCentre(connector, nPin);
    // The route of the connector's line once it is moved by the offset from where the search began.
    // A route lasts until the next is made: one line routes them all. The
    // spot found clear is the last one routed, and its route is the one kept.
    // The line is kept from search to search, with the storage of its route.
    if (!m_pSpotRouting) m_pSpotRouting = std::make_unique<CConnectLineObj>();
    CConnectLineObj& routing = *m_pSpotRouting;
    std::optional<QPoint> routedBy;
    const std::vector<QPoint> noRoute;
    const auto routeAt = [&](QPoint by) -> const std::vector<QPoint>& {
        if (!pJoin || !ptPin) return noRoute;
        if (routedBy != by) {
            RouteAsDrawn(doc, routing, pJoin->ptPin, pJoin->nPin, *ptPin + by, nPin);
            routedBy = by;
        }
        return routing.m_route;
    };

    // A separation pass finds every spot taken by a block or a line in one
    // search of its index (around a crowded column nearly all are), and
    // those where the label would lie past the edges. Of the spots left, a
    // second search finds those where a block or a line meets the label,
    // once the label was asked about at a few spots one by one: most
    // searches take one of the first spots they judge.
    std::optional<CSpotLattice> blocked;
    std::optional<CSpotLattice> labelTaken;
    constexpr int kLabelsAskedAlone = 2;
    int nLabelsAsked = 0;
    bool bLabelsMarked = false;
    // Where the search began, and where the connector stood when the
    // lattices were marked, for the spots around it: a search from another
    // place (half a step away, or inside the area) marks them anew.
    const QPoint ptStart = connector.m_ptPos;
    QPoint ptLattice = ptStart;
    const auto markLattices = [&] {
        ptLattice = connector.m_ptPos;
        m_pCrossingIndex->Sync();
        blocked.emplace(SpotRect(connector), kSpotStep, bFemale);
        if (bLabel) {
            labelTaken.emplace(Moved(rcLabel, ptLattice - ptStart), kSpotStep, bFemale);
            labelTaken->MarkBeyond(doc.m_rcExtent.right, doc.m_rcExtent.bottom);
            blocked->MarkAlso(*labelTaken);
        }
        m_pCrossingIndex->MarkBlockedSpots(*blocked, &connector);
        nLabelsAsked = 0;
        bLabelsMarked = false;
    };
    if (m_pCrossingIndex) markLattices();
    // The spot as the connector's own rectangle and the label's place in the
    // area judge it, outside a pass (which has the lattices).
    const auto isBlocked = [&](QPoint offset) {
        return (bLabel &&
                IsBeyondEdges(doc, Moved(rcLabel, connector.m_ptPos - ptStart + kSpotStep * offset))) ||
               IsSpotBlocked(connector, offset);
    };
    // Clear besides: the label meets no block and no line, and the pair's
    // lines run over neither the blocks they join nor the labels of those
    // blocks, nor over the partner standing already nor any other
    // connector (as over a text); the partner's line runs over neither this
    // connector nor its label. Asked only of a free spot, the cheaper tests
    // first: a route is made only for a spot that passes them.
    // What the line keeps clear of at the block it joins, worked out for the first route judged.
    // A pass keeps it for the block's next connectors.
    const BlockKeepOut* pJoinKeepOut = nullptr;
    std::optional<BlockKeepOut> joinKeepOut;
    const auto joinedBlock = [&]() -> const BlockKeepOut& {
        if (pJoinKeepOut) return *pJoinKeepOut;
        const CBlockObj& block = *pJoin->pBlock;
        // A pass finds the label where the layout measured it.
        const auto keepOutOf = [&] {
            return BlockKeepOut::Of(block, DrawnLabelRect(block, m_editor.MakeContext()));
        };
        if (m_pCrossingIndex && !IsConnectorBlock(block)) {
            auto [it, bNew] = m_spotSearch.joinedKeepOuts.try_emplace(&block);
            if (bNew) it->second = keepOutOf();
            pJoinKeepOut = &it->second;
        } else {
            pJoinKeepOut = &joinKeepOut.emplace(keepOutOf());
        }
        return *pJoinKeepOut;
    };
    // What the blocks there draw beside themselves, and the other
    // connectors' marks and stubs; without a pass looked for in the
    // document once, when the first spot is judged.
    std::optional<std::vector<DiagramRect>> drawnTexts;
    const auto isOverDrawnText = [&](const DiagramRect& rc) {
        if (m_pCrossingIndex) return m_pCrossingIndex->IsOverDrawnText(rc, &connector);
        if (!drawnTexts) {
            drawnTexts.emplace();
            const ViewContext view = m_editor.MakeContext();
            for (const auto& p : doc.m_listObjects) {
                if (p.get() == &connector) continue;
                for (const DiagramRect& rcText : DrawnTexts(*p, view)) drawnTexts->push_back(rcText);
                if (IsConnectorBlock(*p)) drawnTexts->push_back(ConnectorInk(*p));
            }
        }
        return std::any_of(drawnTexts->begin(), drawnTexts->end(),
                           [&](const DiagramRect& rcText) { return rcText.Intersects(rc); });
    };
    // The Females already feeding other pins of the block this one is to
    // feed, by the height of the pin each feeds: a Female stands in the order
    // of the pins, so that the lines of neighbouring pins do not cross. Nor
    // does it stand across the row out of another pin with a line, as far as
    // a Female of that pin stands from it: the line may become a pair later,
    // its Female left no way out of the pin.
    std::vector<std::pair<int, int>>& femalesBeside =
        m_spotSearch.femalesBeside;  // pin height, Female height
    femalesBeside.clear();
    std::vector<DiagramRect>& rowsBeside = m_spotSearch.rowsBeside;
    rowsBeside.clear();
    const std::optional<QPoint> ptOwnPin =
        pJoin && bFemale ? PinCentre(*pJoin->pBlock, pJoin->nPin) : std::nullopt;
    if (ptOwnPin && m_pNetClearance) {
        std::vector<CConnectLineObj*>& atPin = m_spotSearch.atPin;
        for (int nOther = 0; nOther < pJoin->pBlock->m_nInputCount && nOther < kFirstOutputSlot; ++nOther) {
            if (nOther == pJoin->nPin) continue;
            const std::optional<QPoint> ptOther = PinCentre(*pJoin->pBlock, nOther);
            if (!ptOther || m_editor.LinesOfPin(atPin, pJoin->pBlock, nOther) == 0) continue;
            rowsBeside.push_back(
                {ptOther->x() - kFemaleReach, ptOther->y(), ptOther->x() + 1, ptOther->y() + 1});
            for (const CConnectLineObj* pLine : atPin)
                for (const CBlockObj* pEnd : {pLine->m_pSrc, pLine->m_pDst})
                    if (pEnd && pEnd->m_nType == kTypeConnectorFemale && pEnd != &connector)
                        femalesBeside.emplace_back(ptOther->y(), pEnd->m_ptPos.y());
        }
    }
    // by is measured from where the search began, wherever it restarted.
    const auto isInPinOrder = [&](QPoint by) {
        const int y = ptStart.y() + by.y();
        const DiagramRect rcBodyHere = Moved(keepOut.rcBody, by);
        const DiagramRect rcLabelHere = Moved(rcLabel, by);
        return std::all_of(femalesBeside.begin(), femalesBeside.end(),
                           [&](const std::pair<int, int>& f) {
                               return f.first < ptOwnPin->y() ? f.second < y : f.second > y;
                           }) &&
               std::none_of(rowsBeside.begin(), rowsBeside.end(), [&](const DiagramRect& rc) {
                   return rc.Intersects(rcBodyHere) || (bLabel && rc.Intersects(rcLabelHere));
               });
    };
    // A line of the pair's ends, which tell its net and whose own texts it
    // may pass, asks about the routes down another vertical.
    std::optional<CConnectLineObj> asking;
    // What a stretch meets that is the same wherever the connector stands:
    // the lines of many spots share their stretches (from the joined pin to
    // each vertical, down a vertical to each row of spots), each judged once.
    CStretchVerdicts& stretches = m_spotSearch.stretches;
    stretches.Forget();
    std::vector<QPoint>& stretch = m_spotSearch.stretch;
    const auto isStretchClearOfTexts = [&](QPoint a, QPoint b) {
        stretch = {a, b};
        return !isOverDrawnText(SegmentRect(a, b)) && !joinedBlock().IsMetBy(stretch, pJoin->nPin) &&
               !(pPartner && pPartner->connector.IsMetBy(stretch));
    };
    // The row from the joined pin to the farthest vertical of a spot of the
    // lattice around where the connector stands.
    std::pair<QPoint, QPoint> pinRow;
    if (pJoin && ptPin) {
        const int xFar = ptPin->x() + (bFemale ? -1 : 1) * kSpotStep * (CSpotLattice::kColumns - 1);
        pinRow = {QPoint(std::min(pJoin->ptPin.x(), xFar), pJoin->ptPin.y()),
                  QPoint(std::max(pJoin->ptPin.x(), xFar), pJoin->ptPin.y())};
    }
    // A row out of the joined pin meets what a shorter one on its side meets
    // and more: the farthest known clear of the texts, and the nearest known
    // over one, tell of the rows between without a search.
    struct Reach {
        int nClearTo = -1;
        int nMetFrom = INT_MAX;
    };
    std::array<Reach, 2> textsOutOfPin;  // right of the pin, left of it
    const auto isClearOfTextsOutOfPin = [&](QPoint ptTurn) {
        const bool bLeft = ptTurn.x() < pJoin->ptPin.x();
        const int nLength = std::abs(ptTurn.x() - pJoin->ptPin.x());
        Reach& reach = textsOutOfPin[bLeft ? 1 : 0];
        const auto judgeLength = [&](int n) {
            const bool bClear =
                isStretchClearOfTexts(pJoin->ptPin, ptTurn + QPoint(bLeft ? nLength - n : n - nLength, 0));
            (bClear ? reach.nClearTo : reach.nMetFrom) = n;
        };
        // Most rows out of a pin are clear to the row's end: asked first, it tells them all.
        const int nToEnd = bLeft ? pJoin->ptPin.x() - pinRow.first.x() : pinRow.second.x() - pJoin->ptPin.x();
        if (reach.nClearTo < 0 && reach.nMetFrom == INT_MAX && nToEnd > nLength) judgeLength(nToEnd);
        if (nLength > reach.nClearTo && nLength < reach.nMetFrom) judgeLength(nLength);
        return nLength <= reach.nClearTo;
    };
    // Whether the stretch keeps off the texts, the same for every spot.
    const auto isStretchClearOfTextsHere = [&](QPoint a, QPoint b) {
        if (a == pJoin->ptPin && a.y() == b.y() && a != b) return isClearOfTextsOutOfPin(b);
        return stretches.Get(a, b, CStretchVerdicts::kClearOfTexts, isStretchClearOfTexts);
    };
    // The partner's line, not drawn yet, is of another net than this one's
    // (a Female's line is a net of its own): in a pass the two keep apart
    // as from the lines drawn.
    const auto isApartFromPartnerLine = [&](QPoint a, QPoint b, int nApart) {
        return !pPartner || !m_pNetClearance || !ReadsAsOneWithRoute(a, b, pPartner->route, nApart);
    };
    const auto isStretchApart = [&](QPoint a, QPoint b) {
        stretch = {a, b};
        return KeepsNetsApart(stretch, connector, pJoin->pBlock, pJoin->nPin, kConnectorLineApart) &&
               isApartFromPartnerLine(a, b, kConnectorLineApart);
    };
    // Not one unit beside another net's line, where the two would draw as one thick line.
    // A stretch known apart by more is not beside one.
    const auto isStretchNotBeside = [&](QPoint a, QPoint b) {
        if (stretches.Known(a, b, CStretchVerdicts::kApart) == 1) return true;
        stretch = {a, b};
        return KeepsNetsApart(stretch, connector, pJoin->pBlock, pJoin->nPin, 1) &&
               isApartFromPartnerLine(a, b, 1);
    };
    // Down another vertical a stretch keeps off every block, and apart from
    // the lines of other nets, as the routes of a laid-out diagram do.
    std::optional<CNetClearance::Nearby> pinRowNearby;
    const auto isStretchApartDown = [&](QPoint a, QPoint b) {
        if (!asking) {
            asking.emplace();
            asking->m_pSrc = const_cast<CBlockObj*>(pJoin->pBlock);
            asking->m_nSrcPin = pJoin->nPin;
            asking->m_pDst = &connector;
            asking->m_nDstPin = nPin;
        }
        // The rows out of the joined pin to the verticals of every spot lie in
        // one row: what they could meet is gathered once for all of them.
        const auto isInPinRow = [&](QPoint pt) {
            return pt.y() == pinRow.first.y() && pinRow.first.x() <= pt.x() && pt.x() <= pinRow.second.x();
        };
        if (isInPinRow(a) && isInPinRow(b)) {
            if (!pinRowNearby) {
                pinRowNearby.emplace();
                m_pNetClearance->Near(*asking, pinRow.first, pinRow.second, kConnectorLineApart,
                                      *pinRowNearby);
            }
            return pinRowNearby->IsClearStretch(a, b) && isApartFromPartnerLine(a, b, kConnectorLineApart);
        }
        stretch = {a, b};
        return m_pNetClearance->IsClearRoute(*asking, stretch, kConnectorLineApart) &&
               isApartFromPartnerLine(a, b, kConnectorLineApart);
    };
    // And off the texts.
    const auto isStretchClearDown = [&](QPoint a, QPoint b) {
        return isStretchClearOfTextsHere(a, b) && isStretchApartDown(a, b);
    };
    // Whether the row from the joined pin to the vertical at x is clear down
    // another vertical: the same for every spot, known by x along the pin's row.
    std::vector<int8_t>& pinRowVerdicts = m_spotSearch.pinRowVerdicts;  // unknown, no, yes
    pinRowVerdicts.clear();
    const auto isClearOutOfPin = [&](int x) {
        const QPoint ptTurn(x, pJoin->ptPin.y());
        if (x < pinRow.first.x() || x > pinRow.second.x())
            return stretches.Get(pJoin->ptPin, ptTurn, CStretchVerdicts::kClearDown, isStretchClearDown);
        if (pinRowVerdicts.empty())
            pinRowVerdicts.assign(size_t(pinRow.second.x() - pinRow.first.x() + 1), -1);
        int8_t& nVerdict = pinRowVerdicts[size_t(x - pinRow.first.x())];
        if (nVerdict < 0) nVerdict = isStretchClearDown(pJoin->ptPin, ptTurn) ? 1 : 0;
        return nVerdict == 1;
    };
    // The vertical the line of the spot judged last takes, where not the middle one.
    std::optional<int> vertical;
    std::vector<QPoint>& apart = m_spotSearch.apart;
    // How clear a spot is, worst first: taken; its connector and label clear
    // of the texts but not its line; clear of the texts but for its line
    // running along another net's (in a laid-out diagram's routes); so, but
    // not one unit beside one (where the two would draw as one thick line);
    // clear but out of the order of the pins; or clear.
    enum class Spot { kTaken, kBodyClear, kClearOfTexts, kNotBeside, kApartOutOfOrder, kClear };
    // Whether a block or a line meets the label at the spot, moved as rcLabelHere.
    const auto isLabelTaken = [&](QPoint offset, const DiagramRect& rcLabelHere) {
        const bool bInLattice = labelTaken && connector.m_ptPos == ptLattice;
        if (!bInLattice || (!bLabelsMarked && ++nLabelsAsked <= kLabelsAskedAlone))
            return IsRectTaken(doc, m_pCrossingIndex.get(), rcLabelHere, &connector);
        if (!bLabelsMarked) {
            // The label is asked about only on the spots left: the others count as taken already.
            labelTaken->MarkAlso(*blocked);
            m_pCrossingIndex->MarkBlockedSpots(*labelTaken, &connector);
            bLabelsMarked = true;
        }
        return labelTaken->IsMarked(std::abs(offset.x()), offset.y());
    };
    // bBesideCounts: a spot clear of the texts whose line runs nowhere one
    // unit beside another net's may still be taken, and is told from one
    // whose line does (kNotBeside, else kClearOfTexts).
    const auto judge = [&](QPoint offset, bool bBesideCounts) {
        vertical.reset();
        const QPoint by = connector.m_ptPos - ptStart + kSpotStep * offset;
        const DiagramRect rcLabelHere = Moved(rcLabel, by);
        if (bLabel && isLabelTaken(offset, rcLabelHere)) return Spot::kTaken;
        // The connector, its label and its line keep off the labels, comments
        // and legends already drawn, the partner's label among them (not yet
        // drawn: its lines are not there).
        const auto isOverText = [&](const DiagramRect& rc) {
            return isOverDrawnText(rc) || (pPartner && pPartner->connector.rcLabel.Intersects(rc));
        };
        if (isOverText(Moved(keepOut.rcBody, by)) || (bLabel && isOverText(rcLabelHere))) return Spot::kTaken;
        if (pPartner &&
            (keepOut.IsMetBy(pPartner->route, -1, by) || RouteMeets(pPartner->route, Moved(ink, by))))
            return Spot::kTaken;
        if (!pJoin) return Spot::kClear;
        const std::vector<QPoint>& route = routeAt(by);
        // Most routed spots that are refused are refused for a text the line
        // runs over: asked first, of the stretches the same for every spot
        // once each, then of the connector where it stands.
        const auto isClearOfTexts = [&](const std::vector<QPoint>& r) {
            for (size_t i = 0; i + 1 < r.size(); ++i)
                if (!isStretchClearOfTextsHere(r[i], r[i + 1])) return false;
            return !keepOut.IsMetBy(r, nPin, by);
        };
        const bool bClearOfTexts = isClearOfTexts(route);
        // Asked of a spot whose line keeps apart from the other nets' only.
        const auto apartSpot = [&] { return isInPinOrder(by) ? Spot::kClear : Spot::kApartOutOfOrder; };
        if (bClearOfTexts && stretches.All(route, CStretchVerdicts::kApart, isStretchApart))
            return apartSpot();
        // In a laid-out diagram the line may take another vertical between
        // its pins where the middle one runs along another net or over a text.
        if (m_pNetClearance && ptPin) {
            const QPoint ptConnector = *ptPin + by;
            const auto isClearDown = [&](int x) {
                // Most verticals are refused for the row out of the joined pin.
                if (!isClearOutOfPin(x)) return false;
                RouteDown(pJoin->ptPin, ptConnector, x, apart);
                return stretches.Get(apart[1], apart[2], CStretchVerdicts::kClearDown, isStretchClearDown) &&
                       stretches.Get(apart[2], apart[3], CStretchVerdicts::kClearDown, isStretchClearDown) &&
                       !keepOut.IsMetBy(apart, nPin, by);
            };
            if (const std::optional<int> x =
                    FirstVerticalBesideMiddle(bFemale ? ptConnector : pJoin->ptPin,
                                              bFemale ? pJoin->ptPin : ptConnector, isClearDown)) {
                vertical = x;
                return apartSpot();
            }
        }
        // A pass ranks a spot whose connector and label keep off the texts above
        // one where they lie over a text; by hand the first free spot is taken.
        if (bClearOfTexts)
            return m_pNetClearance && bBesideCounts &&
                           stretches.All(route, CStretchVerdicts::kNotBeside, isStretchNotBeside)
                       ? Spot::kNotBeside
                       : Spot::kClearOfTexts;
        return m_pNetClearance ? Spot::kBodyClear : Spot::kTaken;
    };
    // In try order from where the connector stands: the first spot that is
    // free and clear, the first clear but out of the order of the pins, the
    // first clear of blocks and texts whose line runs nowhere one unit beside
    // another net's, the first clear of blocks and texts, the first whose
    // connector and label are, and the first free one; with the verticals of
    // the clear ones.
    struct Found {
        std::optional<QPoint> clear;
        std::optional<int> clearVertical;
        std::optional<QPoint> apart;
        std::optional<int> apartVertical;
        std::optional<QPoint> notBeside;
        std::optional<QPoint> clearOfTexts;
        std::optional<QPoint> bodyClear;
        std::optional<QPoint> free;
    };
    const auto search = [&] {
        Found found;
        if (blocked && connector.m_ptPos != ptLattice) markLattices();
        const bool bLattice = blocked.has_value();
        // A spot the lattice marks costs one look at its bit: most searches
        // end a few open spots on, before gathering the open ones would pay.
        for (int nTry = 0; nTry <= kLastSpotTry; ++nTry) {
            const auto [x, y] = kSpotCellOfTry[size_t(nTry)];
            const QPoint offset(bFemale ? -x : x, y);
            if (bLattice ? blocked->IsMarked(x, y) : isBlocked(offset)) continue;
            if (!found.free) found.free = offset;
            // Once a spot clear but out of the order of the pins is found, only
            // a clear one is still taken before it: a spot out of order is not judged.
            if (found.apart && !isInPinOrder(connector.m_ptPos - ptStart + kSpotStep * offset)) continue;
            // Once a spot clear but out of order, or one whose line is nowhere
            // beside another net's, is found, no spot less clear is taken.
            const bool bLesserCount = !found.apart && !found.notBeside;
            const Spot spot = judge(offset, bLesserCount);
            if (spot == Spot::kClear) {
                found.clear = offset;
                found.clearVertical = vertical;
                break;
            }
            if (spot == Spot::kApartOutOfOrder && !found.apart) {
                found.apart = offset;
                found.apartVertical = vertical;
            }
            if (!bLesserCount) continue;
            if (spot == Spot::kNotBeside && !found.notBeside) found.notBeside = offset;
            if (spot == Spot::kClearOfTexts && !found.clearOfTexts) found.clearOfTexts = offset;
            if (spot == Spot::kBodyClear && !found.bodyClear) found.bodyClear = offset;
        }
        return found;
    };
    const auto moveBy = [&connector](QPoint shift) {
        connector.m_ptPos += shift;
        connector.m_ptOrigPos += shift;
    };
    // Where the first spot lies past the area's edge (beside a block at the
    // edge, where every spot of the table may lie out), the search may start
    // again from the nearest place inside. The room knows no label of a
    // connector not yet connected (nor does it look for one, in a document
    // of thousands of blocks): the label's reach past it is taken in as well.
    const auto restartShift = [&] {
        QPoint shift = m_editor.NearestInRoom(connector, doc.m_rcExtent.Size()) - connector.m_ptPos;
        if (bLabel) shift += ShiftOffEdges(doc, Moved(rcLabel, connector.m_ptPos - ptStart + shift));
        return shift;
    };

    // The first spot in try order that is free and clear, from where the
    // connector stands and then from the nearest place inside; failing
    // those, the first clear but out of the order of the pins, the first
    // clear of blocks and texts with its line nowhere one unit beside another
    // net's, the first clear of blocks and texts, the first whose connector
    // and label are, then the first free one, as the spot test alone finds it.
    const Found here = search();
    std::optional<QPoint> offset = here.clear;
    std::optional<int> chosenVertical = here.clearVertical;
    const QPoint shift = offset ? QPoint() : restartShift();
    Found inside;
    if (!offset && !shift.isNull()) {
        moveBy(shift);
        inside = search();
        offset = inside.clear;
        chosenVertical = inside.clearVertical;
        if (!offset) moveBy(-shift);
    }
    // Where no spot a step apart is clear (beside an output hemmed in by the
    // lines along the block column and the next block's legend there may be
    // one, which another Male of the output took), a second look tries the
    // spots half a step away from the pin, then up and down, before any
    // less clear.
    if (!offset && bHalfStepsToo) {
        const int nHalf = kSpotStep / 2;
        const int nAway = bFemale ? -nHalf : nHalf;
        for (const QPoint half : {QPoint(nAway, 0), QPoint(0, nHalf), QPoint(0, -nHalf), QPoint(nAway, nHalf),
                                  QPoint(nAway, -nHalf)}) {
            moveBy(half);
            const Found between = search();
            if (between.clear) {
                offset = between.clear;
                chosenVertical = between.clearVertical;
                break;
            }
            moveBy(-half);
        }
    }
    m_spotSearch.bTookClear = offset.has_value();
    if (!offset) {
        offset = here.apart;
        chosenVertical = here.apartVertical;
    }
    if (!offset && !shift.isNull() && inside.apart) {
        moveBy(shift);
        offset = inside.apart;
        chosenVertical = inside.apartVertical;
    }
    // A line placed so that it runs along another net is routed anew at the end of the pass.
    if (!offset && m_pNetClearance) m_connectorsNearNets.insert(&connector);
    if (!offset) offset = here.notBeside;
    if (!offset && !shift.isNull() && inside.notBeside) {
        moveBy(shift);
        offset = inside.notBeside;
    }
    // Then one whose line keeps off the texts but runs along, beside or on
    // from another net's: it looks again once the pass has made its pairs.
    if (!offset && (here.clearOfTexts || (!shift.isNull() && inside.clearOfTexts)) && pJoin &&
        m_pNetClearance)
        m_connectorsAlongNets.push_back(&connector);
    if (!offset) offset = here.clearOfTexts;
    if (!offset && !shift.isNull() && inside.clearOfTexts) {
        moveBy(shift);
        offset = inside.clearOfTexts;
    }
    // Then the first where the connector and its label keep off every text
    // though its line does not, before a spot where they lie over one.
    if (!offset && pJoin && m_pNetClearance) m_connectorsOverTexts.push_back(&connector);
    if (!offset) offset = here.bodyClear;
    if (!offset && !shift.isNull() && inside.bodyClear) {
        moveBy(shift);
        offset = inside.bodyClear;
    }
    if (!offset) offset = here.free;
    if (!offset && !shift.isNull()) {
        moveBy(shift);
        offset = inside.free;
    }
    moveBy(kSpotStep * offset.value_or(QPoint()));
    // The partner still to come keeps clear of this connector and its line,
    // and the connectors a pass places later of its label.
    const QPoint by = connector.m_ptPos - ptStart;
    if (m_pCrossingIndex && bLabel) m_pCrossingIndex->AddDrawnText(Moved(rcLabel, by), &connector);
    if (chosenVertical && pJoin && ptPin) RouteDown(pJoin->ptPin, *ptPin + by, *chosenVertical, apart);
    const std::vector<QPoint>& route = chosenVertical ? apart : routeAt(by);
    m_pairInPlacing.SetPlaced(connector, {keepOut.Moved(by), pPartner ? std::vector<QPoint>() : route});
    return chosenVertical;
}
