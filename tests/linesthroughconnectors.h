#pragma once

// Whether a drawing tells which connector each line feeds or leaves: no line
// may run over the mark of a connector it does not end at (the arrow of a
// Male, the notched box of a Female) nor over the stub of its pin, whether
// the connector is of the line's own net or of another. A line through a
// Male on its way to the next reads as one connector feeding the next.
// Written from what the drawing shows: route segments as drawn, each
// connector's mark and stub where they lie.
#include <QPoint>
#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "netreadability.h"

namespace throughcheck {

// What a connector draws that a line must keep off: its mark, edges
// included, and its pin's stub from the line end to the mark.
struct ConnectorInk {
    const CBlockObj* pConnector;
    DiagramRect rcMark;  // closed: right and bottom are drawn
    QPoint ptStubFrom, ptStubTo;
};

inline bool IsConnector(const CBlockObj& block) { return block.m_nType == 900 || block.m_nType == 901; }

inline std::vector<ConnectorInk> InkOfConnectors(const CDorvaDoc& doc) {
    std::vector<ConnectorInk> ink;
    for (const auto& p : doc.m_listObjects) {
        if (!IsConnector(*p)) continue;
        const bool bMale = p->m_nType == 900;
        const int x = p->m_ptPos.x(), y = p->m_ptPos.y();
        ConnectorInk c{p.get(), {x, y, x + p->m_nWidth, y + p->m_nHeight}, {}, {}};
        DiagramRect rcPin;
        const int yStub = y + p->m_nHeight / 2;
        if (doc.GetObjectPinRect(rcPin, p.get(), bMale ? 0 : kFirstOutputSlot))
            c.ptStubFrom = QPoint((rcPin.left + rcPin.right) / 2, yStub);
        else
            c.ptStubFrom = QPoint(bMale ? x - 5 : x + p->m_nWidth + 5, yStub);
        c.ptStubTo = QPoint(bMale ? x : x + p->m_nWidth, yStub);
        ink.push_back(c);
    }
    return ink;
}

// The closed segment a-b and the closed rectangle have a point in common.
inline bool SegmentMeetsRect(QPoint a, QPoint b, const DiagramRect& rc) {
    if (std::max(a.x(), b.x()) < rc.left || std::min(a.x(), b.x()) > rc.right ||
        std::max(a.y(), b.y()) < rc.top || std::min(a.y(), b.y()) > rc.bottom)
        return false;
    if (a.x() == b.x() || a.y() == b.y()) return true;
    // A slanted segment misses the rectangle when every corner lies strictly on one side of it.
    int nSides = 0;
    for (const QPoint q : {QPoint(rc.left, rc.top), QPoint(rc.right, rc.top), QPoint(rc.left, rc.bottom),
                           QPoint(rc.right, rc.bottom)}) {
        const int64_t n = int64_t(b.x() - a.x()) * (q.y() - a.y()) - int64_t(b.y() - a.y()) * (q.x() - a.x());
        nSides |= n > 0 ? 1 : n < 0 ? 2 : 3;
    }
    return nSides != 1 && nSides != 2;
}

inline DiagramRect StubRect(const ConnectorInk& c) {
    return {std::min(c.ptStubFrom.x(), c.ptStubTo.x()), c.ptStubFrom.y(),
            std::max(c.ptStubFrom.x(), c.ptStubTo.x()), c.ptStubFrom.y()};
}

// Every line segment over the mark or stub of a connector the line does not
// end at, each told for a person.
inline std::vector<std::string> LinesThroughConnectors(const CDorvaDoc& doc) {
    const std::vector<ConnectorInk> ink = InkOfConnectors(doc);
    std::vector<std::string> found;
    for (const auto& p : doc.m_listLines) {
        const std::vector<QPoint>& r = p->m_route;
        for (size_t i = 0; i + 1 < r.size(); ++i) {
            const auto it = std::find_if(ink.begin(), ink.end(), [&](const ConnectorInk& c) {
                return c.pConnector != p->m_pSrc && c.pConnector != p->m_pDst &&
                       (SegmentMeetsRect(r[i], r[i + 1], c.rcMark) ||
                        SegmentMeetsRect(r[i], r[i + 1], StubRect(c)));
            });
            if (it == ink.end()) continue;
            const bool bOwnNet = [&] {
                for (const auto& q : doc.m_listLines)
                    if (q->m_pSrc == it->pConnector || q->m_pDst == it->pConnector)
                        return netcheck::NetOf(*q) == netcheck::NetOf(*p);
                return false;
            }();
            found.push_back(netcheck::Named(*p) + " runs from " + netcheck::Where(r[i]) + " to " +
                            netcheck::Where(r[i + 1]) + " through the " +
                            (it->pConnector->m_nType == 900 ? "Male " : "Female ") +
                            std::to_string(it->pConnector->m_nNumber) + " at " +
                            netcheck::Where(it->pConnector->m_ptPos) + (bOwnNet ? ", of its own net" : ""));
            break;
        }
    }
    return found;
}

// The lines through connectors of many drawings (one per seed), the first told.
class Tally {
public:
    void Add(uint32_t nSeed, const std::vector<std::string>& found) {
        if (found.empty()) return;
        ++m_nFaulty;
        m_nLines += int(found.size());
        m_nMost = std::max(m_nMost, int(found.size()));
        if (m_strFirst.empty()) m_strFirst = "seed " + std::to_string(nSeed) + ": " + found.front();
    }
    int Faulty() const { return m_nFaulty; }
    std::string Summary(int nDrawings, const std::string& strWhat) const {
        std::ostringstream s;
        s << "of " << nDrawings << " " << strWhat << ", " << m_nFaulty << " with " << m_nLines
          << " lines through a connector in all, up to " << m_nMost << " in one; " << m_strFirst;
        return s.str();
    }

private:
    int m_nFaulty = 0, m_nLines = 0, m_nMost = 0;
    std::string m_strFirst;
};

}  // namespace throughcheck
