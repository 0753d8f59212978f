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

CSpotLattice::Shifts::Shifts(int64_t nFirst, int64_t nLast, int nStep, int nLowest, int nCount)
    : nFirst(nFirst),
      nLast(nLast),
      nLowestSteps(int64_t(nLowest) * nStep),
      nSpan(int64_t(nCount) * nStep),
      nStep(nStep),
      nBelowBase(nLast + nLowestSteps),
      nAboveBase(nFirst + 1 + nLowestSteps),
      nBelowEnd(nSpan - nStep),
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
    const uint32_t nRows = RowsOpenIn(kAllColumns);
    const uint32_t nColumns = ColumnsOpenIn(kAllRows);
    if (!nColumns) return {m_area.left, m_area.top, m_area.left, m_area.top};
    const int nFirstColumn = std::countr_zero(nColumns);
    const int nLastColumn = 31 - std::countl_zero(nColumns);
    const int64_t nFirstShift = std::min(ColumnShift(nFirstColumn), ColumnShift(nLastColumn));
    const int64_t nLastShift = std::max(ColumnShift(nFirstColumn), ColumnShift(nLastColumn));
    return {std::min<int64_t>(m_rcSpot.left, m_rcSpot.right) + nFirstShift,
            std::min<int64_t>(m_rcSpot.top, m_rcSpot.bottom) + RowShift(std::countr_zero(nRows)),
            std::max<int64_t>(m_rcSpot.left, m_rcSpot.right) + nLastShift,
            std::max<int64_t>(m_rcSpot.top, m_rcSpot.bottom) + RowShift(31 - std::countl_zero(nRows))};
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
