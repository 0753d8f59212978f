// Sizing rows and columns from the contents and the window, and sorting rows by a column.
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cwchar>

#include "grid/gridcore.h"

int CompareCellText(const CGridCellBase* pCell1, const CGridCellBase* pCell2, uintptr_t) {
    if (!pCell1 || !pCell2) return 0;
    return pCell1->GetText().compare(pCell2->GetText());
}

namespace {

// The leading decimal number of a text, as the C library reads it: blanks
// skipped, an optional sign, digits; 0 without digits.
long LeadingNumber(const QString& strText) {
    const std::wstring text = strText.toStdWString();
    return std::wcstol(text.c_str(), nullptr, 10);
}

}  // namespace

int CompareCellNumbers(const CGridCellBase* pCell1, const CGridCellBase* pCell2, uintptr_t) {
    if (!pCell1 || !pCell2) return 0;
    const long n1 = LeadingNumber(pCell1->GetText());
    const long n2 = LeadingNumber(pCell2->GetText());
    return n1 < n2 ? -1 : (n1 == n2 ? 0 : 1);
}

namespace {

// A context for measuring cells.
struct MeasuringDc {
    QImage image{1, 1, QImage::Format_RGB32};
    QPainter painter{&image};
    DeviceContext dc{painter};
};

QSize MeasureExtent(const CGridCellBase* pCell, DeviceContext& dc) {
    return pCell ? pCell->GetCellExtent(&dc) : QSize();
}

}  // namespace

bool CGridCore::FitColumn(int nCol, int nAutoSizeStyle, bool bResetScroll) {
    if (nCol < 0 || nCol >= m_nCols || ColumnWidthAt(nCol) <= 0) return false;
    if (nAutoSizeStyle == 0) nAutoSizeStyle = m_nAutoSizeColumnStyle;
    const int nStartRow = (nAutoSizeStyle & 1) ? 0 : m_nFixedRows;
    const int nEndRow = (nAutoSizeStyle & 2) ? m_nRows - 1 : m_nFixedRows - 1;
    MeasuringDc measuring;
    int nWidth = 0;
    for (int row = nStartRow; row <= nEndRow; ++row)
        nWidth = std::max(nWidth, MeasureExtent(GetCellObject(row, nCol), measuring.dc).width());
    m_arColWidths[size_t(StorageColumn(nCol))] = nWidth;
    if (bResetScroll) ResetScrollBars();
    return true;
}

void CGridCore::FitColumns(int nAutoSizeStyle) {
    for (int col = 0; col < m_nCols; ++col)
        if (ColumnWidthAt(col) > 0) FitColumn(col, nAutoSizeStyle, false);
    ResetScrollBars();
}

void CGridCore::FitToContents(int nAutoSizeStyle) {
    if (nAutoSizeStyle == 0) nAutoSizeStyle = m_nAutoSizeColumnStyle;
    const int nStartRow = (nAutoSizeStyle & 1) ? 0 : m_nFixedRows;
    const int nEndRow = (nAutoSizeStyle & 2) ? m_nRows - 1 : m_nFixedRows - 1;
    for (int row = nStartRow; row <= nEndRow; ++row)
        if (m_arRowHeights[size_t(row)] > 0) m_arRowHeights[size_t(row)] = 1;
    MeasuringDc measuring;
    for (int col = 0; col < m_nCols; ++col) {
        int& nWidth = m_arColWidths[size_t(StorageColumn(col))];
        if (nWidth <= 0) continue;
        nWidth = 0;
        for (int row = nStartRow; row <= nEndRow; ++row) {
            int& nHeight = m_arRowHeights[size_t(row)];
            if (nHeight <= 0) continue;
            const QSize size = MeasureExtent(GetCellObject(row, col), measuring.dc);
            nWidth = std::max(nWidth, size.width());
            nHeight = std::max(nHeight, size.height());
        }
    }
    ResetScrollBars();
    RefreshGrid();
}

void CGridCore::StretchSizes(bool bColumns, bool bAll) {
    const int nCount = bColumns ? m_nCols : m_nRows;
    const int nFixed = bColumns ? m_nFixedCols : m_nFixedRows;
    if ((bAll && nCount <= 0) || (!bAll && nCount <= nFixed)) return;
    ShowScrollBars(bColumns ? SB_HORZ : SB_VERT, false);
    std::vector<int>& sizes = bColumns ? m_arColWidths : m_arRowHeights;
    auto sizeAt = [&](int n) -> int& {
        return bColumns ? sizes[size_t(StorageColumn(n))] : sizes[size_t(n)];
    };
    const int nFirst = bAll ? 0 : nFixed;
    int nShown = 0;
    for (int n = nFirst; n < nCount; ++n)
        if (sizeAt(n) != 0) ++nShown;
    if (nShown == 0) return;
    const QSize client = ClientSize();
    const int nExtra = (bColumns ? client.width() - TotalColumnWidth() : client.height() - TotalRowHeight());
    const int nEach = nExtra / nShown;
    for (int n = nFirst; n < nCount; ++n)
        if (sizeAt(n) != 0) sizeAt(n) += nEach;
    // The remainder goes one pixel each to the first positions; a hidden one uses up its turn.
    const int nRemainder = std::abs(nExtra) % nShown;
    for (int i = 0; i < nRemainder && nFirst + i < nCount; ++i) {
        int& size = sizeAt(nFirst + i);
        if (size != 0) size += nExtra > 0 ? 1 : -1;
    }
    RefreshGrid();
    ResetScrollBars();
}

