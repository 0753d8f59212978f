#pragma once

// The rules of a wire at its two blocks, written apart from the production
// code's own routing: its route begins and ends at the centres of its two
// pins, and runs over no other pin and through the body of neither of those
// two blocks.

#include <QPoint>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "arearule.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

// The centre of a pin's rectangle, where a wire's route ends; none for a slot the block does not have.
inline std::optional<QPoint> PinCentre(const CDorvaDoc& doc, const CBlockObj& b, int nPin) {
    DiagramRect rc;
    if (!doc.GetObjectPinRect(rc, &b, nPin)) return std::nullopt;
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

// The point q lies on the closed segment a-b.
inline bool OnSegment(QPoint q, QPoint a, QPoint b) {
    const int64_t nCross =
        int64_t(b.x() - a.x()) * (q.y() - a.y()) - int64_t(b.y() - a.y()) * (q.x() - a.x());
    return nCross == 0 && std::min(a.x(), b.x()) <= q.x() && q.x() <= std::max(a.x(), b.x()) &&
           std::min(a.y(), b.y()) <= q.y() && q.y() <= std::max(a.y(), b.y());
}

// The closed segments a-b and c-d have a point in common.
inline bool SegmentsTouch(QPoint a, QPoint b, QPoint c, QPoint d) {
    const auto cross = [](QPoint o, QPoint p, QPoint q) {
        return int64_t(p.x() - o.x()) * (q.y() - o.y()) - int64_t(p.y() - o.y()) * (q.x() - o.x());
    };
    const int64_t d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return OnSegment(a, c, d) || OnSegment(b, c, d) || OnSegment(c, a, b) || OnSegment(d, a, b);
}

// The route segment a-b runs over the horizontal stub from ptPin to ptEdge
// anywhere but at the route's own ends (its own pins' line ends, which two
// blocks lying on each other may share with another pin).
inline bool RunsOverStub(QPoint a, QPoint b, QPoint ptPin, QPoint ptEdge, QPoint ptFirst, QPoint ptLast) {
    if (a.x() != b.x() && a.y() != b.y()) return SegmentsTouch(a, b, ptPin, ptEdge);
    for (int x = std::min(ptPin.x(), ptEdge.x()); x <= std::max(ptPin.x(), ptEdge.x()); ++x) {
        const QPoint q(x, ptPin.y());
        if (q != ptFirst && q != ptLast && OnSegment(q, a, b)) return true;
    }
    return false;
}

// The bodies of two blocks, widened by their pins (9 left and right), overlap.
inline bool PinAreasOverlap(const CBlockObj& a, const CBlockObj& b) {
    const auto area = [](const CBlockObj& k) {
        return std::array<int, 4>{k.m_ptPos.x() - 9, k.m_ptPos.y(), k.m_ptPos.x() + k.m_nWidth + 9,
                                  k.m_ptPos.y() + k.m_nHeight};
    };
    const std::array<int, 4> p = area(a), q = area(b);
    return p[0] < q[2] && q[0] < p[2] && p[1] < q[3] && q[1] < p[3];
}

inline std::string RouteText(const CConnectLineObj& line) {
    std::ostringstream s;
    for (const QPoint& q : line.m_route) s << " (" << q.x() << "," << q.y() << ")";
    return s.str();
}

inline std::string LineName(size_t i, const CConnectLineObj& line) {
    std::ostringstream s;
    s << "line " << i << " from #" << line.m_nSrcNumber << " pin " << line.m_nSrcPin << " to #"
      << line.m_nDstNumber << " pin " << line.m_nDstPin;
    return s.str();
}

// A line's two ends, which name it across undo and redo: the first block's
// number and pin, the second block's number and pin.
using LineEnds = std::array<int, 4>;

inline LineEnds EndsOf(const CConnectLineObj& line) {
    return {line.m_nSrcNumber, line.m_nSrcPin, line.m_nDstNumber, line.m_nDstPin};
}

// Where a wire breaks its rules at its blocks: a route end away from its pin's
// centre (or from the line's stored end point), or a route segment touching
// the stub of another pin of one of its two blocks. A pin's stub is the
// horizontal piece from the pin's line end (the centre of its rectangle) to
// the block's edge: an input's from the centre x to the block's x, an
// output's from x + width to the centre x, at the centre's y. Two blocks
// laid on each other (as Align may lay them) leave a wire between them no
// way clear of their pins, and a wire whose segments the user moved runs
// where the user put it: neither is held to the second rule.
inline std::optional<AreaBreach> FindWireBreach(const CDorvaDoc& doc,
                                                const std::set<LineEnds>& shapedByUser = {}) {
    for (size_t i = 0; i < doc.m_listLines.size(); ++i) {
        const CConnectLineObj& line = *doc.m_listLines[i];
        if (!line.m_pSrc || !line.m_pDst || line.m_route.size() < 2)
            return AreaBreach{"line without its two blocks or a route",
                              LineName(i, line) + ":" + RouteText(line)};
        const struct {
            const char* pszEnd;
            const CBlockObj& block;
            int nPin;
            QPoint ptRoute;
            QPoint ptStored;
        } ends[] = {{"first", *line.m_pSrc, line.m_nSrcPin, line.m_route.front(), line.m_ptStart},
                    {"second", *line.m_pDst, line.m_nDstPin, line.m_route.back(), line.m_ptEnd}};
        for (const auto& end : ends) {
            const std::optional<QPoint> ptPin = PinCentre(doc, end.block, end.nPin);
            if (ptPin && end.ptRoute == *ptPin && end.ptStored == *ptPin) continue;
            std::ostringstream s;
            s << LineName(i, line) << ": " << end.pszEnd << " end (" << end.ptRoute.x() << ","
              << end.ptRoute.y() << "), stored end (" << end.ptStored.x() << "," << end.ptStored.y()
              << "), pin at ";
            if (ptPin)
                s << "(" << ptPin->x() << "," << ptPin->y() << ")";
            else
                s << "none";
            s << " of block #" << end.block.m_nNumber << " at (" << end.block.m_ptPos.x() << ","
              << end.block.m_ptPos.y() << "); route" << RouteText(line);
            return AreaBreach{"route end off its pin", s.str()};
        }
        if (PinAreasOverlap(*line.m_pSrc, *line.m_pDst) || shapedByUser.count(EndsOf(line))) continue;
        for (const auto& end : ends) {
            const CBlockObj& b = end.block;
            for (int nPin = 0; nPin < kPinSlots; ++nPin) {
                if ((&b == line.m_pSrc && nPin == line.m_nSrcPin) ||
                    (&b == line.m_pDst && nPin == line.m_nDstPin))
                    continue;
                const std::optional<QPoint> ptPin = PinCentre(doc, b, nPin);
                if (!ptPin) continue;
                const QPoint ptEdge(nPin < kFirstOutputSlot ? b.m_ptPos.x() : b.m_ptPos.x() + b.m_nWidth,
                                    ptPin->y());
                for (size_t k = 1; k < line.m_route.size(); ++k) {
                    if (!RunsOverStub(line.m_route[k - 1], line.m_route[k], *ptPin, ptEdge,
                                      line.m_route.front(), line.m_route.back()))
                        continue;
                    std::ostringstream s;
                    s << LineName(i, line) << ": segment " << k << " runs over pin " << nPin << " of block #"
                      << b.m_nNumber << " at (" << b.m_ptPos.x() << "," << b.m_ptPos.y() << "), stub ("
                      << ptPin->x() << "," << ptPin->y() << ")-(" << ptEdge.x() << "," << ptEdge.y()
                      << "); route" << RouteText(line);
                    return AreaBreach{"route over another pin of its block", s.str()};
                }
            }
        }
    }
    return std::nullopt;
}

// The first line with a segment through the body of one of the two blocks it
// joins: through the open rectangle (x, x + width) x (y, y + height). Lines
// the user shaped and lines between blocks laid on each other are not held
// to it, as for the pins.
inline std::optional<AreaBreach> FindLineThroughItsBlock(const CDorvaDoc& doc,
                                                         const std::set<LineEnds>& shapedByUser = {}) {
    for (size_t i = 0; i < doc.m_listLines.size(); ++i) {
        const CConnectLineObj& line = *doc.m_listLines[i];
        if (!line.m_pSrc || !line.m_pDst || PinAreasOverlap(*line.m_pSrc, *line.m_pDst) ||
            shapedByUser.count(EndsOf(line)))
            continue;
        for (const CBlockObj* pBlock : {line.m_pSrc, line.m_pDst}) {
            const int nLeft = pBlock->m_ptPos.x(), nTop = pBlock->m_ptPos.y();
            const int nRight = nLeft + pBlock->m_nWidth, nBottom = nTop + pBlock->m_nHeight;
            for (size_t k = 1; k < line.m_route.size(); ++k) {
                const QPoint a = line.m_route[k - 1], b = line.m_route[k];
                const bool bThrough =
                    a.x() == b.x() ? nLeft < a.x() && a.x() < nRight && std::max(a.y(), b.y()) > nTop &&
                                         std::min(a.y(), b.y()) < nBottom
                    : a.y() == b.y() ? nTop < a.y() && a.y() < nBottom && std::max(a.x(), b.x()) > nLeft &&
                                           std::min(a.x(), b.x()) < nRight
                                     : false;
                if (!bThrough) continue;
                std::ostringstream s;
                s << LineName(i, line) << ": segment " << k << " (" << a.x() << "," << a.y() << ")-(" << b.x()
                  << "," << b.y() << ") runs through block " << pBlock->m_nType << " #" << pBlock->m_nNumber
                  << " at (" << nLeft << "," << nTop << ") size " << pBlock->m_nWidth << "x"
                  << pBlock->m_nHeight << "; route" << RouteText(line);
                return AreaBreach{"line through the body of a block it joins", s.str()};
            }
        }
    }
    return std::nullopt;
}
