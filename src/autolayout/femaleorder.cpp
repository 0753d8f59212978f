#include "autolayout/femaleorder.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <utility>
#include <vector>

#include "autolayout/connectorink.h"
#include "autolayout/connectorspot.h"
#include "autolayout/crossingindex.h"
#include "autolayout/netclearance.h"
#include "autolayout/pairresolution.h"
#include "autolayout/segmentrect.h"
#include "containers/pointermap.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/viewcontext.h"

namespace {

// A Female's line: from the pin of the block it feeds to the Female's output.
struct FemaleLine {
    CConnectLineObj* pLine;
    CBlockObj* pFemale;
};

void MoveFemale(FemaleLine& f, QPoint to) {
    const QPoint by = to - f.pFemale->m_ptPos;
    f.pFemale->m_ptPos += by;
    f.pFemale->m_ptOrigPos += by;
    f.pLine->m_ptEnd += by;
}

// MoveFemale for a Female that is to stay there while lines are routed:
// the clearance, which keeps other lines off its mark, its stub and its
// label, files it where it stands now.
void MoveFemaleFiled(FemaleLine& f, QPoint to, CNetClearance& clearance, const ViewContext& view) {
    if (f.pFemale->m_ptPos == to) return;
    MoveFemale(f, to);
    clearance.TakeMoveOf(*f.pFemale, view);
}

bool RouteMeets(const std::vector<QPoint>& route, const DiagramRect& rc, int nWiden) {
    for (size_t i = 0; i + 1 < route.size(); ++i)
        if (DrawnUnits(route[i], route[i + 1], nWiden).Intersects(rc)) return true;
    return false;
}

// Whether a stretch of one route runs across a stretch of the other, or
// touches it.
bool RoutesCross(const std::vector<QPoint>& a, const std::vector<QPoint>& b) {
    for (size_t j = 0; j + 1 < b.size(); ++j)
        if (RouteMeets(a, DrawnUnits(b[j], b[j + 1], 0), 0)) return true;
    return false;
}

// The order in which a line of a group tries the verticals between its pin
// and its Female: the middle one and then ever farther from it, or those a
// pitch apart from the pin's side (where every line of the group starts)
// from the one nearest its Female or from the one nearest the pin.
enum class TrackOrder { kMiddleFirst, kNearFemaleFirst, kNearPinFirst };

// Gives the line the first route from its block's pin to its Female, down
// a vertical between them in the order given, that the clearance finds
// clear (nApart units from other nets) and that runs over none of the
// labels given where the clearance does not know them (an empty one:
// none); false (its route left as it was) when none is.
bool RouteClear(CConnectLineObj& line, const CNetClearance& clearance,
                const std::vector<DiagramRect>& movedLabels, TrackOrder order,
                const std::vector<const CConnectLineObj*>& uncrossed, int nApart) {
    const auto isClear = [&](const std::vector<QPoint>& route) {
        return clearance.IsClearRoute(line, route, nApart) &&
               std::none_of(
                   movedLabels.begin(), movedLabels.end(),
                   [&](const DiagramRect& rc) { return !rc.IsEmpty() && RouteMeets(route, rc, 0); }) &&
               std::none_of(uncrossed.begin(), uncrossed.end(),
                            [&](const CConnectLineObj* p) { return RoutesCross(route, p->m_route); });
    };
    const QPoint ptInput = line.m_ptStart, ptOutput = line.m_ptEnd;
    std::vector<QPoint> route;
    if (ptInput.y() == ptOutput.y()) {
        route.assign({ptInput, ptOutput});
        if (!isClear(route)) return false;
        line.m_route = route;
        return true;
    }
    std::vector<int> xs;
    if (order == TrackOrder::kMiddleFirst) {
        VerticalsBesideMiddle(ptOutput, ptInput, xs);
        xs.insert(xs.begin(), ptOutput.x() + (ptInput.x() - ptOutput.x()) / 2);
    } else {
        VerticalsFromInput(ptOutput, ptInput, xs);
        if (order == TrackOrder::kNearFemaleFirst) std::reverse(xs.begin(), xs.end());
    }
    for (const int x : xs) {
        RouteDown(ptInput, ptOutput, x, route);
        if (!isClear(route)) continue;
        line.m_route = route;
        return true;
    }
    return false;
}

// How far a Female may move up or down from its place, the nearest first,
// where its line finds no clear route from there: a Female that traded
// places stands level with the row into another pin of its block, along
// which its line would run on into that pin's.
constexpr int kNudges[] = {4, -4, 3, -3, 5, -5};

// What lies farther off from a Female than a label's width meets neither its body nor its label.
constexpr int kNear = 80;

// The blocks near a group's Females other than those Females, each with
// what it draws beside itself: they keep their places while the group's
// lines are routed, and a Female asks about them at every place it may
// take. Gathered once for the places around those the Females held (they
// move up and down among them, and a few units off), and again for a
// place outside those.
class CBlocksNearGroup {
public:
    struct Near {
        const CBlockObj* pBlock;
        std::array<DiagramRect, 3> texts;
    };
    // For a new group.
    void Forget() { m_covered = {}; }
    // Every block near a Female of the group standing at pt, and some farther off.
    const std::vector<Near>& Around(const CDorvaDoc& doc, const ViewContext& view,
                                    const std::vector<FemaleLine>& group, QPoint pt) {
        if (!m_covered.PtInRect(pt)) Gather(doc, view, group, pt);
        return m_near;
    }

private:
    void Gather(const CDorvaDoc& doc, const ViewContext& view, const std::vector<FemaleLine>& group,
                QPoint pt) {
        // Units a Female may stand off the places the group held and still be covered.
        constexpr int kSlack = 40;
        int nLeft = pt.x(), nTop = pt.y(), nRight = pt.x(), nBottom = pt.y();
        for (const FemaleLine& f : group) {
            const QPoint at = f.pFemale->m_ptPos;
            nLeft = std::min(nLeft, at.x()), nTop = std::min(nTop, at.y());
            nRight = std::max(nRight, at.x()), nBottom = std::max(nBottom, at.y());
        }
        const auto widened = [&](int n) {
            return DiagramRect{nLeft - n, nTop - n, nRight + n + 1, nBottom + n + 1};
        };
        m_covered = widened(kSlack);
        m_near.clear();
        // Every block within kNear of a place covered.
        const DiagramRect rcNear = widened(kSlack + kNear);
        const auto isOfGroup = [&](const CBlockObj* p) {
            return std::any_of(group.begin(), group.end(),
                               [p](const FemaleLine& f) { return f.pFemale == p; });
        };
        for (const auto& pObj : doc.m_listObjects)
            if (rcNear.PtInRect(pObj->m_ptPos) && !isOfGroup(pObj.get()))
                m_near.push_back({pObj.get(), DrawnTexts(*pObj, view)});
    }

