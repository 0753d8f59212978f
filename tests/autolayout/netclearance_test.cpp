// What the route pass gathers once for the stretches of a line's routes in
// one box judges each stretch as the search of the whole diagram does: in a
// crowded diagram, with blocks, texts and lines of many nets just inside and
// just outside the box, lines of the same net, and slanted lines.
#include "autolayout/netclearance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "view/connecttestsupport.h"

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

std::string BoxText(QPoint ptLow, QPoint ptHigh, int nApart) {
    std::ostringstream s;
    s << "box (" << ptLow.x() << "," << ptLow.y() << ")-(" << ptHigh.x() << "," << ptHigh.y() << ") apart by "
      << nApart;
    return s.str();
}

std::string StretchText(QPoint a, QPoint b, QPoint ptLow, QPoint ptHigh, int nApart) {
    std::ostringstream s;
    s << "(" << a.x() << "," << a.y() << ")-(" << b.x() << "," << b.y() << ") in "
      << BoxText(ptLow, ptHigh, nApart);
    return s.str();
}

TEST(NetClearance, GatheredOnceJudgesEachStretchAsTheSearchOfTheDiagram) {
    int nClear = 0, nStretches = 0;
    for (unsigned nSeed = 1; nSeed <= 6; ++nSeed) {
        CrowdedNets f(nSeed);
        CNetClearance clearance(f.doc, f.texts);
        for (const auto& p : f.lines) clearance.AddLine(p.get());
        // One gathering after another in the same lists, as a pass gathers them.
        CNetClearance::Nearby nearby, plain;
        CNetClearance::Verticals verticals;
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
            clearance.NearSegmentBySegment(*pLine, ptLow, ptHigh, nApart, plain);
            ASSERT_TRUE(nearby.IsSameAs(plain)) << "seed " << nSeed << ": " << BoxText(ptLow, ptHigh, nApart);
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
            // The verticals of the box from its top to its bottom, either way, as a line tries them.
            clearance.NearVerticals(*pLine, ptLow.x(), ptHigh.x(), ptLow.y(), ptHigh.y(), nApart, verticals);
            for (int i = 0; i < 6 && nHeight > 0; ++i) {
                QPoint a(x(), ptLow.y()), b(a.x(), ptHigh.y());
                if (i % 2) std::swap(a, b);
                ASSERT_EQ(verticals.IsClearStretch(a, b), clearance.IsClearRoute(*pLine, {a, b}, nApart))
                    << "seed " << nSeed << ": vertical " << StretchText(a, b, ptLow, ptHigh, nApart);
            }
        }
    }
    // Both answers are common: the diagrams test something.
    EXPECT_GT(nClear, nStretches / 10);
    EXPECT_LT(nClear, nStretches * 9 / 10);
}

// Lines of a few nets whose routes run along a few shared coordinates, as
// the lines from one output to many inputs share their vertical: segments
// of one net and of others lie over and beside one another, with a point or
// a slanted segment now and then. With a spread, the stack stands three
// times that far apart across and down, as the rows and columns of a large
// diagram, with now and then a segment from one to another: the shared
// coordinates hold lines far apart, along a few long ones. Many lines
// spread so hold hundreds of coordinates across and down, each way's
// bunched in the stacks with wide gaps between.
struct StackedNets : ConnectFixture {
    explicit StackedNets(unsigned nSeed, int nSpreadBy = 0, int nLines = 60)
        : rng(nSeed), nSpread(nSpreadBy) {
        for (int i = 0; i < 5; ++i) blocks.push_back(Place(kAnd, {1000, 100 * i}));
        for (int i = 0; i < nLines; ++i) {
            auto p = std::make_unique<CConnectLineObj>();
            // Two outputs of each of four blocks, and now and then a net of its own between two inputs.
            p->m_pSrc = blocks[rng() % 4];
            p->m_nSrcPin = rng() % 8 ? kFirstOutputSlot + int(rng() % 2) : 1;
            p->m_pDst = blocks[4];
            p->m_nDstPin = 0;
            p->m_route = Route();
            lines.push_back(std::move(p));
        }
    }

