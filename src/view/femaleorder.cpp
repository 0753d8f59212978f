#include "view/femaleorder.h"

#include <QPoint>
#include <algorithm>
#include <map>
#include <vector>

#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/connectorspot.h"
#include "view/crossingindex.h"
#include "view/netclearance.h"

namespace {

// Units a Female's line keeps from its pins before it turns, and from one
// vertical it tries to the next.
constexpr int kStub = 5;
constexpr int kPitch = kConnectorLineApart + 1;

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

// Gives the line the first route from its block's pin to its Female, down
// the middle vertical between them or one ever farther from it, that the
// clearance finds clear; false (its route left as it was) when none is.
bool RouteClear(CConnectLineObj& line, const CNetClearance& clearance) {
    const QPoint ptInput = line.m_ptStart, ptOutput = line.m_ptEnd;
    std::vector<QPoint> route;
    if (ptInput.y() == ptOutput.y()) {
        route.assign({ptInput, ptOutput});
        if (!clearance.IsClearRoute(line, route, kConnectorLineApart)) return false;
        line.m_route = route;
        return true;
    }
    const int nLow = ptOutput.x() + kStub, nHigh = ptInput.x() - kStub;
    const int nMiddle = ptOutput.x() + (ptInput.x() - ptOutput.x()) / 2;
    std::vector<int> xs{nMiddle};
    for (int k = 1; nMiddle - k * kPitch >= nLow || nMiddle + k * kPitch <= nHigh; ++k)
        for (const int x : {nMiddle - k * kPitch, nMiddle + k * kPitch})
            if (x >= nLow && x <= nHigh) xs.push_back(x);
    for (const int x : xs) {
        route.assign({ptInput, QPoint(x, ptInput.y()), QPoint(x, ptOutput.y()), ptOutput});
        if (!clearance.IsClearRoute(line, route, kConnectorLineApart)) continue;
        line.m_route = route;
        return true;
    }
    return false;
}

}  // namespace

void OrderFemalesByPins(CDorvaDoc& doc, CNetClearance& clearance, CCrossingIndex& index) {
    // The Females' lines by the block they feed, in the order of the document.
    std::map<const CBlockObj*, std::vector<FemaleLine>> fed;
    std::vector<const CBlockObj*> blocks;
    for (const auto& p : doc.m_listLines) {
        CBlockObj* pFemale = p->m_pDst;
        if (!pFemale || pFemale->m_nType != kTypeConnectorFemale || !p->m_pSrc ||
            p->m_nSrcPin >= kFirstOutputSlot)
            continue;
        std::vector<FemaleLine>& lines = fed[p->m_pSrc];
        if (lines.empty()) blocks.push_back(p->m_pSrc);
        lines.push_back({p.get(), pFemale});
    }
    for (const CBlockObj* pBlock : blocks) {
        std::vector<FemaleLine>& lines = fed[pBlock];
        if (lines.size() < 2) continue;
        // The pins top to bottom, and the places their Females hold top to bottom.
        std::sort(lines.begin(), lines.end(), [](const FemaleLine& a, const FemaleLine& b) {
            return a.pLine->m_ptStart.y() < b.pLine->m_ptStart.y();
        });
        std::vector<QPoint> places;
        for (const FemaleLine& f : lines) places.push_back(f.pFemale->m_ptPos);
        std::stable_sort(places.begin(), places.end(), [](QPoint a, QPoint b) { return a.y() < b.y(); });
        bool bInOrder = true;
        for (size_t i = 0; i < lines.size(); ++i)
            bInOrder = bInOrder && lines[i].pFemale->m_ptPos == places[i];
        if (bInOrder) continue;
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
        for (size_t i = 0; i < lines.size(); ++i) MoveFemale(lines[i], places[i]);
        // Each line judged against the others routed before it.
        size_t nRouted = 0;
        while (nRouted < lines.size() && RouteClear(*lines[nRouted].pLine, clearance))
            clearance.AddLine(lines[nRouted++].pLine);
        if (nRouted < lines.size()) {
            for (size_t i = 0; i < lines.size(); ++i) {
                clearance.RemoveLine(lines[i].pLine);
                MoveFemale(lines[i], before[i]);
                lines[i].pLine->m_route = routes[i];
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
}