    DiagramRect m_covered;  // the places gathered for; empty: none
    std::vector<Near> m_near;
};

// What a Female that moves keeps off: the lines the index lists, found near
// where it is to stand, and the few it does not list; and the blocks near
// its group.
struct Surroundings {
    const CCrossingIndex& index;
    std::vector<const CConnectLineObj*> unlisted;
    CBlocksNearGroup blocks;
};

// Whether the Female may stand at pt: its body, and its label above it, meet
// no other block nor what it draws beside itself, and no line but those of
// the Females of its group still to be routed; the blocks widened as a
// connector's spot keeps from them.
bool IsFreeFor(const CDorvaDoc& doc, const ViewContext& view, FemaleLine& f, QPoint pt,
               const std::vector<FemaleLine>& group, const std::vector<bool>& routed, Surroundings& around) {
    const QPoint from = f.pFemale->m_ptPos;
    MoveFemale(f, pt);
    // With the stub of its output, which keeps off other lines as its mark does.
    const DiagramRect body = SpotRect(*f.pFemale);
    const DiagramRect label = DrawnTexts(*f.pFemale, view)[0];
    MoveFemale(f, from);
    const auto isNear = [&](const CBlockObj& other) {
        return std::abs(other.m_ptPos.x() - pt.x()) <= kNear && std::abs(other.m_ptPos.y() - pt.y()) <= kNear;
    };
    const auto meetsBlock = [&](const CBlockObj& other, const std::array<DiagramRect, 3>& texts) {
        const int nSide = IsConnectorBlock(other) ? 2 : 5;
        const DiagramRect spot = SpotRect(other);
        const DiagramRect rc{spot.left - nSide, spot.top - 5, spot.right + nSide, spot.bottom};
        if (rc.Intersects(body) || (!label.IsEmpty() && rc.Intersects(label))) return true;
        return std::any_of(texts.begin(), texts.end(), [&](const DiagramRect& text) {
            return !text.IsEmpty() && (text.Intersects(body) || (!label.IsEmpty() && text.Intersects(label)));
        });
    };
    for (const CBlocksNearGroup::Near& near : around.blocks.Around(doc, view, group, pt))
        if (isNear(*near.pBlock) && meetsBlock(*near.pBlock, near.texts)) return false;
    // The other Females of the group, where they stand now.
    for (const FemaleLine& g : group)
        if (g.pFemale != f.pFemale && isNear(*g.pFemale) &&
            meetsBlock(*g.pFemale, DrawnTexts(*g.pFemale, view)))
            return false;
    const auto meets = [&](const CConnectLineObj& line) {
        return RouteMeets(line.m_route, body, 2) || (!label.IsEmpty() && RouteMeets(line.m_route, label, 0));
    };
    // The group's lines are out of the index while they are routed: those routed already count.
    for (size_t i = 0; i < group.size(); ++i)
        if (routed[i] && meets(*group[i].pLine)) return false;
    const auto isOfGroup = [&](const CConnectLineObj* pLine) {
        return std::any_of(group.begin(), group.end(), [&](const FemaleLine& g) { return g.pLine == pLine; });
    };
    if (std::any_of(around.unlisted.begin(), around.unlisted.end(),
                    [&](const CConnectLineObj* pLine) { return !isOfGroup(pLine) && meets(*pLine); }))
        return false;
    // A stretch meets the body widened by 2 (drawn with its last unit) only
    // within 3 units of it, where its segment widened by 2 across meets the
    // body widened by 4: the index finds every line that may meet, and the
    // stretches themselves tell.
    DiagramRect reach = body;
    if (!label.IsEmpty())
        reach = {std::min(reach.left, label.left), std::min(reach.top, label.top),
                 std::max(reach.right, label.right), std::max(reach.bottom, label.bottom)};
    constexpr int kReach = 4;
    return !around.index.AnyLineNear(
        {reach.left - kReach, reach.top - kReach, reach.right + kReach, reach.bottom + kReach}, meets);
}

// Whether a line of the group runs over the label of a Female of the group
// that left where it stood (the clearance knows the labels where they stood
// before the Females traded places, and the lines routed before a Female
// moved a few units were judged by where its label was).
bool AnyLineOverMovedLabel(const std::vector<FemaleLine>& group, const std::vector<QPoint>& before,
                           const ViewContext& view) {
    for (size_t i = 0; i < group.size(); ++i) {
        if (group[i].pFemale->m_ptPos == before[i]) continue;
        const DiagramRect label = DrawnTexts(*group[i].pFemale, view)[0];
        if (label.IsEmpty()) continue;
        for (size_t j = 0; j < group.size(); ++j)
            if (j != i && RouteMeets(group[j].pLine->m_route, label, 0)) return true;
    }
    return false;
}

// How a group's lines are routed: one after another from the top pin down
// or from the bottom up; and, where they find no routes so, packed: down
// verticals counted a pitch apart from the pins, where all of them start,
// crossing none of the group's lines routed before. A line that runs
// toward the lines still to be routed takes the vertical nearest its
// Female, leaving those nearer the pins to them (they pass its pin's row),
// any other the one nearest the pins; and a Female nudged toward the
// Females still to be routed takes them along. The lines keep nApart units
// from other nets: kConnectorLineApart, as a connector's spot keeps them,
// and where no pass finds routes so, off the one unit beside them only
// (beside a trunk that runs two units from the pins no line out of them
// keeps more).
struct GroupPass {
    bool bFromBottom = false;
    bool bPacked = false;
    int nApart = kConnectorLineApart;
};

// The passes in the order a group tries them: unpacked, then packed, each
// from the top and then from the bottom, at the connector's distance first
// and then again off the one unit beside other nets only.
constexpr std::array<GroupPass, 8> kGroupPasses = [] {
    std::array<GroupPass, 8> passes{};
    size_t n = 0;
    for (const int nApart : {kConnectorLineApart, 1})
        for (const bool bPacked : {false, true})
            for (const bool bFromBottom : {false, true}) passes[n++] = {bFromBottom, bPacked, nApart};
    return passes;
}();

// Routes the line of the group's Female k at its place, or at one a few
// units up or down between its neighbours' where it is free (in a packed
// pass also with the Females beyond it still to be routed moved along,
// their places moving with them); false, the Female at its place, when no
// route is clear. bMoved tells that a Female left its place. movedLabels
// holds, by Female of the group, the label of each that left where it
// stood (an empty one for the others), the Female's own left out while
// its line is routed.
bool RouteFromPlaceOrNudged(const CDorvaDoc& doc, const ViewContext& view, std::vector<FemaleLine>& group,
                            size_t k, std::vector<QPoint>& places, const std::vector<QPoint>& before,
                            const std::vector<bool>& routed, GroupPass pass, CNetClearance& clearance,
                            Surroundings& around, std::vector<DiagramRect>& movedLabels, bool& bMoved) {
    FemaleLine& f = group[k];
    const QPoint place = places[k];
    // A Female whose output stands level with the row into another pin of
    // the group leaves no route to that pin.
    const int nOutput = f.pLine->m_ptEnd.y() - f.pFemale->m_ptPos.y();
    const auto isLevelWithOtherPin = [&](QPoint pt) {
        for (size_t i = 0; i < group.size(); ++i)
            if (i != k && std::abs(group[i].pLine->m_ptStart.y() - (pt.y() + nOutput)) <= kConnectorLineApart)
                return true;
        return false;
    };
    const int nAbove = k > 0 ? group[k - 1].pFemale->m_ptPos.y() : INT_MIN;
    const int nBelow = k + 1 < group.size() ? group[k + 1].pFemale->m_ptPos.y() : INT_MAX;
    // Its place first, unless it stands so; there last.
    const bool bLevel = isLevelWithOtherPin(place);
    const DiagramRect ownLabel = std::exchange(movedLabels[k], DiagramRect());
    const auto routeClear = [&] {
        TrackOrder order = TrackOrder::kMiddleFirst;
        if (pass.bPacked) {
            const bool bDown = f.pLine->m_ptEnd.y() > f.pLine->m_ptStart.y();
            order = bDown != pass.bFromBottom ? TrackOrder::kNearFemaleFirst : TrackOrder::kNearPinFirst;
        }
        // A packed group's lines cross none of those routed before.
        std::vector<const CConnectLineObj*> uncrossed;
        for (size_t i = 0; pass.bPacked && i < group.size(); ++i)
            if (routed[i]) uncrossed.push_back(group[i].pLine);
        return RouteClear(*f.pLine, clearance, movedLabels, order, uncrossed, pass.nApart);
    };
    if (!bLevel && routeClear()) {
        movedLabels[k] = ownLabel;
        return true;
    }
    for (const int dy : kNudges) {
        const QPoint pt = place + QPoint(0, dy);
        if (pt.y() <= nAbove || pt.y() >= nBelow || isLevelWithOtherPin(pt) ||
            !IsFreeFor(doc, view, f, pt, group, routed, around))
            continue;
        MoveFemaleFiled(f, pt, clearance, view);
        if (routeClear()) {
            bMoved = true;
            movedLabels[k] = DrawnTexts(*f.pFemale, view)[0];
            return true;
        }
        MoveFemaleFiled(f, place, clearance, view);
    }
    if (pass.bPacked) {
        for (const int dy : kNudges) {
            // The Females beyond it that way, none of them routed yet.
            const size_t nFirst = dy > 0 ? k + 1 : 0, nEnd = dy > 0 ? group.size() : k;
            if (nFirst == nEnd || std::any_of(routed.begin() + long(nFirst), routed.begin() + long(nEnd),
                                              [](bool b) { return b; }))
                continue;
            const QPoint pt = place + QPoint(0, dy);
            if (isLevelWithOtherPin(pt)) continue;
            const std::vector<DiagramRect> labelsBefore = movedLabels;
            for (size_t i = nFirst; i < nEnd; ++i) {
                MoveFemaleFiled(group[i], places[i] + QPoint(0, dy), clearance, view);
                movedLabels[i] = group[i].pFemale->m_ptPos == before[i]
                                     ? DiagramRect()
                                     : DrawnTexts(*group[i].pFemale, view)[0];
            }
            MoveFemaleFiled(f, pt, clearance, view);
            bool bFree = true;
            for (size_t i = std::min(k, nFirst); bFree && i < std::max(k + 1, nEnd); ++i)
                bFree = IsFreeFor(doc, view, group[i], group[i].pFemale->m_ptPos, group, routed, around);
            if (bFree && routeClear()) {
                for (size_t i = nFirst; i < nEnd; ++i) places[i] += QPoint(0, dy);
                bMoved = true;
                movedLabels[k] = DrawnTexts(*f.pFemale, view)[0];
                return true;
            }
            MoveFemaleFiled(f, place, clearance, view);
            for (size_t i = nFirst; i < nEnd; ++i) MoveFemaleFiled(group[i], places[i], clearance, view);
            movedLabels = labelsBefore;
        }
    }
    const bool bRouted = bLevel && routeClear();
    movedLabels[k] = ownLabel;
    return bRouted;
}

// Routes the lines of the group, its Females at the places in the order of
// the pins (they stood before as given), one after another as the pass
// says, each judged against those routed before it: false where one finds
// no clear route. bMoved tells that a Female left its place.
bool RouteGroup(const CDorvaDoc& doc, const ViewContext& view, std::vector<FemaleLine>& group,
                std::vector<QPoint> places, const std::vector<QPoint>& before, GroupPass pass,
                CNetClearance& clearance, Surroundings& around, bool& bMoved) {
    std::vector<bool> routed(group.size(), false);
    // The labels of the Females that left where they stood, where the clearance does not know them.
    std::vector<DiagramRect> movedLabels(group.size());
    for (size_t i = 0; i < group.size(); ++i)
        if (places[i] != before[i]) movedLabels[i] = DrawnTexts(*group[i].pFemale, view)[0];
    for (size_t nStep = 0; nStep < group.size(); ++nStep) {
        const size_t k = pass.bFromBottom ? group.size() - 1 - nStep : nStep;
        if (!RouteFromPlaceOrNudged(doc, view, group, k, places, before, routed, pass, clearance, around,
                                    movedLabels, bMoved))
            return false;
        clearance.AddLine(group[k].pLine);
        routed[k] = true;
    }
    return !AnyLineOverMovedLabel(group, before, view);
}

}  // namespace

