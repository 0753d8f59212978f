// What the route pass gathers once for the stretches of a line's routes in
// one box judges each stretch as the search of the whole diagram does: in a
// crowded diagram, with blocks, texts and lines of many nets just inside and
// just outside the box, lines of the same net, and slanted lines.
#include "view/netclearance.h"

#include <gtest/gtest.h>

#include <algorithm>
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

    // Half the time a corner of a route, block or text, moved by a few units:
    // boxes and stretches whose edges and ends come just so near to things.
    QPoint NearThings() {
        if (rng() % 2) return {Coord(-20, 560), Coord(-20, 560)};
        QPoint pt;
        const size_t n = rng() % 3;
        if (n == 0) {
            const std::vector<QPoint>& r = lines[rng() % lines.size()]->m_route;
            pt = r[rng() % r.size()];
        } else {
            DiagramRect rc = n == 1 ? texts[rng() % texts.size()].rc : DiagramRect{};
            if (n == 2) blocks[rng() % blocks.size()]->GetBodyRect(rc);
            pt = rng() % 2 ? QPoint(rc.left, rc.top) : QPoint(rc.right, rc.bottom);
        }
        // Often just as far as the stretches keep apart.
        const auto offset = [&] { return rng() % 2 ? 4 * Coord(-1, 2) : Coord(-5, 6); };
        return pt + QPoint(offset(), offset());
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
        // One gathering after another in the same lists, as a pass gathers them.
        CNetClearance::Nearby nearby;
        for (int nBox = 0; nBox < 1000; ++nBox) {
            // Lines of the diagram's nets and nets of their own, between any blocks.
            std::unique_ptr<CConnectLineObj> pLine = f.MakeLine();
            // Boxes of one row too, as the rows out of an output and into an
            // input are, from left of what they come near.
            const bool bRow = nBox % 3 == 0;
            const QPoint ptLow = f.NearThings() - QPoint(bRow ? f.Coord(0, 30) : 0, 0);
            const int nHeight = bRow ? 0 : f.Coord(0, nBox % 2 ? 30 : 300);
            const QPoint ptHigh = ptLow + QPoint(f.Coord(0, nBox % 3 ? 60 : 300), nHeight);
            const int nApart = nBox % 4 ? 4 : 0;
            clearance.Near(*pLine, ptLow, ptHigh, nApart, nearby);
            // Stretches across and down with their ends in the box: on its
            // edges, anywhere, or just so near to things.
            const auto along = [&](int nLow, int nHigh, int nNearThing) {
                const int n = int(f.rng() % 5);
                return n == 0   ? nLow
                       : n == 1 ? nHigh
                       : n == 2 ? std::clamp(nNearThing, nLow, nHigh)
                                : f.Coord(nLow, nHigh + 1);
            };
            const auto x = [&] { return along(ptLow.x(), ptHigh.x(), f.NearThings().x()); };
            const auto y = [&] { return along(ptLow.y(), ptHigh.y(), f.NearThings().y()); };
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
