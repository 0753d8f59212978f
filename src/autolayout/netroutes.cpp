#include "autolayout/netroutes.h"

#include <QPoint>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>

#include "autolayout/netclearance.h"
#include "autolayout/pairresolution.h"
#include "containers/pointermap.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"

namespace {

// Verticals tried near the middle for one line before it is given up: the
// middle and this many tracks on either side, fewer where the room between
// the pins ends.
constexpr int kTracksEachSide = 12;
// A route keeps this far from other nets' lines and more: tracks apart.
constexpr int kApart = kTrackPitch - 1;
// Units a pair's line keeps from other nets' lines, as its connector's spot is chosen.
constexpr int kPairLineApart = 2;

struct PinEnds {
    QPoint ptOutput;
    QPoint ptInput;
    bool bOutputFirst;
};

// The ends of a line between an output and an input right of it with room
// for a vertical between; none for any other line.
std::optional<PinEnds> RoutableEnds(const CConnectLineObj& line) {
    const bool bOutputFirst = line.m_nSrcPin >= kFirstOutputSlot && line.m_nDstPin < kFirstOutputSlot;
    const bool bInputFirst = line.m_nDstPin >= kFirstOutputSlot && line.m_nSrcPin < kFirstOutputSlot;
    if (!bOutputFirst && !bInputFirst) return std::nullopt;
    const PinEnds ends{bOutputFirst ? line.m_ptStart : line.m_ptEnd,
                       bOutputFirst ? line.m_ptEnd : line.m_ptStart, bOutputFirst};
    if (ends.ptInput.x() - ends.ptOutput.x() < 2 * kTrackStub) return std::nullopt;
    return ends;
}

// Most stretches a route through a vertical has.
constexpr size_t kMaxStretches = 3;

// Makes route the one from the line's first end to its second through the
// vertical at x (in the room it has: a line tries many).
void RouteThrough(const PinEnds& ends, int x, std::vector<QPoint>& route) {
    if (ends.ptOutput.y() == ends.ptInput.y())
        route.assign({ends.ptOutput, ends.ptInput});
    else
        route.assign(
            {ends.ptOutput, QPoint(x, ends.ptOutput.y()), QPoint(x, ends.ptInput.y()), ends.ptInput});
    if (!ends.bOutputFirst) std::reverse(route.begin(), route.end());
}

// Where a line's vertical may run: from nLow to nHigh, the middle between its pins at nMiddle.
struct VerticalRoom {
    int nLow, nHigh, nMiddle;
};

VerticalRoom RoomOf(const PinEnds& ends) {
    return {ends.ptOutput.x() + kTrackStub, ends.ptInput.x() - kTrackStub,
            ends.ptOutput.x() + (ends.ptInput.x() - ends.ptOutput.x()) / 2};
}

// The verticals to try, best first, into xs: those the net already runs
// along, the middle between the pins, then tracks ever farther on either side.
void VerticalsToTry(const PinEnds& ends, const std::vector<int>& netVerticals, int nPitch, TrackSearch search,
                    std::vector<int>& xs) {
    const auto [nLow, nHigh, nMiddle] = RoomOf(ends);
    xs.clear();
    for (auto it = netVerticals.rbegin(); it != netVerticals.rend(); ++it)
        if (*it >= nLow && *it <= nHigh) xs.push_back(*it);
    xs.push_back(nMiddle);
    const int nTracksEachSide =
        search == TrackSearch::kWholeRoom ? (nHigh - nLow) / nPitch + 1 : kTracksEachSide;
    for (int k = 1; k <= nTracksEachSide; ++k)
        for (const int x : {nMiddle - k * nPitch, nMiddle + k * nPitch})
            if (x >= nLow && x <= nHigh) xs.push_back(x);
}

// The verticals near the middle that the tracks nPitch apart pass over,
// nearest the middle first, into xs.
void VerticalsBetweenTracks(const PinEnds& ends, int nPitch, std::vector<int>& xs) {
    const auto [nLow, nHigh, nMiddle] = RoomOf(ends);
    xs.clear();
    for (int nOff = 1; nOff < kTracksEachSide * nPitch; ++nOff)
        if (nOff % nPitch != 0)
            for (const int x : {nMiddle - nOff, nMiddle + nOff})
                if (x >= nLow && x <= nHigh) xs.push_back(x);
}

// Judges the routes of one line through its verticals as IsClearRoute
// does, stretch by stretch in the order they run. What a row could meet is
// gathered once for all the routes, when the first of them gets that far: a
// route's points move with its vertical or stay, so a stretch of every route
// lies in the box of that stretch of the routes through the outermost
// verticals. One judge serves the lines of a pass one after another, in
// the room of its lists.
class RouteJudge {
public:
    RouteJudge(const CNetClearance& clearance, RouteJudgement judgement, int nApart, int nPitch,
               TrackSearch search = TrackSearch::kNearMiddle)
        : m_clearance(clearance),
          m_judgement(judgement),
          m_nApart(nApart),
          m_nPitch(nPitch),
          m_search(search) {}

