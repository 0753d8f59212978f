// Females that trade places to stand in the order of the pins they feed
// take their labels along: no line of the group may run over a label where
// it now stands, though the texts known to the clearance were measured
// where the Females stood before.
#include "autolayout/femaleorder.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "autolayout/connectorspot.h"
#include "autolayout/crossingindex.h"
#include "autolayout/netclearance.h"
#include "autolayout/segmentrect.h"
#include "model/drawingparts.h"
#include "view/connecttestsupport.h"

namespace {

constexpr int kAnd = 300;
constexpr int kFlag = 607;

// Where the fed block stands, and how far below the first Female the second one stands.
struct Layout {
    QPoint ptBlock;
    int nBelow;
};

// Two Females, labelled with flags of wide numbers, stacked at x = 100 left
// of an AND gate close by, out of the order of the gate's inputs 0 and 1
// that they feed: the Female of input 0 stands below.
struct FemalesOutOfOrder : ConnectFixture {
    CBlockObj* females[2] = {};
    CConnectLineObj* lines[2] = {};

    explicit FemalesOutOfOrder(Layout layout) {
        CBlockObj* pGate = Place(kAnd, layout.ptBlock);
        for (int nPin = 0; nPin < 2; ++nPin) {
            CBlockObj* pFlag = Place(kFlag, {20, 400 + 60 * nPin});
            pFlag->m_nOperand = 1000 + nPin;
            auto [pMale, pFemale] =
                PlacePair(nPin, {80, 400 + 60 * nPin}, {100, nPin == 0 ? 100 + layout.nBelow : 100});
            AddLine(pFlag, kFirstOutputSlot, pMale, 0);
            lines[nPin] = AddLine(pGate, nPin, pFemale, kFirstOutputSlot);
            females[nPin] = pFemale;
        }
    }

    CConnectLineObj* AddLine(CBlockObj* pSrc, int nSrcPin, CBlockObj* pDst, int nDstPin) {
        auto p = std::make_unique<CConnectLineObj>();
        p->m_pSrc = pSrc;
        p->m_nSrcPin = nSrcPin;
        p->m_pDst = pDst;
        p->m_nDstPin = nDstPin;
        p->m_ptStart = PinPoint(pSrc, nSrcPin);
        p->m_ptEnd = PinPoint(pDst, nDstPin);
        RouteDown(p->m_ptStart, p->m_ptEnd, (p->m_ptStart.x() + p->m_ptEnd.x()) / 2, p->m_route);
        return doc.AddLine(std::move(p));
    }

    // Orders the Females as the separation pass does at its end.
    void Order() {
        const ViewContext view = editor.MakeContext();
        std::vector<BlockText> texts;
        for (const auto& p : doc.m_listObjects) AppendDrawnTexts(*p, view, texts);
        CNetClearance clearance(doc, texts);
        for (const auto& p : doc.m_listLines) clearance.AddLine(p.get());
        CCrossingIndex index(doc);
        OrderFemalesByPins(doc, view, clearance, index);
    }

    std::vector<QPoint> Places() const { return {females[0]->m_ptPos, females[1]->m_ptPos}; }
    std::vector<std::vector<QPoint>> Routes() const { return {lines[0]->m_route, lines[1]->m_route}; }

    // Whether the line of one Female runs over the other's label.
    bool AnyLineOverTheOtherLabel() const {
        const ViewContext view = editor.MakeContext();
        for (int i = 0; i < 2; ++i) {
            const DiagramRect label = DrawnTexts(*females[i], view)[0];
            const std::vector<QPoint>& route = lines[1 - i]->m_route;
            for (size_t k = 0; k + 1 < route.size(); ++k)
                if (DrawnUnits(route[k], route[k + 1], 0).Intersects(label)) return true;
        }
        return false;
    }
};

// The gate stands so close that the Females' lines take verticals within
// their labels' width; its inputs below the upper Female's output, so that
// a line from there runs down past the lower Female's label.
TEST(FemaleOrderTest, NoLineRunsOverTheLabelOfAFemaleThatTradedPlaces) {
    for (const Layout layout : {Layout{{128, 115}, 26}, Layout{{128, 125}, 36}, Layout{{132, 115}, 26}}) {
        SCOPED_TRACE(testing::Message() << "gate at " << layout.ptBlock.x() << "," << layout.ptBlock.y());
        FemalesOutOfOrder f(layout);
        const std::vector<QPoint> before = f.Places();
        const std::vector<std::vector<QPoint>> routes = f.Routes();
        f.Order();
        // Females whose lines find no clear routes keep their places and routes.
        if (f.Places() == before && f.Routes() == routes) continue;
        EXPECT_LT(f.females[0]->m_ptPos.y(), f.females[1]->m_ptPos.y());
        EXPECT_FALSE(f.AnyLineOverTheOtherLabel());
    }
}

}  // namespace
