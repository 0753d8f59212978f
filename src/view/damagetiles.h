#pragma once

#include <QRect>
#include <QSize>
#include <vector>

// The parts of a picture that must be painted again, kept as a grid of tiles:
// any number of damaged rectangles comes out as a few rectangles of whole
// tiles that cover them, each pixel in one of them only.
class CDamageTiles {
public:
    static constexpr int kTile = 16;

    // No damage on a picture of the size.
    void Reset(QSize size);
    void Add(const QRect& rc);
    bool IsEmpty() const { return m_nDamaged == 0; }
    // Rectangles of whole tiles (cut at the picture's edge) that cover the damage.
    std::vector<QRect> Rects() const;
    // The rectangle meets a damaged tile; answered in constant time from
    // sums over the grid, so that a paint can ask it of every kept drawing.
    bool Touches(const QRect& rc) const;

private:
    QSize m_size;
    int m_nColumns = 0;
    int m_nRows = 0;
    int m_nDamaged = 0;
    std::vector<char> m_tiles;  // row by row, non-zero when damaged
    // The damaged tiles lie in these columns and rows (inclusive).
    int m_nFirstColumn = 0;
    int m_nLastColumn = -1;
    int m_nFirstRow = 0;
    int m_nLastRow = -1;
    // Damaged tiles above and left of each corner of the damaged columns and
    // rows, made when first asked after a change: a paint that damages little
    // sums little.
    mutable std::vector<int> m_sums;
    mutable bool m_bSumsValid = false;
};
