#pragma once

#include <algorithm>
#include <array>
#include <bit>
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
    // Every spot not marked yet lies in it (empty when none is left): a
    // rectangle outside it meets marked spots only, and marking them again
    // changes nothing, so a search for what meets the spots left looks here.
    Area OpenBounds() const;
    // The columns (bit n for column n) whose x range meets left .. right, and
    // the rows (bit n for row n - kRowsAround) whose y range meets top .. bottom.
    uint32_t ColumnsMet(int64_t nLeft, int64_t nRight) const {
        return m_nSign > 0 ? m_columns.Meeting(nLeft, nRight) : m_columns.Meeting(-nRight, -nLeft);
    }
    uint32_t RowsMet(int64_t nTop, int64_t nBottom) const { return m_rows.Meeting(nTop, nBottom); }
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
    // Marks the spots the rectangle meets if isLive() holds, asked only when
    // the rectangle meets a spot not marked yet: a search around a crowded
    // place meets many rectangles whose spots are all taken already.
    template <class Pred>
    void MarkMetIf(const DiagramRect& rc, Pred isLive) {
        if (MissesArea(rc)) return;
        const uint32_t nColumns = ColumnsMet(rc.left, rc.right);
        if (!nColumns) return;
        const uint32_t nRows = RowsMet(rc.top, rc.bottom);
        if (AnyOpen(nColumns, nRows) && isLive()) Mark(nColumns, nRows);
    }
    // Marks the spots on or beyond the edges of a diagram of the size: those
    // whose left or top is not above 0, or whose left, right, top or bottom
    // is not below the width or height.
    void MarkBeyond(int nWidth, int nHeight);
    bool IsMarked(int nColumn, int nRow) const {
        return (m_marks[size_t(nRow + kRowsAround)] >> nColumn) & 1u;
    }
    // Every spot is marked: marking more changes nothing.
    bool IsFull() const { return m_nFullRows == kRows; }

private:
    // The rectangle misses the area around every spot: it meets none of them.
    bool MissesArea(const DiagramRect& rc) const {
        return std::max<int64_t>(rc.left, m_area.left) >= std::min<int64_t>(rc.right, m_area.right) ||
               std::max<int64_t>(rc.top, m_area.top) >= std::min<int64_t>(rc.bottom, m_area.bottom);
    }
    // A spot in these columns and rows is not marked.
    bool AnyOpen(uint32_t nColumns, uint32_t nRows) const {
        for (; nRows; nRows &= nRows - 1)
            if (nColumns & ~m_marks[size_t(std::countr_zero(nRows))]) return true;
        return false;
    }
    // The shifts k (by k * step, step > 0) that make the spot's range first
    // .. last meet another range as DiagramRect::Intersects tells (the larger
    // start before the smaller end), as bits from shift nLowest on, nCount of
    // them: both ranges not empty, first + k * step < other last and other
    // first < last + k * step. Asked for every rectangle and segment near a
    // connector: what depends on the spot alone is worked out once.
    struct Shifts {
        Shifts(int64_t nFirst, int64_t nLast, int nStep, int nLowest, int nCount);
        // Counted from nLowest, the first shift is the least k >= 0 with
        // k * step > other first - last - lowest * step, the last the
        // greatest with k * step <= other last - first - 1 - lowest * step:
        // only a distance below nCount steps needs a division, a small one.
        uint32_t Meeting(int64_t nOtherFirst, int64_t nOtherLast) const {
            if (bEmpty || nOtherFirst >= nOtherLast) return 0;
            const int64_t nBelow = nOtherFirst - nBelowBase;
            const int64_t nAbove = nOtherLast - nAboveBase;
            if (nAbove < 0 || nBelow >= nBelowEnd) return 0;
            // 0 <= n < nSpan: in 32 bits, unless the steps are huge.
            const auto steps = [&](int64_t n) {
                return bSmallSpan ? int64_t(uint32_t(n) / uint32_t(nStep)) : n / nStep;
            };
            const int64_t nFrom = nBelow < 0 ? 0 : steps(nBelow) + 1;
            const int64_t nTo = nAbove >= nSpan ? nCount - 1 : steps(nAbove);
            if (nFrom > nTo) return 0;
            return ((2u << (nTo - nFrom)) - 1) << nFrom;
        }

        int64_t nFirst, nLast, nLowestSteps, nSpan, nStep;
        // What Meeting subtracts from the other range's ends, and the first distance below that meets none.
        int64_t nBelowBase, nAboveBase, nBelowEnd;
        int nCount;
        bool bEmpty, bSmallSpan;
    };
    int64_t ColumnShift(int nColumn) const { return int64_t(m_nSign) * m_nStep * nColumn; }
    int64_t RowShift(int nRow) const { return int64_t(m_nStep) * (nRow - kRowsAround); }

    DiagramRect m_rcSpot;
    int m_nStep;
    int m_nSign;
    Shifts m_columns;
    Shifts m_rows;
    Area m_area;
    std::array<uint32_t, kRows> m_marks{};
    int m_nFullRows = 0;
};