    // Half the time on (or one past) one of three shared coordinates, in
    // the stack of the route or stretch at hand, or now and then another.
    int Coord() {
        static constexpr int kShared[] = {100, 140, 200};
        const int n = rng() % 2 ? kShared[rng() % 3] + int(rng() % 4 == 0) : int(rng() % 500);
        return n + (rng() % 16 ? nStackAt : AnyStack());
    }
    // Where one of the three stacks begins, across and down.
    int AnyStack() { return nSpread * int(rng() % 3); }

    // A point of a line's route, moved by n or n + 1 (or not) across or down.
    QPoint NearPoint(int n) {
        const std::vector<QPoint>& r = lines[rng() % lines.size()]->m_route;
        const int nBy = (rng() % 2 ? -1 : 1) * (n + int(rng() % 2)) * int(rng() % 4 != 0);
        return r[rng() % r.size()] + (rng() % 2 ? QPoint(nBy, 0) : QPoint(0, nBy));
    }

    std::vector<QPoint> Route() {
        nStackAt = AnyStack();
        std::vector<QPoint> route{QPoint(Coord(), Coord())};
        const size_t nPoints = 2 + rng() % 4;
        while (route.size() < nPoints) {
            QPoint pt = route.back();
            const unsigned n = rng() % 16;
            if (n == 0)
                pt += QPoint(1 + int(rng() % 4), 1 + int(rng() % 4));  // slanted
            else if (n % 2)
                pt.setX(Coord());  // across (or a point)
            else
                pt.setY(Coord());  // down (or a point)
            route.push_back(pt);
        }
        return route;
    }

    std::mt19937 rng;
    int nSpread;
    int nStackAt = 0;
    std::vector<CBlockObj*> blocks;
    std::vector<std::unique_ptr<CConnectLineObj>> lines;
};