void CGridCore::StretchColumns(bool bAll) { StretchSizes(true, bAll); }

void CGridCore::StretchRows(bool bAll) { StretchSizes(false, bAll); }

void CGridCore::StretchToWindow(bool bAll) {
    StretchColumns(bAll);
    StretchRows(bAll);
    StretchColumns(bAll);
    RefreshGrid();
}

void CGridCore::SpreadOverWindow() {
    if (m_nRows == 0) return;
    for (int row = m_nFixedRows; row < m_nRows; ++row) ResizeRow(row, 1);
    for (int col = m_nFixedCols; col < m_nCols; ++col) ResizeColumn(col, 1);
    StretchToWindow(false);
}

bool CGridCore::SortByColumn(int nCol, bool bAscending, uintptr_t data) {
    SetSortColumn(nCol);
    m_bAscending = bAscending;
    ClearSelection();
    m_idCurrentCell = {-1, -1};
    return SortByColumnWith(m_pfnCompare ? m_pfnCompare : CompareCellText, nCol, bAscending, data);
}

bool CGridCore::SortByColumnWith(GridCompareFunc pfnCompare, int nCol, bool bAscending, uintptr_t data) {
    SetSortColumn(nCol);
    m_bAscending = bAscending;
    ClearSelection();
    m_idCurrentCell = {-1, -1};
    return SortRowRange(pfnCompare, nCol, bAscending, data, m_nFixedRows, -1);
}

void CGridCore::SwapRows(int nRow1, int nRow2) {
    std::swap(m_RowData[size_t(nRow1)], m_RowData[size_t(nRow2)]);
    for (int col = 0; col < m_nCols; ++col) {
        if (CGridCellBase* p = GetCellObject(nRow1, col)) p->SetPosition(nRow1, col);
        if (CGridCellBase* p = GetCellObject(nRow2, col)) p->SetPosition(nRow2, col);
    }
    std::swap(m_arRowHeights[size_t(nRow1)], m_arRowHeights[size_t(nRow2)]);
}

bool CGridCore::SortRowRange(GridCompareFunc pfnCompare, int nCol, bool bAscending, uintptr_t data, int nLow,
                             int nHigh) {
    if (nCol >= m_nCols || nCol < 0 || !pfnCompare) return false;
    if (nHigh == -1) nHigh = m_nRows - 1;
    if (nHigh <= nLow) return false;

    if (m_bVirtualMode) {
        if (!m_pfnVirtualCompare || size_t(m_nRows) > m_arRowOrder.size()) return false;
        m_nVirtualSortColumn = StorageColumn(nCol);
        const GridVirtualCompareFunc less = m_pfnVirtualCompare;
        auto first = m_arRowOrder.begin() + m_nFixedRows;
        if (bAscending)
            std::stable_sort(first, m_arRowOrder.end(), less);
        else
            std::stable_sort(first, m_arRowOrder.end(), [less](int a, int b) { return less(b, a); });
        return true;
    }

    if (nLow < 0 || nHigh >= m_nRows) return false;
    auto compare = [&](int row1, const CGridCellBase* pPivot) {
        return pfnCompare(GetCellObject(row1, nCol), pPivot, data);
    };
    int lo = nLow;
    int hi = nHigh;
    const CGridCellBase* pPivot = GetCellObject((nLow + nHigh) / 2, nCol);
    // The pivot cell moves with its row; it is compared by object, as the rows are exchanged whole.
    while (lo <= hi) {
        if (bAscending) {
            while (lo < nHigh && compare(lo, pPivot) < 0) ++lo;
            while (hi > nLow && compare(hi, pPivot) > 0) --hi;
        } else {
            while (lo < nHigh && compare(lo, pPivot) > 0) ++lo;
            while (hi > nLow && compare(hi, pPivot) < 0) --hi;
        }
        if (lo > hi) break;
        if (pfnCompare(GetCellObject(lo, nCol), GetCellObject(hi, nCol), data) != 0) SwapRows(lo, hi);
        ++lo;
        --hi;
        if (lo > nHigh) break;
    }
    if (nLow < hi) SortRowRange(pfnCompare, nCol, bAscending, data, nLow, hi);
    if (lo < nHigh) SortRowRange(pfnCompare, nCol, bAscending, data, lo, nHigh);
    return true;
}
