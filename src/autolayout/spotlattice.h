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
    // Of these rows (or columns), those in which the spot's range down (or
    // across) meets one of the ranges met knows of: met(a, b) tells whether
    // one begins before b and ends after a (a may lie past b), and is asked
    // with b never less than before.
    template <class Met>
    uint32_t RowsWhere(uint32_t nRows, Met met) const {
        return m_rows.Where(nRows, false, met);
    }
    template <class Met>
    uint32_t ColumnsWhere(uint32_t nColumns, Met met) const {
        return m_columns.Where(nColumns, m_nSign < 0, met);
    }
    // The rows in which a spot of these columns is not marked, and the
    // columns in which a spot of these rows is not: those that marking them
    // would change.
    uint32_t RowsOpenIn(uint32_t nColumns) const {
        const uint64_t nInColumns = (nColumns & kAllColumns) * kEveryRow;
        uint32_t nRows = 0;
        for (size_t w = 0; w < kWords; ++w) nRows |= NonZeroRows(m_open[w] & nInColumns) << (8 * w);
        return nRows;
    }
    uint32_t ColumnsOpenIn(uint32_t nRows) const {
        // Most often one row: a segment across is narrower than a step down.
        if (IsOneBit(nRows)) {
            const auto r = unsigned(std::countr_zero(nRows));
            return uint32_t(m_open[r / 8] >> (8 * (r % 8))) & kAllColumns;
        }
        uint64_t nOpen = 0;
        for (size_t w = 0; w < kWords; ++w) nOpen |= m_open[w] & InRows(nRows, w, kAllColumns);
        // The open columns of every row, gathered into the lowest.
        nOpen |= nOpen >> 32;
        nOpen |= nOpen >> 16;
        nOpen |= nOpen >> 8;
        return uint32_t(nOpen) & kAllColumns;
    }
    // Marks the spots in these columns and rows.
    void Mark(uint32_t nColumns, uint32_t nRows) {
        if (IsOneBit(nRows)) {
            const auto r = unsigned(std::countr_zero(nRows));
            m_open[r / 8] &= ~(uint64_t(nColumns & kAllColumns) << (8 * (r % 8)));
            return;
        }
        for (size_t w = 0; w < kWords; ++w) m_open[w] &= ~InRows(nRows, w, nColumns);
    }
    // Marks the spots the other lattice marks (the same spots, as its rows and columns).
    void MarkAlso(const CSpotLattice& other);
    // Marks the spots the rectangle meets.
    void MarkMet(const DiagramRect& rc);
    // Marks the spots the rectangle meets if isLive() holds, asked only when
    // the rectangle meets a spot not marked yet: a search around a crowded
    // place meets many rectangles whose spots are all taken already. With
    // no test of the area around every spot first: the rectangles asked
    // about are those that meet OpenBounds, which lies in it.
    template <class Pred>
    void MarkMetIf(const DiagramRect& rc, Pred isLive) {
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
        const auto r = unsigned(nRow + kRowsAround);
        return !((m_open[r / 8] >> (8 * (r % 8) + unsigned(nColumn))) & 1u);
    }
    // Every spot is marked: marking more changes nothing.
    // Spelled out for the three words: asked after nearly every mark, and a loop costs more.
    bool IsFull() const {
        static_assert(kWords == 3);
        return !(m_open[0] | m_open[1] | m_open[2]);
    }

private:
    // The rectangle misses the area around every spot: it meets none of them.
    bool MissesArea(const DiagramRect& rc) const {
        return std::max<int64_t>(rc.left, m_area.left) >= std::min<int64_t>(rc.right, m_area.right) ||
               std::max<int64_t>(rc.top, m_area.top) >= std::min<int64_t>(rc.bottom, m_area.bottom);
    }
    static bool IsOneBit(uint32_t n) { return n && !(n & (n - 1)); }
    // A spot in these columns and rows is not marked.
    bool AnyOpen(uint32_t nColumns, uint32_t nRows) const {
        uint64_t nOpen = 0;
        for (size_t w = 0; w < kWords; ++w) nOpen |= m_open[w] & InRows(nRows, w, nColumns);
        return nOpen;
    }
    // The spots of the lattice lie in three words of eight rows, a byte for
    // each row with a bit for each column, so that a mark or a question about
    // any columns and rows goes through the words without a loop over rows.
    static constexpr size_t kWords = 3;
    static_assert(kColumns == 8 && kRows <= 8 * kWords);
    static constexpr uint64_t kEveryRow = 0x0101010101010101;  // bit 0 of each byte
    static constexpr uint64_t kHighBits = 0x8080808080808080;  // bit 7 of each byte
    // For each 8 bits, 1 in the bytes of the bits set.
    static constexpr std::array<uint64_t, 256> kRowBytes = [] {
        std::array<uint64_t, 256> bytes{};
        for (size_t n = 0; n < 256; ++n)
            for (size_t i = 0; i < 8; ++i)
                if ((n >> i) & 1) bytes[n] |= uint64_t(1) << (8 * i);
        return bytes;
    }();
    // The spots in these columns of those rows that lie in word w.
    static uint64_t InRows(uint32_t nRows, size_t w, uint32_t nColumns) {
        return kRowBytes[(nRows >> (8 * w)) & 0xFF] * (nColumns & kAllColumns);
    }
    // Bit i set where byte i of the word is not 0.
    static uint32_t NonZeroRows(uint64_t n) {
        const uint64_t nHigh = (((n & ~kHighBits) + ~kHighBits) | n) & kHighBits;
        // Bit 7 of byte i moves to bit 56 + i, no two bits of the product meet.
        return uint32_t((nHigh * 0x0002040810204081) >> 56);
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
            if (nOtherFirst >= nOtherLast) return 0;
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

        // The shifts among nShifts whose range, mirrored at 0 when
        // bMirrored, met tells a range meets, as RowsWhere asks it.
        template <class Met>
        uint32_t Where(uint32_t nShifts, bool bMirrored, Met met) const {
            if (bEmpty || !nShifts) return 0;
            const auto from = [&](int k) { return bMirrored ? -(nLast + Moved(k)) : nFirst + Moved(k); };
            const auto to = [&](int k) { return bMirrored ? -(nFirst + Moved(k)) : nLast + Moved(k); };
            // The shifts in order of their ranges along.
            const int nLow = std::countr_zero(nShifts);
            const int nHigh = 31 - std::countl_zero(nShifts);
            const int nFirstAlong = bMirrored ? nHigh : nLow;
            const int nLastAlong = bMirrored ? nLow : nHigh;
            // A range that begins before the first ends and ends after the last begins meets them all.
            if (met(from(nLastAlong), to(nFirstAlong))) return nShifts;
            if (nLow == nHigh) return 0;
            uint32_t nMet = 0;
            for (int k = nFirstAlong;; k += bMirrored ? -1 : 1) {
                if (((nShifts >> k) & 1) && met(from(k), to(k))) nMet |= 1u << k;
                if (k == nLastAlong) return nMet;
            }
        }
        int64_t Moved(int k) const { return nLowestSteps + k * nStep; }

        int64_t nFirst, nLast, nLowestSteps, nSpan, nStep;
        // What Meeting subtracts from the other range's ends, and the first
        // distance below that meets none (the least of all for an empty
        // range, which meets none: one test tells both).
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
    // The spots not marked yet.
    std::array<uint64_t, kWords> m_open;
};
