#include "autolayout/linepointindex.h"

#include <algorithm>
#include <limits>

#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

namespace {

// At most this many cells: a diagram from a damaged file with far-apart
// coordinates gets coarser cells, not a huge grid.
constexpr int64_t kMaxCells = int64_t(1) << 16;

}  // namespace

template <class Fn>
void CLinePointIndex::ForEachSegmentSpan(const CConnectLineObj& line, Fn fn) const {
    const std::vector<QPoint>& r = line.m_route;
    // The hit test walks from the line's first end, then along route points 1 .. n-1.
    QPoint p = line.m_ptStart;
    for (size_t i = 1; i < r.size(); p = r[i], ++i) {
        const QPoint c = r[i];
        if (p.x() != c.x() && p.y() != c.y()) continue;  // never hit
        const int64_t x0 = std::min(p.x(), c.x()) - int64_t(kMargin);
        const int64_t x1 = std::max(p.x(), c.x()) + int64_t(kMargin);
        const int64_t y0 = std::min(p.y(), c.y()) - int64_t(kMargin);
        const int64_t y1 = std::max(p.y(), c.y()) + int64_t(kMargin);
        fn(Span{CellX(x0), CellY(y0), CellX(x1), CellY(y1)});
    }
}

CLinePointIndex::CLinePointIndex(const CDorvaDoc& doc) {
    int64_t left = std::numeric_limits<int64_t>::max(), top = left;
    int64_t right = std::numeric_limits<int64_t>::min(), bottom = right;
    for (const auto& p : doc.m_listLines) {
        for (const QPoint& q : p->m_route) {
            left = std::min<int64_t>(left, q.x());
            top = std::min<int64_t>(top, q.y());
            right = std::max<int64_t>(right, q.x());
            bottom = std::max<int64_t>(bottom, q.y());
        }
        left = std::min<int64_t>(left, p->m_ptStart.x());
        top = std::min<int64_t>(top, p->m_ptStart.y());
        right = std::max<int64_t>(right, p->m_ptStart.x());
        bottom = std::max<int64_t>(bottom, p->m_ptStart.y());
    }
    if (left > right) return;  // no line with a point
    m_nLeft = left - kMargin;
    m_nTop = top - kMargin;
    const int64_t width = right - left + 2 * kMargin + 1;
    const int64_t height = bottom - top + 2 * kMargin + 1;
    while (((width >> m_nShift) + 1) * ((height >> m_nShift) + 1) > kMaxCells) ++m_nShift;
    m_nColumns = (width >> m_nShift) + 1;
    m_nRows = (height >> m_nShift) + 1;

    // Two passes over the segments: count the entries of each cell, then fill them.
    std::vector<uint32_t> count(size_t(m_nColumns * m_nRows) + 1, 0);
    const auto visit = [&](auto&& perCell) {
        for (const auto& p : doc.m_listLines)
            ForEachSegmentSpan(*p, [&](const Span& s) {
                for (int64_t y = s.y0; y <= s.y1; ++y)
                    for (int64_t x = s.x0; x <= s.x1; ++x) perCell(size_t(y * m_nColumns + x), p.get());
            });
    };
    visit([&](size_t nCell, const CConnectLineObj*) { ++count[nCell + 1]; });
    for (size_t i = 1; i < count.size(); ++i) count[i] += count[i - 1];
    m_first = count;
    m_lines.resize(count.back());
    visit([&](size_t nCell, const CConnectLineObj* pLine) { m_lines[count[nCell]++] = pLine; });
}

int CLinePointIndex::CountLinesAt(QPoint pt) const {
    if (m_first.empty()) return 0;
    const int64_t cx = CellX(pt.x());
    const int64_t cy = CellY(pt.y());
    if (cx < 0 || cy < 0 || cx >= m_nColumns || cy >= m_nRows) return 0;
    const size_t nCell = size_t(cy * m_nColumns + cx);
    int nCount = 0;
    int nSegment = 0;
    int nOrientation = 0;
    const CConnectLineObj* pLast = nullptr;
    for (uint32_t i = m_first[nCell]; i < m_first[nCell + 1]; ++i) {
        const CConnectLineObj* pLine = m_lines[i];
        if (pLine == pLast) continue;
        pLast = pLine;
        if (pLine->HitTestSegmentEx(pt.x(), pt.y(), nSegment, nOrientation, 1)) ++nCount;
    }
    return nCount;
}
