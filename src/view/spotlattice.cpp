#include "view/spotlattice.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace {

int Clip(int64_t n) {
    return int(std::clamp<int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

DiagramRect CSpotLattice::Area::Clipped() const { return {Clip(left), Clip(top), Clip(right), Clip(bottom)}; }

CSpotLattice::CSpotLattice(const DiagramRect& rcSpot, int nStep, bool bMirrored)
    : m_rcSpot(rcSpot), m_nStep(nStep), m_nSign(bMirrored ? -1 : 1) {
    const int64_t nFirstShift = std::min(ColumnShift(0), ColumnShift(kColumns - 1));
    const int64_t nLastShift = std::max(ColumnShift(0), ColumnShift(kColumns - 1));
    m_area = {std::min<int64_t>(rcSpot.left, rcSpot.right) + nFirstShift,
              std::min<int64_t>(rcSpot.top, rcSpot.bottom) + RowShift(0),
              std::max<int64_t>(rcSpot.left, rcSpot.right) + nLastShift,
              std::max<int64_t>(rcSpot.top, rcSpot.bottom) + RowShift(kRows - 1)};
}

// The shifts k (by k * nStep, nStep > 0) that make the range first .. last
// meet the other range as DiagramRect::Intersects tells (the larger start
// before the smaller end), as bits from shift nLowest on, nCount of them:
// both ranges not empty, first + k * step < other last and other first < last + k * step.
// Counted from nLowest, the first shift is the least k >= 0 with
// k * step > other first - last - lowest * step, the last the greatest
// with k * step <= other last - first - 1 - lowest * step: only a distance
// below nCount steps needs a division, a small one.
uint32_t CSpotLattice::ShiftsMeeting(int64_t nFirst, int64_t nLast, int64_t nOtherFirst, int64_t nOtherLast,
                                     int64_t nLowest, int nCount) const {
    if (nFirst >= nLast || nOtherFirst >= nOtherLast) return 0;
    const int64_t nSpan = int64_t(nCount) * m_nStep;
    const int64_t nBelow = nOtherFirst - nLast - nLowest * m_nStep;
    const int64_t nAbove = nOtherLast - nFirst - 1 - nLowest * m_nStep;
    if (nAbove < 0 || nBelow >= nSpan - m_nStep) return 0;
    // 0 <= n < nSpan: in 32 bits, unless the steps are huge.
    const auto steps = [&](int64_t n) {
        return nSpan <= UINT32_MAX ? int64_t(uint32_t(n) / uint32_t(m_nStep)) : n / m_nStep;
    };
    const int64_t nFrom = nBelow < 0 ? 0 : steps(nBelow) + 1;
    const int64_t nTo = nAbove >= nSpan ? nCount - 1 : steps(nAbove);
    if (nFrom > nTo) return 0;
    return ((2u << (nTo - nFrom)) - 1) << nFrom;
}

uint32_t CSpotLattice::ColumnsMet(int64_t nLeft, int64_t nRight) const {
    if (m_nSign > 0) return ShiftsMeeting(m_rcSpot.left, m_rcSpot.right, nLeft, nRight, 0, kColumns);
    // Mirrored: column c is the shift -c, which is the shift c of both ranges
    // mirrored at 0 (the test of two ranges holds as well for them mirrored).
    return ShiftsMeeting(-int64_t(m_rcSpot.right), -int64_t(m_rcSpot.left), -nRight, -nLeft, 0, kColumns);
}

uint32_t CSpotLattice::RowsMet(int64_t nTop, int64_t nBottom) const {
    return ShiftsMeeting(m_rcSpot.top, m_rcSpot.bottom, nTop, nBottom, -kRowsAround, kRows);
}

void CSpotLattice::Mark(uint32_t nColumns, uint32_t nRows) {
    if (!nColumns) return;
    for (; nRows; nRows &= nRows - 1) {
        uint32_t& nMarks = m_marks[size_t(std::countr_zero(nRows))];
        if (nMarks == kAllColumns) continue;
        nMarks |= nColumns;
        if (nMarks == kAllColumns) ++m_nFullRows;
    }
}

void CSpotLattice::MarkAlso(const CSpotLattice& other) {
    for (int r = 0; r < kRows; ++r) Mark(other.m_marks[size_t(r)], 1u << r);
}

void CSpotLattice::MarkMet(const DiagramRect& rc) {
    // A rectangle that misses the area around every spot meets none of them:
    // the common case, told by four comparisons.
    if (std::max<int64_t>(rc.left, m_area.left) >= std::min<int64_t>(rc.right, m_area.right) ||
        std::max<int64_t>(rc.top, m_area.top) >= std::min<int64_t>(rc.bottom, m_area.bottom))
        return;
    if (const uint32_t nColumns = ColumnsMet(rc.left, rc.right)) Mark(nColumns, RowsMet(rc.top, rc.bottom));
}

void CSpotLattice::MarkBeyond(int nWidth, int nHeight) {
    // The test is one on the x range, the same in each column, or one on the
    // y range, the same in each row.
    uint32_t nColumns = 0;
    for (int c = 0; c < kColumns; ++c) {
        const int64_t nLeft = m_rcSpot.left + ColumnShift(c);
        const int64_t nRight = m_rcSpot.right + ColumnShift(c);
        if (nLeft <= 0 || nLeft >= nWidth || nRight >= nWidth) nColumns |= 1u << c;
    }
    uint32_t nRows = 0;
    for (int r = 0; r < kRows; ++r) {
        const int64_t nTop = m_rcSpot.top + RowShift(r);
        const int64_t nBottom = m_rcSpot.bottom + RowShift(r);
        if (nTop <= 0 || nTop >= nHeight || nBottom >= nHeight) nRows |= 1u << r;
    }
    Mark(nColumns, kAllRows);
    Mark(kAllColumns, nRows);
}

uint32_t CSpotLattice::RowsOpenIn(uint32_t nColumns) const {
    uint32_t nRows = 0;
    for (int r = 0; r < kRows; ++r)
        if (nColumns & ~m_marks[size_t(r)]) nRows |= 1u << r;
    return nRows;
}

uint32_t CSpotLattice::ColumnsOpenIn(uint32_t nRows) const {
    uint32_t nColumns = 0;
    for (; nRows; nRows &= nRows - 1) nColumns |= ~m_marks[size_t(std::countr_zero(nRows))];
    return nColumns & kAllColumns;
}

bool CSpotLattice::IsMarked(int nColumn, int nRow) const {
    return (m_marks[size_t(nRow + kRowsAround)] >> nColumn) & 1u;
}
