// Junction dots of lines that leave one pin: following the routes together,
// and judging an added line against the others at their first stretches,
// marks the dots that comparing pair by pair marks.
#include "autolayout/junctiondots.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "autolayout/livelineindex.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"

namespace {

constexpr int kPin = 8;
constexpr QPoint kNoDot(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction);

// Lines of one output whose routes often run along each other: their points
// are drawn from a few columns and rows, so routes share stretches, part,
// meet again further on, stand still or run slanted now and then. Some lines
// are drawn towards the pin, some start beside it, some carry dots already.
std::vector<std::unique_ptr<CConnectLineObj>> RandomLinesAtPin(std::mt19937& rng, int nLines) {
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    std::vector<std::unique_ptr<CConnectLineObj>> lines;
    for (int i = 0; i < nLines; ++i) {
        auto p = std::make_unique<CConnectLineObj>();
        QPoint pt(pick(8) == 0 ? 10 : 0, 0);
        std::vector<QPoint> route{pt};
        const int nPoints = 1 + pick(6);
        for (int k = 1; k < nPoints; ++k) {
            switch (pick(10)) {
                case 0:
                    break;  // a point
                case 1:
                    pt += QPoint(10 * (1 + pick(3)), 10 * (1 + pick(3)));
                    break;
                case 2:
                case 3:
                case 4:
                case 5:
                    pt.setX(10 * pick(5));
                    break;
                default:
                    pt.setY(10 * (pick(7) - 3));
                    break;
            }
            route.push_back(pt);
        }
        const bool bTowardsPin = pick(4) == 0;
        if (bTowardsPin) {
            std::reverse(route.begin(), route.end());
            p->m_nSrcPin = 0;
            p->m_nDstPin = kPin;
        } else {
            p->m_nSrcPin = kPin;
            p->m_nDstPin = 0;
        }
        p->m_route = route;
        p->m_junctions.assign(size_t(pick(int(route.size()) + 2)), kNoDot);
        for (QPoint& dot : p->m_junctions)
            if (pick(5) == 0) dot = route[size_t(pick(int(route.size())))];
        lines.push_back(std::move(p));
    }
    return lines;
}

std::vector<std::unique_ptr<CConnectLineObj>> Copies(
    const std::vector<std::unique_ptr<CConnectLineObj>>& lines) {
    std::vector<std::unique_ptr<CConnectLineObj>> out;
    for (const auto& p : lines) {
        auto q = std::make_unique<CConnectLineObj>();
        q->m_nSrcPin = p->m_nSrcPin;
        q->m_nDstPin = p->m_nDstPin;
        q->m_route = p->m_route;
        q->m_junctions = p->m_junctions;
        out.push_back(std::move(q));
    }
    return out;
}

std::vector<CConnectLineObj*> Pointers(const std::vector<std::unique_ptr<CConnectLineObj>>& lines) {
    std::vector<CConnectLineObj*> out;
    for (const auto& p : lines) out.push_back(p.get());
    return out;
}

TEST(JunctionDots, FollowingRoutesTogetherMarksTheDotsOfEveryPair) {
    std::mt19937 rng(20261216);
    for (int nCase = 0; nCase < 3000; ++nCase) {
        // Pins of a few lines are compared pair by pair anyway.
        const auto followed = RandomLinesAtPin(rng, 9 + int(rng() % 40));
        const auto compared = Copies(followed);
        MarkPartingDots(Pointers(followed), kPin);
        MarkPartingDotsPairwise(Pointers(compared), kPin);
        for (size_t i = 0; i < followed.size(); ++i)
            ASSERT_EQ(followed[i]->m_junctions, compared[i]->m_junctions)
                << "case " << nCase << " line " << i;
    }
}

TEST(JunctionDots, AnAddedLineMarksTheDotsOfEachPairItMakes) {
    std::mt19937 rng(1216);
    for (int nCase = 0; nCase < 3000; ++nCase) {
        const auto marked = RandomLinesAtPin(rng, 2 + int(rng() % 40));
        const auto compared = Copies(marked);
        const size_t nAdded = rng() % marked.size();
        MarkPartingDotsWith(Pointers(marked), *marked[nAdded], kPin);
        for (size_t i = 0; i < compared.size(); ++i)
            if (i != nAdded) MarkPartingDot(*compared[i], *compared[nAdded], kPin);
        for (size_t i = 0; i < marked.size(); ++i)
            ASSERT_EQ(marked[i]->m_junctions, compared[i]->m_junctions) << "case " << nCase << " line " << i;
    }
}

// A pass reads the lines of the pin among the ends at its block: lines at
// other pins of the block, and lines with both ends at it, are among them.
TEST(JunctionDots, AnAddedLineMarksTheSameDotsFromTheEndsAtItsBlock) {
    std::mt19937 rng(161216);
    CBlockObj block(811, 4);
    CBlockObj other(811, 4);
    for (int nCase = 0; nCase < 3000; ++nCase) {
        const auto indexed = RandomLinesAtPin(rng, 2 + int(rng() % 40));
        const auto listed = Copies(indexed);
        for (size_t i = 0; i < indexed.size(); ++i) {
            CConnectLineObj& line = *indexed[i];
            // Now and then a line of another pin of the block, or one whose far end is at the block too.
            const int nKind = int(rng() % 8);
            if (nKind == 0) (line.m_nSrcPin == kPin ? line.m_nSrcPin : line.m_nDstPin) = kPin + 1;
            line.m_pSrc = &block;
            line.m_pDst = nKind == 1 ? &block : &other;
            if (line.m_nSrcPin != kPin) std::swap(line.m_pSrc, line.m_pDst);
            listed[i]->m_nSrcPin = line.m_nSrcPin;
            listed[i]->m_nDstPin = line.m_nDstPin;
        }
        CLiveLineIndex index;
        std::vector<CConnectLineObj*> atPin;
        for (size_t i = 0; i < indexed.size(); ++i) {
            index.Add(indexed[i].get());
            const CConnectLineObj& line = *indexed[i];
            if ((line.m_pSrc == &block && line.m_nSrcPin == kPin) ||
                (line.m_pDst == &block && line.m_nDstPin == kPin))
                atPin.push_back(listed[i].get());
        }
        // The added line is one of the pin's.
        const size_t nAdded = rng() % indexed.size();
        CConnectLineObj& added = *indexed[nAdded];
        if (added.m_nSrcPin != kPin && added.m_nDstPin != kPin) continue;
        MarkPartingDotsWith(index.EndsAt(&block), added, kPin);
        MarkPartingDotsWith(atPin, *listed[nAdded], kPin);
        for (size_t i = 0; i < indexed.size(); ++i)
            ASSERT_EQ(indexed[i]->m_junctions, listed[i]->m_junctions) << "case " << nCase << " line " << i;
    }
}

// One output feeding inputs above and below along one vertical: the dots
// stand where the lines leave the vertical, and at the corner where lines
// part up and down.
TEST(JunctionDots, LinesAlongOneVerticalPartWhereTheyLeaveIt) {
    struct Case {
        std::vector<std::vector<QPoint>> routes;
        std::vector<std::vector<QPoint>> dots;
    };
    const QPoint o = kNoDot;
    const std::vector<Case> cases = {
        // Two lines down the same vertical: the shorter one leaves it with a dot.
        {{{{0, 0}, {20, 0}, {20, 30}, {50, 30}}, {{0, 0}, {20, 0}, {20, 60}, {50, 60}}},
         {{o, o, {20, 30}, o}, {o, o, o, o}}},
        // One down, one up: the earlier line has the dot at the corner.
        {{{{0, 0}, {20, 0}, {20, 30}, {50, 30}}, {{0, 0}, {20, 0}, {20, -30}, {50, -30}}},
         {{o, {20, 0}, o, o}, {o, o, o, o}}},
        // Different verticals: the line that turns first has the dot.
        {{{{0, 0}, {30, 0}, {30, 30}, {50, 30}}, {{0, 0}, {20, 0}, {20, 60}, {50, 60}}},
         {{o, o, o, o}, {o, {20, 0}, o, o}}},
    };
    for (const Case& c : cases) {
        std::vector<std::unique_ptr<CConnectLineObj>> lines;
        for (const auto& route : c.routes) {
            auto p = std::make_unique<CConnectLineObj>();
            p->m_nSrcPin = kPin;
            p->m_route = route;
            p->m_junctions.assign(route.size(), kNoDot);
            lines.push_back(std::move(p));
        }
        MarkPartingDots(Pointers(lines), kPin);
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i]->m_junctions, c.dots[i]) << i;
    }
}

}  // namespace
