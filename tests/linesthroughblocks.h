#pragma once

// Whether every line keeps out of the blocks it does not join: a route
// segment that passes through the inside of another block's body reads as
// wired to it. Connectors are judged by their drawn ink, in
// linesthroughconnectors.h. Written from what the drawing shows: route
// segments as drawn, bodies where they lie.
#include <QPoint>
#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "netreadability.h"

namespace linesthrough {

// Each line through the body of a block it does not join, told for a person.
inline std::vector<std::string> LinesThroughBlocks(const CDorvaDoc& doc) {
    // Bodies filed by the squares of kCell units they meet: a large diagram
    // has thousands of blocks and lines.
    constexpr int kCell = 128;
    const auto cellOf = [](int n) { return n >= 0 ? n / kCell : (n - kCell + 1) / kCell; };
    const auto key = [](int x, int y) { return (int64_t(x) << 32) ^ uint32_t(y); };
    std::unordered_map<int64_t, std::vector<const CBlockObj*>> cells;
    for (const auto& p : doc.m_listObjects) {
        if (p->IsConnectorHalf()) continue;
        const QPoint pt = p->m_ptPos;
        for (int x = cellOf(pt.x()); x <= cellOf(pt.x() + p->m_nWidth); ++x)
            for (int y = cellOf(pt.y()); y <= cellOf(pt.y() + p->m_nHeight); ++y)
                cells[key(x, y)].push_back(p.get());
    }
    std::vector<std::string> found;
    std::vector<const CBlockObj*> near;
    for (const auto& pLine : doc.m_listLines) {
        const std::vector<QPoint>& r = pLine->m_route;
        for (size_t i = 0; i + 1 < r.size(); ++i) {
            const int x0 = std::min(r[i].x(), r[i + 1].x()), x1 = std::max(r[i].x(), r[i + 1].x());
            const int y0 = std::min(r[i].y(), r[i + 1].y()), y1 = std::max(r[i].y(), r[i + 1].y());
            near.clear();
            for (int x = cellOf(x0); x <= cellOf(x1); ++x)
                for (int y = cellOf(y0); y <= cellOf(y1); ++y)
                    if (const auto it = cells.find(key(x, y)); it != cells.end())
                        near.insert(near.end(), it->second.begin(), it->second.end());
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
            for (const CBlockObj* pBlock : near) {
                if (pBlock == pLine->m_pSrc || pBlock == pLine->m_pDst) continue;
                const QPoint pt = pBlock->m_ptPos;
                // The closed segment has a point inside the open body.
                if (x0 >= pt.x() + pBlock->m_nWidth || x1 <= pt.x() || y0 >= pt.y() + pBlock->m_nHeight ||
                    y1 <= pt.y())
                    continue;
                found.push_back(netcheck::Named(*pLine) + " runs from " + netcheck::Where(r[i]) + " to " +
                                netcheck::Where(r[i + 1]) + " through the block " +
                                std::to_string(pBlock->m_nNumber) + " at " + netcheck::Where(pt));
            }
        }
    }
    return found;
}

}  // namespace linesthrough