    // Takes up the routes of the line, through the verticals it returns.
    const std::vector<int>& Start(const CConnectLineObj& line, const PinEnds& ends,
                                  const std::vector<int>& netVerticals) {
        m_pLine = &line;
        m_bGathered.fill(false);
        m_bRowJudged.fill(false);
        m_nVerticalsJudged = 0;
        VerticalsToTry(ends, netVerticals, m_nPitch, m_search, m_xs);
        const auto [itLeft, itRight] = std::minmax_element(m_xs.begin(), m_xs.end());
        RouteThrough(ends, *itLeft, m_left);
        RouteThrough(ends, *itRight, m_right);
        return m_xs;
    }

    // Whether no route is clear, as told before the rows are gathered: the
    // row out of the output (or into the input) of every route runs from
    // the pin to its vertical and takes in the shortest one, through the
    // vertical nearest the pin; a block or text that one meets turns every
    // route away, and so does another net's line near a pin. Most lines
    // that find no route find none so.
    bool IsNoneClear() const {
        if (m_judgement == RouteJudgement::kEachBySearch) return false;
        const NetKey net = NetOfLine(*m_pLine);
        for (const QPoint ptPin : {m_left.front(), m_left.back()})
            if (m_clearance.NearOtherNet(ptPin, ptPin, net, m_nApart)) return true;
        // The rows are the first and the last stretch (one stretch with the pins level).
        for (size_t i = 0; i + 1 < m_left.size(); i += 2) {
            const auto length = [i](const std::vector<QPoint>& r) {
                return std::abs(r[i + 1].x() - r[i].x());
            };
            const std::vector<QPoint>& shortest = length(m_left) <= length(m_right) ? m_left : m_right;
            if (m_clearance.MeetsBlockOrText(*m_pLine, shortest[i], shortest[i + 1])) return true;
        }
        return false;
    }

    bool IsClear(const std::vector<QPoint>& route) {
        if (m_judgement == RouteJudgement::kEachBySearch)
            return m_clearance.IsClearRoute(*m_pLine, route, m_nApart);
        // The stretches in the order they run, but for the row into the
        // input once it is gathered: it is then judged before the vertical,
        // which costs more.
        static constexpr std::array<size_t, kMaxStretches> kInOrder{0, 1, 2}, kRowsFirst{0, 2, 1};
        for (const size_t i : m_bGathered[2] ? kRowsFirst : kInOrder) {
            if (i + 1 >= route.size()) continue;
            const bool bVertical = route[i].x() == route[i + 1].x();
            const bool bClear =
                bVertical ? IsClearVertical(route[i], route[i + 1]) : IsClearRow(i, route[i], route[i + 1]);
            if (!bClear) return false;
        }
        return true;
    }

private:
    // A vertical between two columns of blocks may run the height of the
    // diagram past the rows of many nets; most are turned away by the first
    // line of another net along them, which the search for the one vertical
    // finds soon. A line that gets to a second vertical often tries many:
    // the rows they pass are then read once for all of them.
    bool IsClearVertical(QPoint a, QPoint b) {
        if (++m_nVerticalsJudged == 1) {
            m_stretch.assign({a, b});
            return m_clearance.IsClearRoute(*m_pLine, m_stretch, m_nApart);
        }
        if (m_nVerticalsJudged == 2) {
            const auto [itLeft, itRight] = std::minmax_element(m_xs.begin(), m_xs.end());
            m_clearance.NearVerticals(*m_pLine, *itLeft, *itRight, a.y(), b.y(), m_nApart, m_verticals);
        }
        return m_verticals.IsClearStretch(a, b);
    }