// The same lines, gathered for the route pass in boxes around the shared
// coordinates: the other nets' segments found by net are those a look at
// every segment finds, and the verticals judged with the rows they pass
// read once for them all are judged as each alone; in one stack, and in
// stacks far apart (by a power of two too, as an index may fold far
// coordinates onto near ones), and with many lines, whose coordinates an
// index keeps in parts that split as lines come and go as whole stacks go.
TEST(NetClearance, NearOtherNetAnswersAsEachSegmentJudgedAlone) {
    int nNear = 0, nAsked = 0;
    struct Stacks {
        int nSpread;
        int nLines;
    };
    constexpr Stacks kStacks[] = {{0, 60}, {3000, 60}, {1 << 14, 60}, {3000, 600}};
    for (unsigned nCase = 0; nCase < 26; ++nCase) {
        // Eight seeds for each spread of few lines, two for many lines.
        const auto& [nSpread, nLines] = kStacks[std::min(nCase / 8, 3u)];
        const unsigned nSeed = 1 + nCase % 8;
        StackedNets f(nSeed, nSpread, nLines);
        CNetClearance clearance(f.doc, {});
        for (const auto& p : f.lines) clearance.AddLine(p.get());
        CNetClearance::Nearby nearby, plain;
        CNetClearance::Verticals verticals;
        for (int nStep = 0; nStep < 300; ++nStep) {
            // Lines go and come back, some on a new route, as a pass changes them between searches.
            CConnectLineObj& changed = *f.lines[f.rng() % f.lines.size()];
            if (clearance.IsListed(&changed)) {
                clearance.RemoveLine(&changed);
            } else {
                if (f.rng() % 2) changed.m_route = f.Route();
                clearance.AddLine(&changed);
            }
            // Now and then the lines that begin in one stack all go at once.
            if (nSpread > 0 && nStep % 50 == 49) {
                const int nStack = f.AnyStack();
                for (const auto& p : f.lines)
                    if (p->m_route.front().x() >= nStack && p->m_route.front().x() < nStack + nSpread)
                        clearance.RemoveLine(p.get());
            }
            for (int i = 0; i < 20; ++i) {
                f.nStackAt = f.AnyStack();
                // Stretches across, down, slanted or a point, for a line of
                // the nets or of its own, often from just as far from a bend
                // or an end as lines keep apart or as a line is continued, or one more.
                const int nApart = int(f.rng() % 4);
                const QPoint a = f.rng() % 2 ? QPoint(f.Coord(), f.Coord())
                                             : f.NearPoint(f.rng() % 4 ? nApart : kFreeLine);
                const unsigned nWay = f.rng() % 8;
                const QPoint b = nWay == 0   ? a
                                 : nWay == 1 ? a + QPoint(2, 3)
                                 : nWay % 2  ? QPoint(f.Coord(), a.y())
                                             : QPoint(a.x(), f.Coord());
                const NetKey net =
                    f.rng() % 8 ? NetOfLine(*f.lines[f.rng() % f.lines.size()]) : NetKey(&changed, -1);
                const bool bNear = clearance.NearOtherNet(a, b, net, nApart);
                ASSERT_EQ(bNear, clearance.NearOtherNetSegmentBySegment(a, b, net, nApart))
                    << "spread " << nSpread << " seed " << nSeed << " step " << nStep << ": (" << a.x() << ","
                    << a.y() << ")-(" << b.x() << "," << b.y() << ") apart by " << nApart;
                nNear += bNear;
                ++nAsked;
                // The box the stretch spans, of one row when it runs across.
                const CConnectLineObj& asking = *f.lines[f.rng() % f.lines.size()];
                const QPoint ptLow(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
                const QPoint ptHigh(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
                clearance.Near(asking, ptLow, ptHigh, nApart, nearby);
                clearance.NearSegmentBySegment(asking, ptLow, ptHigh, nApart, plain);
                ASSERT_TRUE(nearby.IsSameAs(plain)) << "spread " << nSpread << " seed " << nSeed << " step "
                                                    << nStep << ": " << BoxText(ptLow, ptHigh, nApart);
                if (a.x() != b.x() && a.y() != b.y()) continue;
                ASSERT_EQ(nearby.IsClearStretch(a, b), clearance.IsClearRoute(asking, {a, b}, nApart))
                    << "spread " << nSpread << " seed " << nSeed << " step " << nStep << ": "
                    << BoxText(ptLow, ptHigh, nApart);
                // For a stretch down, verticals from its top to its bottom
                // at x around it, the rows they pass gathered once.
                if (a.x() != b.x() || a == b) continue;
                const int nLeft = a.x() - int(f.rng() % 60), nRight = a.x() + int(f.rng() % 60);
                clearance.NearVerticals(asking, nLeft, nRight, a.y(), b.y(), nApart, verticals);
                for (const int x : {a.x(), nLeft, nRight, f.Coord(), f.Coord()}) {
                    const QPoint top(std::clamp(x, nLeft, nRight), a.y()), bottom(top.x(), b.y());
                    ASSERT_EQ(verticals.IsClearStretch(top, bottom),
                              clearance.IsClearRoute(asking, {top, bottom}, nApart))
                        << "spread " << nSpread << " seed " << nSeed << " step " << nStep << ": vertical at "
                        << top.x() << " from " << top.y() << " to " << bottom.y() << " apart by " << nApart;
                }
            }
        }
    }
    // Both answers are common: the stacks test something.
    EXPECT_GT(nNear, nAsked / 10);
    EXPECT_LT(nNear, nAsked * 9 / 10);
}

// A stretch along a row reads as continuing another net's line on the row
// up to kFreeLine units short of it, and not a unit farther, whichever way
// it runs: judged with what is gathered for its row as by the search of the diagram.
TEST(NetClearance, AStretchContinuesAnotherNetsLineUpToTheFreeLine) {
    struct Case {
        QPoint a, b;
        bool bContinues;
    };
    // The other net's line runs from x 100 to 150 on row 50.
    const Case cases[] = {
        {{60, 50}, {90, 50}, true},    {{90, 50}, {60, 50}, true},    {{60, 50}, {89, 50}, false},
        {{89, 50}, {60, 50}, false},   {{160, 50}, {200, 50}, true},  {{200, 50}, {160, 50}, true},
        {{161, 50}, {200, 50}, false}, {{200, 50}, {161, 50}, false}, {{110, 50}, {140, 50}, true},
        {{60, 50}, {200, 50}, true},   {{90, 50}, {90, 50}, false},   {{60, 60}, {90, 60}, false},
    };
    ConnectFixture f;
    CBlockObj* pOther = f.Place(kAnd, {1000, 100});
    CBlockObj* pAsking = f.Place(kAnd, {1000, 300});
    const auto lineFrom = [](CBlockObj* pSrc, std::vector<QPoint> route) {
        auto p = std::make_unique<CConnectLineObj>();
        p->m_pSrc = pSrc;
        p->m_nSrcPin = kFirstOutputSlot;
        p->m_pDst = pSrc;
        p->m_nDstPin = 0;
        p->m_route = std::move(route);
        return p;
    };
    const auto other = lineFrom(pOther, {QPoint(100, 50), QPoint(150, 50)});
    const auto asking = lineFrom(pAsking, {QPoint(0, 0), QPoint(0, 10)});
    CNetClearance clearance(f.doc, {});
    clearance.AddLine(other.get());
    CNetClearance::Nearby nearby;
    for (const Case& c : cases) {
        const std::string strCase = "(" + std::to_string(c.a.x()) + "," + std::to_string(c.a.y()) + ")-(" +
                                    std::to_string(c.b.x()) + "," + std::to_string(c.b.y()) + ")";
        EXPECT_EQ(clearance.IsClearRoute(*asking, {c.a, c.b}, 2), !c.bContinues) << strCase;
        // Gathered for the stretch's own box and for a row around it.
        for (const int nMore : {0, 30}) {
            const QPoint ptLow(std::min(c.a.x(), c.b.x()) - nMore, c.a.y());
            const QPoint ptHigh(std::max(c.a.x(), c.b.x()) + nMore, c.a.y());
            clearance.Near(*asking, ptLow, ptHigh, 2, nearby);
            EXPECT_EQ(nearby.IsClearStretch(c.a, c.b), !c.bContinues)
                << strCase << " in a row wider by " << nMore;
        }
    }
}

// A pair's line that looks for a new route stays listed while it looks:
// its own route, of its own net, changes no answer for it.
TEST(NetClearance, ALinesOwnRouteChangesNoAnswerForIt) {
    int nClear = 0, nAsked = 0;
    for (unsigned nSeed = 1; nSeed <= 4; ++nSeed) {
        StackedNets f(nSeed);
        CNetClearance clearance(f.doc, {});
        for (const auto& p : f.lines) clearance.AddLine(p.get());
        CNetClearance::Nearby listed, unlisted;
        for (int nStep = 0; nStep < 200; ++nStep) {
            const CConnectLineObj& line = *f.lines[f.rng() % f.lines.size()];
            // Stretches from the line's own bends, as its new routes start
            // and end at its pins, and from anywhere.
            const int nApart = int(f.rng() % 4);
            const std::vector<QPoint>& r = line.m_route;
            const QPoint a = f.rng() % 2 ? r[f.rng() % r.size()] : f.NearPoint(nApart);
            const QPoint b = f.rng() % 2 ? QPoint(f.Coord(), a.y()) : QPoint(a.x(), f.Coord());
            const QPoint ptLow(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
            const QPoint ptHigh(std::max(a.x(), b.x()), std::max(a.y(), b.y()));
            const bool bClear = clearance.IsClearRoute(line, {a, b}, nApart);
            const bool bReadable = clearance.IsReadable(line);
            clearance.Near(line, ptLow, ptHigh, nApart, listed);
            clearance.RemoveLine(&line);
            const std::string strAt = "seed " + std::to_string(nSeed) + " step " + std::to_string(nStep) +
                                      ": " + BoxText(ptLow, ptHigh, nApart);
            EXPECT_EQ(clearance.IsClearRoute(line, {a, b}, nApart), bClear) << strAt;
            EXPECT_EQ(clearance.IsReadable(line), bReadable) << strAt;
            clearance.Near(line, ptLow, ptHigh, nApart, unlisted);
            EXPECT_TRUE(listed.IsSameAs(unlisted)) << strAt;
            clearance.AddLine(&line);
            nClear += bClear;
            ++nAsked;
        }
    }
    // Both answers are common: the stacks test something.
    EXPECT_GT(nClear, nAsked / 10);
    EXPECT_LT(nClear, nAsked * 9 / 10);
}

}  // namespace
