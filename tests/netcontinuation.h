#pragma once

// Whether the lines of a drawing read where each one ends: a line of one
// net that stops on a horizontal or vertical where a line of another net
// goes on, a few units further, reads as one line running from the one net
// into the other's pin. Where segments of two nets lie on one line, more
// than kFreeLine units of free line lie between them. A line crosses no
// legend of a block it joins either, but where it runs into the pin beside
// which the legend stands: the row into its own pin. Written from what the
// drawing shows: route segments as drawn, legends where they lie.
#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/viewcontext.h"
#include "netreadability.h"

namespace netcontinuation {

// Units of free line that must lie between the segments of two nets on one line.
constexpr int kFreeLine = 10;

struct Faults {
    std::vector<std::string> endToEnd;       // two nets continuing one another on one line
    std::vector<std::string> overOwnLegend;  // a line across its own block's legend away from its pin
    int nShortestGap = INT32_MAX;            // units between the closest two
    bool None() const { return endToEnd.empty() && overOwnLegend.empty(); }
    std::string First() const {
        if (!endToEnd.empty()) return endToEnd.front();
        return overOwnLegend.empty() ? "" : overOwnLegend.front();
    }
};

// What is looked at: every line, or the lines between two blocks, each
// against every other line (those of connector pairs too).
inline Faults FindFaults(const CDorvaDoc& doc, netcheck::Scope scope = netcheck::Scope::kEveryLine) {
    const auto looked = [&](const CConnectLineObj& line) {
        return scope == netcheck::Scope::kEveryLine || !netcheck::IsPairLine(line);
    };
    using netcheck::Named;
    using netcheck::NetOf;
    using netcheck::Where;
    Faults faults;
    // Straight segments under the coordinate they run along, by the range they span.
    struct Segment {
        const CConnectLineObj* pLine;
        int nLow, nHigh;
    };
    std::map<int, std::vector<Segment>> verticals, horizontals;
    for (const auto& p : doc.m_listLines) {
        const std::vector<QPoint>& r = p->m_route;
        for (size_t i = 0; i + 1 < r.size(); ++i) {
            const QPoint a = r[i], b = r[i + 1];
            if (a == b) continue;
            if (a.x() == b.x())
                verticals[a.x()].push_back({p.get(), std::min(a.y(), b.y()), std::max(a.y(), b.y())});
            if (a.y() == b.y())
                horizontals[a.y()].push_back({p.get(), std::min(a.x(), b.x()), std::max(a.x(), b.x())});
        }
    }
    for (const bool bVertical : {true, false})
        for (auto& [nAt, segments] : bVertical ? verticals : horizontals) {
            std::sort(segments.begin(), segments.end(),
                      [](const Segment& s, const Segment& t) { return s.nLow < t.nLow; });
            for (size_t i = 0; i < segments.size(); ++i)
                for (size_t j = i + 1;
                     j < segments.size() && segments[j].nLow - segments[i].nHigh <= kFreeLine; ++j) {
                    const Segment &s = segments[i], &t = segments[j];
                    // Overlapping by more than a point is a shared stretch, told by netreadability.
                    const int nGap = t.nLow - s.nHigh;
                    if (nGap < 0 || NetOf(*s.pLine) == NetOf(*t.pLine) ||
                        (!looked(*s.pLine) && !looked(*t.pLine)))
                        continue;
                    faults.nShortestGap = std::min(faults.nShortestGap, nGap);
                    const QPoint from = bVertical ? QPoint(nAt, s.nHigh) : QPoint(s.nHigh, nAt);
                    const QPoint to = bVertical ? QPoint(nAt, t.nLow) : QPoint(t.nLow, nAt);
                    faults.endToEnd.push_back(Named(*s.pLine) + " ends at " + Where(from) + " and " +
                                              Named(*t.pLine) +
                                              " of another net goes on along one line from " + Where(to));
                }
        }
    ViewContext view;
    view.pDoc = const_cast<CDorvaDoc*>(&doc);
    for (const auto& p : doc.m_listLines) {
        const std::vector<QPoint>& r = p->m_route;
        if (r.empty() || !looked(*p)) continue;
        for (const CBlockObj* pBlock : {p->m_pSrc, p->m_pDst}) {
            if (!pBlock || (pBlock == p->m_pDst && p->m_pSrc == p->m_pDst)) continue;
            const DiagramRect legend = DrawnTexts(*pBlock, view)[2];
            if (legend.IsEmpty()) continue;
            // Whether the stretch from a to b is the row into the line's pin on the block.
            const auto intoPin = [&](QPoint a, QPoint b) {
                const auto at = [&](QPoint pt) { return a == pt || b == pt; };
                return a.y() == b.y() &&
                       ((p->m_pSrc == pBlock && at(r.front())) || (p->m_pDst == pBlock && at(r.back())));
            };
            for (size_t i = 0; i + 1 < r.size(); ++i) {
                // The units the stretch draws, its last one included.
                const DiagramRect rc{std::min(r[i].x(), r[i + 1].x()), std::min(r[i].y(), r[i + 1].y()),
                                     std::max(r[i].x(), r[i + 1].x()) + 1,
                                     std::max(r[i].y(), r[i + 1].y()) + 1};
                const bool bIntoPin = intoPin(r[i], r[i + 1]);
                if (bIntoPin || !legend.Intersects(rc)) continue;
                faults.overOwnLegend.push_back(Named(*p) + " runs from " + Where(r[i]) + " to " +
                                               Where(r[i + 1]) + " across the legend of its own block " +
                                               std::to_string(pBlock->m_nNumber) + " at " +
                                               Where(pBlock->m_ptPos) + ", away from its pin");
                break;
            }
        }
    }
    return faults;
}

// The faults of many drawings (one per seed) counted by kind, the first told.
class Tally {
public:
    void Add(uint32_t nSeed, const Faults& faults) {
        if (faults.None()) return;
        ++m_nFaulty;
        m_nEndToEnd += !faults.endToEnd.empty();
        m_nOverOwnLegend += !faults.overOwnLegend.empty();
        m_nStretches += int(faults.endToEnd.size());
        m_nShortest = std::min(m_nShortest, faults.nShortestGap);
        if (m_strFirst.empty()) m_strFirst = "seed " + std::to_string(nSeed) + ": " + faults.First();
    }
    int Faulty() const { return m_nFaulty; }
    std::string Summary(int nDrawings, const std::string& strWhat) const {
        std::ostringstream s;
        s << "of " << nDrawings << " " << strWhat << " (" << m_nEndToEnd
          << " with two nets end to end on one line, " << m_nStretches << " such places, the closest "
          << m_nShortest << " units apart; " << m_nOverOwnLegend
          << " with a line across its own block's legend); " << m_strFirst;
        return s.str();
    }

private:
    int m_nFaulty = 0, m_nEndToEnd = 0, m_nOverOwnLegend = 0, m_nStretches = 0, m_nShortest = INT32_MAX;
    std::string m_strFirst;
};

}  // namespace netcontinuation