std::vector<CBlockObj*> OrderFemalesByPins(CDorvaDoc& doc, const ViewContext& view, CNetClearance& clearance,
                                           CCrossingIndex& index) {
    // The Females' lines by the block they feed: the blocks in the order
    // their first such line comes in the document, each block's lines in
    // document order, in one array (most blocks feed one Female or none: a
    // list for each would cost an allocation apiece).
    CPointerMap<const CBlockObj*, uint32_t> groupOf;
    std::vector<uint32_t> groupStart;  // the count of each group, then where it starts
    std::vector<std::pair<uint32_t, FemaleLine>> found;
    for (const auto& p : doc.m_listLines) {
        CBlockObj* pFemale = p->m_pDst;
        if (!pFemale || pFemale->m_nType != kTypeConnectorFemale || !p->m_pSrc ||
            p->m_nSrcPin >= kFirstOutputSlot)
            continue;
        const auto [pGroup, bNew] = groupOf.TryEmplace(p->m_pSrc, uint32_t(groupStart.size()));
        if (bNew) groupStart.push_back(0);
        ++groupStart[*pGroup];
        found.push_back({*pGroup, {p.get(), pFemale}});
    }
    uint32_t nStart = 0;
    for (uint32_t& n : groupStart) nStart += std::exchange(n, nStart);
    groupStart.push_back(nStart);
    std::vector<FemaleLine> fed(found.size());
    {
        std::vector<uint32_t> next(groupStart.begin(), groupStart.end() - 1);
        for (const auto& [nGroup, f] : found) fed[next[nGroup]++] = f;
    }
    Surroundings around{index, {}, {}};
    for (const auto& p : doc.m_listLines)
        if (!index.IsListed(p.get())) around.unlisted.push_back(p.get());
    bool bAnyNudged = false;
    std::vector<CBlockObj*> leftOutOfOrder;
    std::vector<FemaleLine> lines;
    std::vector<QPoint> places;
    for (size_t nGroup = 0; nGroup + 1 < groupStart.size(); ++nGroup) {
        if (groupStart[nGroup + 1] - groupStart[nGroup] < 2) continue;
        lines.assign(fed.begin() + groupStart[nGroup], fed.begin() + groupStart[nGroup + 1]);
        // The pins top to bottom, and the places their Females hold top to bottom.
        std::sort(lines.begin(), lines.end(), [](const FemaleLine& a, const FemaleLine& b) {
            return a.pLine->m_ptStart.y() < b.pLine->m_ptStart.y();
        });
        places.clear();
        for (const FemaleLine& f : lines) places.push_back(f.pFemale->m_ptPos);
        std::stable_sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        bool bInOrder = true;
        for (size_t i = 0; i < lines.size(); ++i)
            bInOrder = bInOrder && lines[i].pFemale->m_ptPos == places[i];
        if (bInOrder) continue;
        around.blocks.Forget();
        std::vector<QPoint> before;
        std::vector<std::vector<QPoint>> routes;
        std::vector<bool> indexed;
        for (FemaleLine& f : lines) {
            before.push_back(f.pFemale->m_ptPos);
            routes.push_back(f.pLine->m_route);
            indexed.push_back(index.IsListed(f.pLine));
            clearance.RemoveLine(f.pLine);
            index.RemoveLine(f.pLine);
        }
        bool bRouted = false;
        for (const GroupPass& pass : kGroupPasses) {
            for (size_t i = 0; i < lines.size(); ++i) {
                clearance.RemoveLine(lines[i].pLine);
                MoveFemaleFiled(lines[i], places[i], clearance, view);
            }
            bool bMoved = false;
            bRouted = RouteGroup(doc, view, lines, places, before, pass, clearance, around, bMoved);
            bAnyNudged = bAnyNudged || (bRouted && bMoved);
            if (bRouted) break;
        }
        if (!bRouted) {
            for (size_t i = 0; i < lines.size(); ++i) {
                clearance.RemoveLine(lines[i].pLine);
                MoveFemaleFiled(lines[i], before[i], clearance, view);
                lines[i].pLine->m_route = routes[i];
                leftOutOfOrder.push_back(lines[i].pFemale);
            }
        }
        for (size_t i = 0; i < lines.size(); ++i) {
            CConnectLineObj* pLine = lines[i].pLine;
            pLine->m_junctions.assign(pLine->m_route.size(),
                                      QPoint(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction));
            clearance.AddLine(pLine);
            if (indexed[i]) index.AddLine(pLine);
        }
    }
    // A Female that left the places the Females held stands where the index has none.
    if (bAnyNudged) index.TakeMoves();
    return leftOutOfOrder;
}
