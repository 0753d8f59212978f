#pragma once

#include <array>
#include <cstdint>

#include "model/diagramrect.h"

// The candidate spots of a connector: its rectangle moved by whole steps,
// columns 0 .. kColumns - 1 one way across (to the right, or to the left
// when mirrored) and rows -kRowsAround .. kRowsAround down. A rectangle is
// marked on every spot it meets, as DiagramRect::Intersects tells; since
// that test is one on the x ranges and one on the y ranges, the columns and
// the rows it meets are worked out apart, and one search of the area around
// all spots marks every spot at once. Coordinates are widened to 64 bits:
// no spot or range overflows.
class CSpotLattice {
public:
    static constexpr int kColumns = 8;
    static constexpr int kRowsAround = 8;
    static constexpr int kRows = 2 * kRowsAround + 1;
    static constexpr uint32_t kAllColumns = (1u << kColumns) - 1;
    static constexpr uint32_t kAllRows = (1u << kRows) - 1;

    struct Area {
        int64_t left, top, right, bottom;
        // The area as a diagram rectangle, clipped to the range of its coordinates.
        DiagramRect Clipped() const;
    };

    CSpotLattice(const DiagramRect& rcSpot, int nStep, bool bMirrored);

    // Every spot lies in it.
    const Area& Bounds() const { return m_area; }
    // The columns (bit n for column n) whose x range meets left .. right, and
    // the rows (bit n for row n - kRowsAround) whose y range meets top .. bottom.
    uint32_t ColumnsMet(int64_t nLeft, int64_t nRight) const;
    uint32_t RowsMet(int64_t nTop, int64_t nBottom) const;
    // The rows in which a spot of these columns is not marked, and the
    // columns in which a spot of these rows is not: those that marking them
    // would change.
    uint32_t RowsOpenIn(uint32_t nColumns) const;
    uint32_t ColumnsOpenIn(uint32_t nRows) const;
    // Marks the spots in these columns and rows.
    void Mark(uint32_t nColumns, uint32_t nRows);
    // Marks the spots the other lattice marks (the same spots, as its rows and columns).
    void MarkAlso(const CSpotLattice& other);
    // Marks the spots the rectangle meets.
    void MarkMet(const DiagramRect& rc);
    // Marks the spots on or beyond the edges of a diagram of the size: those
    // whose left or top is not above 0, or whose left, right, top or bottom
    // is not below the width or height.
    void MarkBeyond(int nWidth, int nHeight);
    bool IsMarked(int nColumn, int nRow) const;
    // Every spot is marked: marking more changes nothing.
    bool IsFull() const { return m_nFullRows == kRows; }

private:
    uint32_t ShiftsMeeting(int64_t nFirst, int64_t nLast, int64_t nOtherFirst, int64_t nOtherLast,
                           int64_t nLowest, int nCount) const;
    int64_t ColumnShift(int nColumn) const { return int64_t(m_nSign) * m_nStep * nColumn; }
    int64_t RowShift(int nRow) const { return int64_t(m_nStep) * (nRow - kRowsAround); }

    DiagramRect m_rcSpot;
    int m_nStep;
    int m_nSign;
    Area m_area;
    std::array<uint32_t, kRows> m_marks{};
    int m_nFullRows = 0;
};