    // Most lines take the first route they try: its rows are judged alone,
    // and what the rows could meet is gathered once a second route gets as
    // far.
    bool IsClearRow(size_t nStretch, QPoint a, QPoint b) {
        if (!m_bGathered[nStretch] && !std::exchange(m_bRowJudged[nStretch], true)) {
            m_stretch.assign({a, b});
            return m_clearance.IsClearRoute(*m_pLine, m_stretch, m_nApart);
        }
        return Rows(nStretch).IsClearStretch(a, b);
    }

    // The corners of the box of a stretch of every route.
    std::pair<QPoint, QPoint> BoxOf(size_t nStretch) const {
        const std::array<QPoint, 4> corners{m_left[nStretch], m_left[nStretch + 1], m_right[nStretch],
                                            m_right[nStretch + 1]};
        const auto byX = [](QPoint p, QPoint q) { return p.x() < q.x(); };
        const auto byY = [](QPoint p, QPoint q) { return p.y() < q.y(); };
        return {{std::min_element(corners.begin(), corners.end(), byX)->x(),
                 std::min_element(corners.begin(), corners.end(), byY)->y()},
                {std::max_element(corners.begin(), corners.end(), byX)->x(),
                 std::max_element(corners.begin(), corners.end(), byY)->y()}};
    }

    const CNetClearance::Nearby& Rows(size_t nStretch) {
        if (!m_bGathered[nStretch]) {
            const auto [ptLow, ptHigh] = BoxOf(nStretch);
            m_clearance.Near(*m_pLine, ptLow, ptHigh, m_nApart, m_rows[nStretch]);
            m_bGathered[nStretch] = true;
        }
        return m_rows[nStretch];
    }

    const CNetClearance& m_clearance;
    RouteJudgement m_judgement;
    int m_nApart;
    int m_nPitch;  // of the tracks tried
    TrackSearch m_search;
    const CConnectLineObj* m_pLine = nullptr;
    std::vector<int> m_xs;  // the verticals to try
    // What rows of the line's routes could meet, by stretch, once gathered.
    std::array<CNetClearance::Nearby, kMaxStretches> m_rows;
    std::array<bool, kMaxStretches> m_bGathered{};
    std::array<bool, kMaxStretches> m_bRowJudged{};  // a row alone, by stretch, of the line's routes
    std::vector<QPoint> m_left;                      // the route through the leftmost vertical
    std::vector<QPoint> m_right;                     // and through the rightmost
    std::vector<QPoint> m_stretch;                   // a row or vertical judged alone
    // The verticals judged of the line's routes, and what they could meet once gathered.
    int m_nVerticalsJudged = 0;
    CNetClearance::Verticals m_verticals;
};

}  // namespace

