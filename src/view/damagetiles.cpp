#include "view/damagetiles.h"

#include <algorithm>

void CDamageTiles::Reset(QSize size) {
    m_size = size;
    m_nColumns = (size.width() + kTile - 1) / kTile;
    m_nRows = (size.height() + kTile - 1) / kTile;
    m_nDamaged = 0;
    m_tiles.assign(size_t(m_nColumns) * size_t(m_nRows), 0);
    m_nFirstColumn = m_nFirstRow = 0;
    m_nLastColumn = m_nLastRow = -1;
    m_bSumsValid = false;
}

void CDamageTiles::Add(const QRect& rcDamage) {
    const QRect rc = rcDamage & QRect(QPoint(0, 0), m_size);
    if (rc.isEmpty()) return;
    const int nFirstColumn = rc.left() / kTile, nLastColumn = rc.right() / kTile;
    const int nFirstRow = rc.top() / kTile, nLastRow = rc.bottom() / kTile;
    if (m_nDamaged == 0) {
        m_nFirstColumn = nFirstColumn;
        m_nLastColumn = nLastColumn;
        m_nFirstRow = nFirstRow;
        m_nLastRow = nLastRow;
    } else {
        m_nFirstColumn = std::min(m_nFirstColumn, nFirstColumn);
        m_nLastColumn = std::max(m_nLastColumn, nLastColumn);
        m_nFirstRow = std::min(m_nFirstRow, nFirstRow);
        m_nLastRow = std::max(m_nLastRow, nLastRow);
    }
    for (int row = nFirstRow; row <= nLastRow; ++row)
        for (int column = nFirstColumn; column <= nLastColumn; ++column) {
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
    for (int row = m_nFirstRow; row <= m_nLastRow; ++row) {
        std::vector<size_t> stillOpen;
        for (int column = m_nFirstColumn; column <= m_nLastColumn;) {
            if (!m_tiles[size_t(row) * size_t(m_nColumns) + size_t(column)]) {
                ++column;
                continue;
            }
            const int nFirst = column;
            while (column <= m_nLastColumn && m_tiles[size_t(row) * size_t(m_nColumns) + size_t(column)])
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
    // The asked tiles within the damaged columns and rows.
    const int nLeft = std::max(rc.left() / kTile, m_nFirstColumn);
    const int nRight = std::min(rc.right() / kTile, m_nLastColumn);
    const int nTop = std::max(rc.top() / kTile, m_nFirstRow);
    const int nBottom = std::min(rc.bottom() / kTile, m_nLastRow);
    if (nLeft > nRight || nTop > nBottom) return false;
    const size_t nColumns = size_t(m_nLastColumn - m_nFirstColumn) + 1;
    const size_t nStride = nColumns + 1;
    if (!m_bSumsValid) {
        const size_t nRows = size_t(m_nLastRow - m_nFirstRow) + 1;
        m_sums.assign(nStride * (nRows + 1), 0);
        for (size_t row = 0; row < nRows; ++row) {
            const char* pTiles =
                m_tiles.data() + (size_t(m_nFirstRow) + row) * size_t(m_nColumns) + size_t(m_nFirstColumn);
            for (size_t column = 0; column < nColumns; ++column)
                m_sums[(row + 1) * nStride + column + 1] =
                    (pTiles[column] ? 1 : 0) + m_sums[row * nStride + column + 1] +
                    m_sums[(row + 1) * nStride + column] - m_sums[row * nStride + column];
        }
        m_bSumsValid = true;
    }
    const size_t top = size_t(nTop - m_nFirstRow), bottom = size_t(nBottom - m_nFirstRow) + 1;
    const size_t left = size_t(nLeft - m_nFirstColumn), right = size_t(nRight - m_nFirstColumn) + 1;
    return m_sums[bottom * nStride + right] - m_sums[top * nStride + right] -
               m_sums[bottom * nStride + left] + m_sums[top * nStride + left] >
           0;
}
