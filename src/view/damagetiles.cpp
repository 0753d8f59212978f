#include "view/damagetiles.h"

#include <algorithm>

void CDamageTiles::Reset(QSize size) {
    m_size = size;
    m_nColumns = (size.width() + kTile - 1) / kTile;
    m_nRows = (size.height() + kTile - 1) / kTile;
    m_nDamaged = 0;
    m_tiles.assign(size_t(m_nColumns) * size_t(m_nRows), 0);
    m_bSumsValid = false;
}

void CDamageTiles::Add(const QRect& rcDamage) {
    const QRect rc = rcDamage & QRect(QPoint(0, 0), m_size);
    if (rc.isEmpty()) return;
    for (int row = rc.top() / kTile; row <= rc.bottom() / kTile; ++row)
        for (int column = rc.left() / kTile; column <= rc.right() / kTile; ++column) {
            char& tile = m_tiles[size_t(row) * size_t(m_nColumns) + size_t(column)];
            if (!tile) {
                tile = 1;
                ++m_nDamaged;
                m_bSumsValid = false;
            }
        }
}

std::vector<QRect> CDamageTiles::Rects() const {
    // Runs of damaged tiles row by row; a run that continues one of the row
    // above (same columns) makes that rectangle taller.
    std::vector<QRect> rects;
    std::vector<size_t> open;  // rectangles ending on the row above
    for (int row = 0; row < m_nRows; ++row) {
        std::vector<size_t> stillOpen;
        for (int column = 0; column < m_nColumns;) {
            if (!m_tiles[size_t(row) * size_t(m_nColumns) + size_t(column)]) {
                ++column;
                continue;
            }
            const int nFirst = column;
            while (column < m_nColumns && m_tiles[size_t(row) * size_t(m_nColumns) + size_t(column)])
                ++column;
            const QRect run = QRect(nFirst * kTile, row * kTile, (column - nFirst) * kTile, kTile) &
                              QRect(QPoint(0, 0), m_size);
            const auto it = std::find_if(open.begin(), open.end(), [&](size_t i) {
                return rects[i].left() == run.left() && rects[i].right() == run.right();
            });
            if (it != open.end()) {
                rects[*it].setBottom(run.bottom());
                stillOpen.push_back(*it);
            } else {
                stillOpen.push_back(rects.size());
                rects.push_back(run);
            }
        }
        open = std::move(stillOpen);
    }
    return rects;
}

bool CDamageTiles::Touches(const QRect& rcAsked) const {
    if (m_nDamaged == 0) return false;
    const QRect rc = rcAsked & QRect(QPoint(0, 0), m_size);
    if (rc.isEmpty()) return false;
    const size_t nStride = size_t(m_nColumns) + 1;
    if (!m_bSumsValid) {
        m_sums.assign(nStride * (size_t(m_nRows) + 1), 0);
        for (int row = 0; row < m_nRows; ++row)
            for (int column = 0; column < m_nColumns; ++column)
                m_sums[(size_t(row) + 1) * nStride + size_t(column) + 1] =
                    (m_tiles[size_t(row) * size_t(m_nColumns) + size_t(column)] ? 1 : 0) +
                    m_sums[size_t(row) * nStride + size_t(column) + 1] +
                    m_sums[(size_t(row) + 1) * nStride + size_t(column)] -
                    m_sums[size_t(row) * nStride + size_t(column)];
        m_bSumsValid = true;
    }
    const size_t top = size_t(rc.top() / kTile), bottom = size_t(rc.bottom() / kTile) + 1;
    const size_t left = size_t(rc.left() / kTile), right = size_t(rc.right() / kTile) + 1;
    return m_sums[bottom * nStride + right] - m_sums[top * nStride + right] -
               m_sums[bottom * nStride + left] + m_sums[top * nStride + left] >
           0;
}