std::vector<CConnectLineObj*> RouteNetsApart(const std::vector<CConnectLineObj*>& lines,
                                             CNetClearance& clearance, RouteJudgement judgement,
                                             TrackSearch search, std::vector<CConnectLineObj*>* pRouted) {
    std::vector<std::pair<CConnectLineObj*, PinEnds>> routable;
    for (CConnectLineObj* pLine : lines) {
        if (const std::optional<PinEnds> ends = IsPairLine(*pLine) ? std::nullopt : RoutableEnds(*pLine))
            routable.emplace_back(pLine, *ends);
        else
            clearance.AddLine(pLine);
    }
    // The verticals each net's lines took so far, in one array rather than a node per net.
    CPointerMap<NetKey, std::vector<int>> netVerticals;
    netVerticals.Reserve(routable.size());
    std::vector<CConnectLineObj*> unclear;
    RouteJudge judge(clearance, judgement, kApart, kTrackPitch, search);
    std::vector<QPoint> route;
    for (const auto& [pLine, pinEnds] : routable) {
        const PinEnds& ends = pinEnds;                             // for the lambda below
        std::vector<int>& used = netVerticals[NetOfLine(*pLine)];  // no entry is added before its last use
        const std::vector<int>& xs = judge.Start(*pLine, ends, used);
        const auto itClear = judge.IsNoneClear() ? xs.end() : std::find_if(xs.begin(), xs.end(), [&](int x) {
            RouteThrough(ends, x, route);
            return judge.IsClear(route);
        });
        if (itClear == xs.end()) {
            unclear.push_back(pLine);
            continue;
        }
        pLine->m_route = route;
        if (std::find(used.begin(), used.end(), *itClear) == used.end()) used.push_back(*itClear);
        clearance.AddLine(pLine);
        if (pRouted) pRouted->push_back(pLine);
    }
    return unclear;
}

std::vector<CConnectLineObj*> RoutePairLinesApart(const std::vector<CConnectLineObj*>& lines,
                                                  CNetClearance& clearance, RouteJudgement judgement) {
    std::vector<CConnectLineObj*> routed;
    // Its connector may stand close to the pin: tracks as near as the line keeps from others.
    RouteJudge judge(clearance, judgement, kPairLineApart, kPairLineApart + 1);
    const std::vector<int> noVerticals;
    std::vector<int> between;
    std::vector<QPoint> route;
    for (CConnectLineObj* pLine : lines) {
        const std::optional<PinEnds> ends = RoutableEnds(*pLine);
        // Readable, and not one unit beside another net's line, which draws as one thick line.
        if (!ends || (clearance.IsReadable(*pLine) &&
                      clearance.IsApartFromOtherNets(pLine->m_route, NetOfLine(*pLine), 1)))
            continue;
        // Its own route is no obstacle to its new one: the clearance passes
        // the lines of the asking line's own net, so the line stays listed
        // unless it takes a new route (most find none).
        const std::vector<int>& xs = judge.Start(*pLine, *ends, noVerticals);
        const auto isClearBy = [&](const std::vector<int>& verticals, const auto& isClear) {
            return std::any_of(verticals.begin(), verticals.end(), [&](int x) {
                RouteThrough(*ends, x, route);
                return isClear(route);
            });
        };
        // Where another net comes near its pins no vertical keeps the
        // units apart from it: one that keeps off the unit beside every
        // other net's line, and clear of the rest, still reads apart.
        const auto isOffTheUnitBeside = [&](const std::vector<QPoint>& r) {
            return clearance.IsClearRoute(*pLine, r, 1);
        };
        // Each track may lie a unit beside another net's trunk or line that
        // a vertical between the tracks keeps off.
        const auto isClearBetweenTracks = [&] {
            VerticalsBetweenTracks(*ends, kPairLineApart + 1, between);
            return isClearBy(between, isOffTheUnitBeside);
        };
        const bool bClear = (!judge.IsNoneClear() &&
                             isClearBy(xs, [&](const std::vector<QPoint>& r) { return judge.IsClear(r); })) ||
                            isClearBy(xs, isOffTheUnitBeside) || isClearBetweenTracks();
        if (bClear) {
            clearance.RemoveLine(pLine);
            pLine->m_route = route;
            routed.push_back(pLine);
        }
        clearance.AddLine(pLine);
    }
    return routed;
}
