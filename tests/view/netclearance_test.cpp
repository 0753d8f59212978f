// What the route pass gathers once for the stretches of a line's routes in
// one box judges each stretch as the search of the whole diagram does: in a
// crowded diagram, with blocks, texts and lines of many nets just inside and
// just outside the box, lines of the same net, and slanted lines.
#include "view/netclearance.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "connecttestsupport.h"

namespace {

constexpr int kAnd = 300;

// Blocks, texts and lines packed into a small area, so that a box anywhere
// has things on and around its edges.
struct CrowdedNets : ConnectFixture {
    explicit CrowdedNets(unsigned nSeed) : rng(nSeed) {
        doc.m_rcExtent = {0, 0, 600, 600};
        for (int i = 0; i < 60; ++i) blocks.push_back(Place(kAnd, {Coord(), Coord()}));
        for (int i = 0; i < 60; ++i)
            texts.push_back({blocks[rng() % blocks.size()], Rect(int(rng() % 40), int(rng() % 14))});
        for (int i = 0; i < 200; ++i) AddLine();
        // A slanted line, as only a damaged file has, in one corner: boxes
        // near it are judged by the search of the diagram.
        auto p = MakeLine();
        p->m_route = {QPoint(560, 560), QPoint(580, 590)};
        lines.push_back(std::move(p));
    }

    int Coord(int nFrom = 0, int nTo = 600) { return nFrom + int(rng() % unsigned(nTo - nFrom)); }

    DiagramRect Rect(int nWidth, int nHeight) {
        const int x = Coord(), y = Coord();
        return {x, y, x + nWidth, y + nHeight};
    }

    // A line from an output of one of few blocks (so that nets have many
    // lines) to an input, or between two inputs (a net of its own).
    std::unique_ptr<CConnectLineObj> MakeLine() {
        auto p = std::make_unique<CConnectLineObj>();
        p->m_pSrc = blocks[rng() % 6];
        p->m_nSrcPin = rng() % 5 ? kFirstOutputSlot : 1;
        p->m_pDst = blocks[rng() % blocks.size()];
        p->m_nDstPin = 0;
        return p;
    }

    void AddLine() {
        std::unique_ptr<CConnectLineObj> p = MakeLine();
        const QPoint a(Coord(), Coord());
        const QPoint b(Coord(), Coord());
        if (rng() % 2)
            p->m_route = {a, QPoint(b.x(), a.y()), b};
        else
            p->m_route = {a, QPoint(a.x(), b.y()), b};
        lines.push_back(std::move(p));
    }

    std::mt19937 rng;
    std::vector<CBlockObj*> blocks;
    std::vector<BlockText> texts;
    std::vector<std::unique_ptr<CConnectLineObj>> lines;
};

std::string StretchText(QPoint a, QPoint b, QPoint ptLow, QPoint ptHigh, int nApart) {
    std::ostringstream s;
    s << "(" << a.x() << "," << a.y() << ")-(" << b.x() << "," << b.y() << ") in box (" << ptLow.x() << ","
      << ptLow.y() << ")-(" << ptHigh.x() << "," << ptHigh.y() << ") apart by " << nApart;
    return s.str();
}

TEST(NetClearance, GatheredOnceJudgesEachStretchAsTheSearchOfTheDiagram) {
    int nClear = 0, nStretches = 0;
    for (unsigned nSeed = 1; nSeed <= 6; ++nSeed) {
        CrowdedNets f(nSeed);
        CNetClearance clearance(f.doc, f.texts);
        for (const auto& p : f.lines) clearance.AddLine(p.get());
        for (int nBox = 0; nBox < 500; ++nBox) {
            // Lines of the diagram's nets and nets of their own, between any blocks.
            std::unique_ptr<CConnectLineObj> pLine = f.MakeLine();
            const QPoint ptLow(f.Coord(-20, 560), f.Coord(-20, 560));
            const QPoint ptHigh =
                ptLow + QPoint(f.Coord(0, nBox % 3 ? 60 : 300), f.Coord(0, nBox % 2 ? 30 : 300));
            const int nApart = nBox % 4 ? 4 : 0;
            const CNetClearance::Nearby nearby = clearance.Near(*pLine, ptLow, ptHigh, nApart);
            // Stretches across and down with their ends in the box, most on its edges.
            const auto x = [&] {
                const int n = int(f.rng() % 4);
                return n == 0 ? ptLow.x() : n == 1 ? ptHigh.x() : f.Coord(ptLow.x(), ptHigh.x() + 1);
            };
            const auto y = [&] {
                const int n = int(f.rng() % 4);
                return n == 0 ? ptLow.y() : n == 1 ? ptHigh.y() : f.Coord(ptLow.y(), ptHigh.y() + 1);
            };
            for (int i = 0; i < 12; ++i) {
                const QPoint a(x(), y());
                const QPoint b = i % 2 ? QPoint(x(), a.y()) : QPoint(a.x(), y());
                const bool bClear = clearance.IsClearRoute(*pLine, {a, b}, nApart);
                ASSERT_EQ(nearby.IsClearStretch(a, b), bClear)
                    << "seed " << nSeed << ": " << StretchText(a, b, ptLow, ptHigh, nApart);
                nClear += bClear;
                ++nStretches;
            }
        }
    }
    // Both answers are common: the diagrams test something.
    EXPECT_GT(nClear, nStretches / 10);
    EXPECT_LT(nClear, nStretches * 9 / 10);
}

}  // namespace
