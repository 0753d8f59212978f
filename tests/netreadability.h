#pragma once

// Whether a drawing tells which output feeds each line: the lines of one
// net (all lines from one output pin) may run along one another, which the
// junction dots show, but a line of another net must not run along them
// for any stretch or one unit beside them (which draws as one thick line),
// nor pass through one of their junction dots, and no line may run over the
// texts (label, comment, legends) of a block it does not join. Written from what the drawing shows: route
// segments and dots as drawn, texts where they lie.
#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/viewcontext.h"

namespace netcheck {

// The output a line leaves: the block and pin of its end on an output pin.
// A line with no end on an output stands for a net of its own.
using NetKey = std::pair<const void*, int>;

inline NetKey NetOf(const CConnectLineObj& line) {
    if (line.m_nSrcPin >= kFirstOutputSlot) return {line.m_pSrc, line.m_nSrcPin};
    if (line.m_nDstPin >= kFirstOutputSlot) return {line.m_pDst, line.m_nDstPin};
    return {&line, -1};
}

inline std::string Where(QPoint pt) {
    std::ostringstream s;
    s << "(" << pt.x() << "," << pt.y() << ")";
    return s.str();
}

inline std::string Named(const CConnectLineObj& line) {
    std::ostringstream s;
    s << "the line " << line.m_nSrcNumber << "/" << line.m_nSrcPin << " - " << line.m_nDstNumber << "/"
      << line.m_nDstPin;
    return s.str();
}

// One straight stretch of a drawn route.
struct Stretch {
    const CConnectLineObj* pLine;
    QPoint a, b;
};

// The faults of a drawing, each told for a person.
struct Faults {
    std::vector<std::string> sharedStretches;  // two nets along one line
    std::vector<std::string> dotsOnOtherNets;  // a junction dot on another net's line
    std::vector<std::string> linesOverTexts;   // a line over another block's texts
    std::vector<std::string> linesSideBySide;  // two nets one unit apart, drawn as one thick line
    int nLongestShared = 0;                    // units of the longest shared stretch
    bool None() const {
        return sharedStretches.empty() && dotsOnOtherNets.empty() && linesOverTexts.empty() &&
               linesSideBySide.empty();
    }
    std::string First() const {
        for (const auto* p : {&sharedStretches, &dotsOnOtherNets, &linesOverTexts, &linesSideBySide})
            if (!p->empty()) return p->front();
        return "";
    }
};

// A line of a connector pair: one end at a Male or a Female.
inline bool IsPairLine(const CConnectLineObj& line) {
    const auto isConnector = [](const CBlockObj* p) { return p && (p->m_nType == 900 || p->m_nType == 901); };
    return isConnector(line.m_pSrc) || isConnector(line.m_pDst);
}

// What is looked at: every line, or only the lines between two blocks (the
// routes the layout draws) against each other and the texts.
enum class Scope { kEveryLine, kLinesBetweenBlocks };

inline Faults FindFaults(const CDorvaDoc& doc, Scope scope = Scope::kEveryLine) {
    Faults faults;
    const auto looked = [&](const CConnectLineObj& line) {
        return scope == Scope::kEveryLine || !IsPairLine(line);
    };
    // Straight stretches under the coordinate they run along: verticals by x, horizontals by y.
    std::map<int, std::vector<Stretch>> verticals, horizontals;
    for (const auto& p : doc.m_listLines) {
        if (!looked(*p)) continue;
        const std::vector<QPoint>& r = p->m_route;
        for (size_t i = 0; i + 1 < r.size(); ++i) {
            if (r[i] == r[i + 1]) continue;
            if (r[i].x() == r[i + 1].x()) verticals[r[i].x()].push_back({p.get(), r[i], r[i + 1]});
            if (r[i].y() == r[i + 1].y()) horizontals[r[i].y()].push_back({p.get(), r[i], r[i + 1]});
        }
    }
    const auto span = [](const Stretch& s, bool bVertical) {
        const int a = bVertical ? s.a.y() : s.a.x(), b = bVertical ? s.b.y() : s.b.x();
        return std::pair(std::min(a, b), std::max(a, b));
    };
    for (const bool bVertical : {true, false})
        for (const auto& [nAt, stretches] : bVertical ? verticals : horizontals)
            for (size_t i = 0; i < stretches.size(); ++i)
                for (size_t j = i + 1; j < stretches.size(); ++j) {
                    if (NetOf(*stretches[i].pLine) == NetOf(*stretches[j].pLine)) continue;
                    const auto [lo1, hi1] = span(stretches[i], bVertical);
                    const auto [lo2, hi2] = span(stretches[j], bVertical);
                    const int nShared = std::min(hi1, hi2) - std::max(lo1, lo2);
                    if (nShared <= 0) continue;
                    faults.nLongestShared = std::max(faults.nLongestShared, nShared);
                    const QPoint from =
                        bVertical ? QPoint(nAt, std::max(lo1, lo2)) : QPoint(std::max(lo1, lo2), nAt);
                    faults.sharedStretches.push_back(Named(*stretches[i].pLine) + " and " +
                                                     Named(*stretches[j].pLine) +
                                                     " of another net run along one another for " +
                                                     std::to_string(nShared) + " units from " + Where(from));
                }
    // Stretches of two nets on neighbouring coordinates beside one another
    // draw as one line two units thick.
    for (const bool bVertical : {true, false}) {
        const auto& along = bVertical ? verticals : horizontals;
        for (const auto& [nAt, stretches] : along) {
            const auto itNext = along.find(nAt + 1);
            if (itNext == along.end()) continue;
            for (const Stretch& s : stretches)
                for (const Stretch& t : itNext->second) {
                    if (NetOf(*s.pLine) == NetOf(*t.pLine)) continue;
                    const auto [lo1, hi1] = span(s, bVertical);
                    const auto [lo2, hi2] = span(t, bVertical);
                    const int nBeside = std::min(hi1, hi2) - std::max(lo1, lo2);
                    if (nBeside <= 0) continue;
                    const QPoint from =
                        bVertical ? QPoint(nAt, std::max(lo1, lo2)) : QPoint(std::max(lo1, lo2), nAt);
                    faults.linesSideBySide.push_back(Named(*s.pLine) + " and " + Named(*t.pLine) +
                                                     " of another net run one unit apart for " +
                                                     std::to_string(nBeside) + " units from " + Where(from));
                }
        }
    }
    // A dot lies on a stretch that passes through its point or ends there.
    const auto onStretch = [](QPoint pt, const Stretch& s) {
        return pt.x() >= std::min(s.a.x(), s.b.x()) && pt.x() <= std::max(s.a.x(), s.b.x()) &&
               pt.y() >= std::min(s.a.y(), s.b.y()) && pt.y() <= std::max(s.a.y(), s.b.y());
    };
    for (const auto& p : doc.m_listLines)
        for (size_t i = 0; i < p->m_route.size() && looked(*p); ++i) {
            if (!p->HasJunction(i)) continue;
            const QPoint pt = p->m_route[i];
            std::vector<const Stretch*> near;
            if (const auto it = verticals.find(pt.x()); it != verticals.end())
                for (const Stretch& s : it->second) near.push_back(&s);
            if (const auto it = horizontals.find(pt.y()); it != horizontals.end())
                for (const Stretch& s : it->second) near.push_back(&s);
            for (const Stretch* s : near)
                if (NetOf(*s->pLine) != NetOf(*p) && onStretch(pt, *s)) {
                    faults.dotsOnOtherNets.push_back("the junction dot at " + Where(pt) + " of " + Named(*p) +
                                                     " lies on " + Named(*s->pLine) + " of another net");
                    break;
                }
        }
    ViewContext view;
    view.pDoc = const_cast<CDorvaDoc*>(&doc);
    std::vector<std::pair<const CBlockObj*, DiagramRect>> texts;
    for (const auto& p : doc.m_listObjects)
        for (const DiagramRect& rc : DrawnTexts(*p, view))
            if (!rc.IsEmpty()) texts.emplace_back(p.get(), rc);
    for (const auto& p : doc.m_listLines) {
        if (!looked(*p)) continue;
        const std::vector<QPoint>& r = p->m_route;
        for (size_t i = 0; i + 1 < r.size(); ++i) {
            // The units the stretch draws, its last one included.
            const DiagramRect rc{std::min(r[i].x(), r[i + 1].x()), std::min(r[i].y(), r[i + 1].y()),
                                 std::max(r[i].x(), r[i + 1].x()) + 1, std::max(r[i].y(), r[i + 1].y()) + 1};
            const auto it = std::find_if(texts.begin(), texts.end(), [&](const auto& t) {
                return t.first != p->m_pSrc && t.first != p->m_pDst && t.second.Intersects(rc);
            });
            if (it == texts.end()) continue;
            faults.linesOverTexts.push_back(Named(*p) + " runs from " + Where(r[i]) + " to " +
                                            Where(r[i + 1]) + " over a text of block " +
                                            std::to_string(it->first->m_nNumber) + " at " +
                                            Where(it->first->m_ptPos));
            break;
        }
    }
    return faults;
}

// The Females that feed pins of one block and stand out of the order of
// those pins (a Female for a lower pin above one for a higher pin), which
// crosses their lines: each told for a person.
inline std::vector<std::string> FemalesOutOfPinOrder(const CDorvaDoc& doc) {
    // By block fed: the height of the pin and of the Female feeding it.
    std::map<const CBlockObj*, std::vector<std::pair<int, const CBlockObj*>>> fed;
    for (const auto& p : doc.m_listLines) {
        const bool bFemaleFirst = p->m_pSrc && p->m_pSrc->m_nType == 901;
        const bool bFemaleSecond = p->m_pDst && p->m_pDst->m_nType == 901;
        if (bFemaleFirst == bFemaleSecond) continue;
        const CBlockObj* pBlock = bFemaleFirst ? p->m_pDst : p->m_pSrc;
        const int nPin = bFemaleFirst ? p->m_nDstPin : p->m_nSrcPin;
        if (!pBlock || nPin >= kFirstOutputSlot) continue;
        fed[pBlock].emplace_back((bFemaleFirst ? p->m_ptEnd : p->m_ptStart).y(),
                                 bFemaleFirst ? p->m_pSrc : p->m_pDst);
    }
    std::vector<std::string> found;
    for (auto& [pBlock, females] : fed) {
        std::sort(females.begin(), females.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 0; i + 1 < females.size(); ++i) {
            const CBlockObj* pUpper = females[i].second;
            const CBlockObj* pLower = females[i + 1].second;
            if (pUpper->m_ptPos.y() < pLower->m_ptPos.y()) continue;
            found.push_back("the Female at " + Where(pUpper->m_ptPos) + " feeds the pin at y " +
                            std::to_string(females[i].first) + " of block " +
                            std::to_string(pBlock->m_nNumber) + " and the Female at " +
                            Where(pLower->m_ptPos) + " the pin below it at y " +
                            std::to_string(females[i + 1].first));
        }
    }
    return found;
}

// The faults of many drawings (one per seed) counted by kind, the first told.
class Tally {
public:
    void Add(uint32_t nSeed, const Faults& faults) {
        if (faults.None()) return;
        ++m_nFaulty;
        m_nShared += !faults.sharedStretches.empty();
        m_nDots += !faults.dotsOnOtherNets.empty();
        m_nOverTexts += !faults.linesOverTexts.empty();
        m_nSideBySide += !faults.linesSideBySide.empty();
        m_nLongest = std::max(m_nLongest, faults.nLongestShared);
        if (m_strFirst.empty()) m_strFirst = "seed " + std::to_string(nSeed) + ": " + faults.First();
    }
    int Faulty() const { return m_nFaulty; }
    // What was found, of nDrawings drawings named by strWhat ("uploads").
    std::string Summary(int nDrawings, const std::string& strWhat) const {
        std::ostringstream s;
        s << "of " << nDrawings << " " << strWhat << " (" << m_nShared
          << " with two nets along one line, up to " << m_nLongest << " units; " << m_nDots
          << " with a dot on another net; " << m_nOverTexts << " with a line over another block's texts; "
          << m_nSideBySide << " with two nets one unit apart); " << m_strFirst;
        return s.str();
    }

private:
    int m_nFaulty = 0, m_nShared = 0, m_nDots = 0, m_nOverTexts = 0, m_nSideBySide = 0, m_nLongest = 0;
    std::string m_strFirst;
};

}  // namespace netcheck
