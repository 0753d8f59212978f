#include "view/netroutes.h"

#include <QPoint>
#include <map>
#include <optional>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "view/netclearance.h"
#include "view/pairresolution.h"

namespace {

// Verticals tried for one line before it is given up: the middle and this
// many tracks on either side, fewer where the room between the pins ends.
constexpr int kTracksEachSide = 12;

struct PinEnds {
    QPoint ptOutput;
    QPoint ptInput;
    bool bOutputFirst;
};

// The ends of a line between an output and an input right of it with room
// for a vertical between; none for any other line.
std::optional<PinEnds> RoutableEnds(const CConnectLineObj& line) {
    if ((line.m_pSrc && IsConnectorBlock(*line.m_pSrc)) || (line.m_pDst && IsConnectorBlock(*line.m_pDst)))
        return std::nullopt;
    const bool bOutputFirst = line.m_nSrcPin >= kFirstOutputSlot && line.m_nDstPin < kFirstOutputSlot;
    const bool bInputFirst = line.m_nDstPin >= kFirstOutputSlot && line.m_nSrcPin < kFirstOutputSlot;
    if (!bOutputFirst && !bInputFirst) return std::nullopt;
    const PinEnds ends{bOutputFirst ? line.m_ptStart : line.m_ptEnd,
                       bOutputFirst ? line.m_ptEnd : line.m_ptStart, bOutputFirst};
    if (ends.ptInput.x() - ends.ptOutput.x() < 2 * kTrackStub) return std::nullopt;
    return ends;
}

// The route from the line's first end to its second through the vertical at x.
std::vector<QPoint> RouteThrough(const PinEnds& ends, int x) {
    std::vector<QPoint> route;
    if (ends.ptOutput.y() == ends.ptInput.y())
        route = {ends.ptOutput, ends.ptInput};
    else
        route = {ends.ptOutput, QPoint(x, ends.ptOutput.y()), QPoint(x, ends.ptInput.y()), ends.ptInput};
    if (!ends.bOutputFirst) std::reverse(route.begin(), route.end());
    return route;
}

// The verticals to try, best first: those the net already runs along, the
// middle between the pins, then tracks ever farther on either side.
std::vector<int> VerticalsToTry(const PinEnds& ends, const std::vector<int>& netVerticals) {
    const int nLow = ends.ptOutput.x() + kTrackStub;
    const int nHigh = ends.ptInput.x() - kTrackStub;
    std::vector<int> xs;
    for (auto it = netVerticals.rbegin(); it != netVerticals.rend(); ++it)
        if (*it >= nLow && *it <= nHigh) xs.push_back(*it);
    const int nMiddle = ends.ptOutput.x() + (ends.ptInput.x() - ends.ptOutput.x()) / 2;
    xs.push_back(nMiddle);
    for (int k = 1; k <= kTracksEachSide; ++k)
        for (const int x : {nMiddle - k * kTrackPitch, nMiddle + k * kTrackPitch})
            if (x >= nLow && x <= nHigh) xs.push_back(x);
    return xs;
}

}  // namespace

std::vector<CConnectLineObj*> RouteNetsApart(const std::vector<CConnectLineObj*>& lines,
                                             CNetClearance& clearance) {
    std::vector<std::pair<CConnectLineObj*, PinEnds>> routable;
    for (CConnectLineObj* pLine : lines) {
        if (const std::optional<PinEnds> ends = RoutableEnds(*pLine))
            routable.emplace_back(pLine, *ends);
        else
            clearance.AddLine(pLine);
    }
    std::map<NetKey, std::vector<int>> netVerticals;
    std::vector<CConnectLineObj*> unclear;
    for (auto& [pLine, ends] : routable) {
        std::vector<int>& used = netVerticals[NetOfLine(*pLine)];
        bool bRouted = false;
        for (const int x : VerticalsToTry(ends, used)) {
            std::vector<QPoint> route = RouteThrough(ends, x);
            if (!clearance.IsClearRoute(*pLine, route, kTrackPitch - 1)) continue;
            pLine->m_route = std::move(route);
            if (std::find(used.begin(), used.end(), x) == used.end()) used.push_back(x);
            clearance.AddLine(pLine);
            bRouted = true;
            break;
        }
        if (!bRouted) unclear.push_back(pLine);
    }
    return unclear;
}
