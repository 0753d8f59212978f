#include "autolayout/spotlattice.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>

namespace {

// n / nDivisor rounded down, nDivisor > 0.
int64_t FloorDiv(int64_t n, int64_t nDivisor) { return n / nDivisor - (n % nDivisor != 0 && n < 0); }

// Bits 0 .. n, and n .. nCount - 1, of nCount.
uint32_t ShiftsUpTo(int64_t n, int nCount) {
    return n < 0 ? 0 : n >= nCount - 1 ? (1u << nCount) - 1 : (2u << n) - 1;
}
uint32_t ShiftsFrom(int64_t n, int nCount) {
    return n >= nCount ? 0 : n <= 0 ? (1u << nCount) - 1 : ((1u << nCount) - 1) & ~((1u << n) - 1);
}

int Clip(int64_t n) {
    return int(std::clamp<int64_t>(n, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

DiagramRect CSpotLattice::Area::Clipped() const { return {Clip(left), Clip(top), Clip(right), Clip(bottom)}; }

CSpotLattice::Shifts::Shifts(int64_t nFirst, int64_t nLast, int nStep, int nLowest, int nCount)
    : nFirst(nFirst),
      nLast(nLast),
      nLowestSteps(int64_t(nLowest) * nStep),
      nSpan(int64_t(nCount) * nStep),
      nStep(nStep),
      nBelowBase(nLast + nLowestSteps),
      nAboveBase(nFirst + 1 + nLowestSteps),
      nBelowEnd(nFirst < nLast ? nSpan - nStep : std::numeric_limits<int64_t>::min()),
      nCount(nCount),
      bEmpty(nFirst >= nLast),
      bSmallSpan(nSpan <= UINT32_MAX) {}

CSpotLattice::CSpotLattice(const DiagramRect& rcSpot, int nStep, bool bMirrored)
    : m_rcSpot(rcSpot),
      m_nStep(nStep),
      m_nSign(bMirrored ? -1 : 1),
      // Mirrored, column c is the shift -c: the shift c of both ranges
      // mirrored at 0, for which the test of two ranges holds as well.
      m_columns(bMirrored ? -int64_t(rcSpot.right) : rcSpot.left,
                bMirrored ? -int64_t(rcSpot.left) : rcSpot.right, nStep, 0, kColumns),
      m_rows(rcSpot.top, rcSpot.bottom, nStep, -kRowsAround, kRows) {
    for (size_t w = 0; w < kWords; ++w) m_open[w] = InRows(kAllRows, w, kAllColumns);
    const int64_t nFirstShift = std::min(ColumnShift(0), ColumnShift(kColumns - 1));
    const int64_t nLastShift = std::max(ColumnShift(0), ColumnShift(kColumns - 1));
    m_area = {std::min<int64_t>(rcSpot.left, rcSpot.right) + nFirstShift,
              std::min<int64_t>(rcSpot.top, rcSpot.bottom) + RowShift(0),
              std::max<int64_t>(rcSpot.left, rcSpot.right) + nLastShift,
              std::max<int64_t>(rcSpot.top, rcSpot.bottom) + RowShift(kRows - 1)};
}

CSpotLattice::Area CSpotLattice::OpenBounds() const {
    // Asked three times for each search of a connector's spots: the first
    // and last rows left are the first and last bytes not 0 of the words,
    // and the columns left those of any row, found with no loop over rows.
    static_assert(kWords == 3);
    const uint64_t nAnyRow = m_open[0] | m_open[1] | m_open[2];
    if (!nAnyRow) return {m_area.left, m_area.top, m_area.left, m_area.top};
    const size_t nFirstWord = m_open[0] ? 0 : m_open[1] ? 1 : 2;
    const size_t nLastWord = m_open[2] ? 2 : m_open[1] ? 1 : 0;
    const int nFirstRow = int(8 * nFirstWord) + std::countr_zero(m_open[nFirstWord]) / 8;
    const int nLastRow = int(8 * nLastWord) + (63 - std::countl_zero(m_open[nLastWord])) / 8;
    uint64_t nAnyColumn = nAnyRow | nAnyRow >> 32;
    nAnyColumn |= nAnyColumn >> 16;
    nAnyColumn |= nAnyColumn >> 8;
    const auto nColumns = uint32_t(nAnyColumn) & kAllColumns;
    const int nFirstColumn = std::countr_zero(nColumns);
    const int nLastColumn = 31 - std::countl_zero(nColumns);
    const int64_t nFirstShift = std::min(ColumnShift(nFirstColumn), ColumnShift(nLastColumn));
    const int64_t nLastShift = std::max(ColumnShift(nFirstColumn), ColumnShift(nLastColumn));
    return {std::min<int64_t>(m_rcSpot.left, m_rcSpot.right) + nFirstShift,
            std::min<int64_t>(m_rcSpot.top, m_rcSpot.bottom) + RowShift(nFirstRow),
            std::max<int64_t>(m_rcSpot.left, m_rcSpot.right) + nLastShift,
            std::max<int64_t>(m_rcSpot.top, m_rcSpot.bottom) + RowShift(nLastRow)};
}

void CSpotLattice::MarkAlso(const CSpotLattice& other) {
    for (size_t w = 0; w < kWords; ++w) m_open[w] &= other.m_open[w];
}

void CSpotLattice::MarkMet(const DiagramRect& rc) {
    // A rectangle that misses the area around every spot meets none of them:
    // the common case, told by four comparisons.
    if (MissesArea(rc)) return;
    if (const uint32_t nColumns = ColumnsMet(rc.left, rc.right)) Mark(nColumns, RowsMet(rc.top, rc.bottom));
}

void CSpotLattice::MarkBeyond(int nWidth, int nHeight) {
    // A spot lies beyond when its left (top) is not above 0 or its further
    // side not below the width (height): as the shifts move the spot one way,
    // one of those holds up to some shift and the other from some shift on.
    const int64_t nStep = m_nStep;
    const int64_t nLeft = m_rcSpot.left, nRightmost = std::max(m_rcSpot.left, m_rcSpot.right);
    const uint32_t nColumns = m_nSign > 0 ? ShiftsUpTo(FloorDiv(-nLeft, nStep), kColumns) |
                                                ShiftsFrom(-FloorDiv(nRightmost - nWidth, nStep), kColumns)
                                          : ShiftsFrom(-FloorDiv(-nLeft, nStep), kColumns) |
                                                ShiftsUpTo(FloorDiv(nRightmost - nWidth, nStep), kColumns);
    const int64_t nTop = m_rcSpot.top + RowShift(0);
    const int64_t nLowest = std::max(m_rcSpot.top, m_rcSpot.bottom) + RowShift(0);
    const uint32_t nRows =
        ShiftsUpTo(FloorDiv(-nTop, nStep), kRows) | ShiftsFrom(-FloorDiv(nLowest - nHeight, nStep), kRows);
    Mark(nColumns, kAllRows);
    Mark(kAllColumns, nRows);
}
