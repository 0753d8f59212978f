// The route passes find the same routes, refuse the same lines and route
// the same pair lines anew whether each route of a line is judged by a
// search of the diagram or through what is gathered once for all of them
// (passing over the lines whose every route runs into a block): in crowded
// diagrams with pins right at the edges of blocks, texts and lines of many nets.
#include "autolayout/netroutes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "autolayout/netclearance.h"
#include "view/connecttestsupport.h"

namespace {

constexpr int kAnd = 300;

// A line as drawn before the passes, by its ends.
struct LinePlan {
    size_t nOutputBlock;
    size_t nInputBlock;
    QPoint ptOutput;
    QPoint ptInput;
    bool bOutputFirst;  // the line runs from its output
    bool bFromInput;    // between two inputs: a net of its own
};

struct CrowdedRoutes : ConnectFixture {
    explicit CrowdedRoutes(unsigned nSeed) : rng(nSeed) {
        doc.m_rcExtent = {0, 0, 800, 800};
        for (int i = 0; i < 40; ++i) blocks.push_back(Place(kAnd, {Coord(0, 760), Coord(0, 740)}));
        for (int i = 0; i < 30; ++i) {
            const int x = Coord(0, 760), y = Coord(0, 760);
            texts.push_back({blocks[rng() % blocks.size()], {x, y, x + Coord(5, 40), y + Coord(4, 14)}});
        }
        for (int i = 0; i < 150; ++i) plans.push_back(MakePlan());
    }

    int Coord(int nFrom, int nTo) { return nFrom + int(rng() % unsigned(nTo - nFrom)); }

    DiagramRect Body(size_t nBlock) const {
        DiagramRect rc;
        blocks[nBlock]->GetBodyRect(rc);
        return rc.Normalized();
    }

    // From an output of one of few blocks (nets of many lines), at the
    // block's right edge or just off it, to a point right of it, often at
    // the left edge of another block, now and then level with the output.
    LinePlan MakePlan() {
        LinePlan plan{rng() % 8, rng() % blocks.size(), {}, {}, rng() % 4 != 0, rng() % 10 == 0};
        const DiagramRect rcOut = Body(plan.nOutputBlock);
        plan.ptOutput = {rcOut.right + Coord(0, 5), Coord(rcOut.top, rcOut.bottom + 1)};
        const DiagramRect rcIn = Body(plan.nInputBlock);
        const bool bAtBlock = rng() % 2 && rcIn.left - 10 > plan.ptOutput.x();
        const int x = bAtBlock ? rcIn.left - Coord(0, 5) : plan.ptOutput.x() + Coord(8, 300);
        const int y = rng() % 6 == 0 ? plan.ptOutput.y()
                      : bAtBlock     ? Coord(rcIn.top, rcIn.bottom + 1)
                                     : Coord(0, 800);
        plan.ptInput = {x, y};
        return plan;
    }

    std::vector<std::unique_ptr<CConnectLineObj>> MakeLines() const {
        std::vector<std::unique_ptr<CConnectLineObj>> lines;
        for (const LinePlan& plan : plans) {
            auto p = std::make_unique<CConnectLineObj>();
            CBlockObj* pOutput = blocks[plan.nOutputBlock];
            CBlockObj* pInput = blocks[plan.nInputBlock];
            const int nOutputPin = plan.bFromInput ? 1 : kFirstOutputSlot;
            p->m_pSrc = plan.bOutputFirst ? pOutput : pInput;
            p->m_nSrcPin = plan.bOutputFirst ? nOutputPin : 0;
            p->m_pDst = plan.bOutputFirst ? pInput : pOutput;
            p->m_nDstPin = plan.bOutputFirst ? 0 : nOutputPin;
            const int xMiddle = (plan.ptOutput.x() + plan.ptInput.x()) / 2;
            p->m_route = {plan.ptOutput, QPoint(xMiddle, plan.ptOutput.y()),
                          QPoint(xMiddle, plan.ptInput.y()), plan.ptInput};
            if (!plan.bOutputFirst) std::reverse(p->m_route.begin(), p->m_route.end());
            p->m_ptStart = p->m_route.front();
            p->m_ptEnd = p->m_route.back();
            lines.push_back(std::move(p));
        }
        return lines;
    }

    std::mt19937 rng;
    std::vector<CBlockObj*> blocks;
    std::vector<BlockText> texts;
    std::vector<LinePlan> plans;
};

// What the two passes did to the lines of one diagram.
struct Passes {
    std::vector<std::vector<QPoint>> routes;
    std::vector<size_t> unclear;  // by the lines' places
    std::vector<size_t> rerouted;
};

std::string RouteText(const std::vector<QPoint>& route) {
    std::ostringstream s;
    for (const QPoint pt : route) s << "(" << pt.x() << "," << pt.y() << ")";
    return s.str();
}

Passes RunPasses(const CrowdedRoutes& f, RouteJudgement judgement) {
    const std::vector<std::unique_ptr<CConnectLineObj>> lines = f.MakeLines();
    std::vector<CConnectLineObj*> pointers;
    for (const auto& p : lines) pointers.push_back(p.get());
    const auto placesOf = [&](const std::vector<CConnectLineObj*>& some) {
        std::vector<size_t> places;
        for (const CConnectLineObj* p : some)
            places.push_back(size_t(std::find(pointers.begin(), pointers.end(), p) - pointers.begin()));
        return places;
    };
    CNetClearance clearance(f.doc, f.texts);
    Passes passes;
    passes.unclear = placesOf(RouteNetsApart(pointers, clearance, judgement));
    passes.rerouted = placesOf(RoutePairLinesApart(pointers, clearance, judgement));
    for (const auto& p : lines) passes.routes.push_back(p->m_route);
    return passes;
}

TEST(NetRoutes, GatheredJudgementRoutesAsEachRouteSearched) {
    size_t nUnclear = 0, nRerouted = 0, nIntoBlock = 0, nLines = 0;
    for (unsigned nSeed = 1; nSeed <= 12; ++nSeed) {
        const CrowdedRoutes f(nSeed);
        const Passes gathered = RunPasses(f, RouteJudgement::kGathered);
        const Passes searched = RunPasses(f, RouteJudgement::kEachBySearch);
        for (size_t i = 0; i < f.plans.size(); ++i)
            ASSERT_EQ(RouteText(gathered.routes[i]), RouteText(searched.routes[i]))
                << "seed " << nSeed << ": line " << i;
        ASSERT_EQ(gathered.unclear, searched.unclear) << "seed " << nSeed;
        ASSERT_EQ(gathered.rerouted, searched.rerouted) << "seed " << nSeed;
        // Lines whose row out of the output runs into a block or text at
        // once: no route of theirs is clear.
        const CNetClearance clearance(f.doc, f.texts);
        const std::vector<std::unique_ptr<CConnectLineObj>> lines = f.MakeLines();
        for (size_t i = 0; i < lines.size(); ++i) {
            const QPoint ptOutput = f.plans[i].ptOutput;
            nIntoBlock += clearance.MeetsBlockOrText(*lines[i], ptOutput, ptOutput + QPoint(kTrackStub, 0));
        }
        nUnclear += gathered.unclear.size();
        nRerouted += gathered.rerouted.size();
        nLines += f.plans.size();
    }
    // Routed, refused and rerouted lines are all common: the diagrams test something.
    EXPECT_GT(nUnclear, nLines / 10);
    EXPECT_LT(nUnclear, nLines * 9 / 10);
    EXPECT_GT(nRerouted, nLines / 200);
    EXPECT_GT(nIntoBlock, nLines / 20);
}

}  // namespace
