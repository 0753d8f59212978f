#include "model/pagelimit.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "model/blockobj.h"
#include "model/dorvadoc.h"

namespace {

// One row of the layout: the columns its cells take, whether it starts a sink
// group (and the last row of that group), and how far its cells reach right
// of their columns' left edge and below the row's top.
struct LayoutRow {
    int nRow = 0;
    int nMinColumn = INT_MAX;
    int nMaxColumn = INT_MIN;
    bool bStartsGroup = false;
    int nGroupEnd = 0;
    // The most of a cell's reach right less its column's distance from column 0.
    int64_t nRightBeyond = INT64_MIN;
    int nReachDown = 0;
};

// The rows of the cells in their order, and the index of each cell's row.
struct LayoutRows {
    std::vector<LayoutRow> rows;
    std::vector<size_t> rowOfCell;
};

LayoutRows RowsOf(std::span<const LayoutCell> cells) {
    // The cells by row number, each row's cells then gathered into it: one
    // sort of an array, where a tree would take a node for every row.
    std::vector<std::pair<int, size_t>> byRow;
    byRow.reserve(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) byRow.emplace_back(cells[i].nRow, i);
    std::sort(byRow.begin(), byRow.end());
    LayoutRows layout;
    for (const auto& [nRow, i] : byRow) {
        const LayoutCell& cell = cells[i];
        if (layout.rows.empty() || layout.rows.back().nRow != nRow) layout.rows.emplace_back().nRow = nRow;
        LayoutRow& row = layout.rows.back();
        row.nMinColumn = std::min(row.nMinColumn, cell.nColumn);
        row.nMaxColumn = std::max(row.nMaxColumn, cell.nColumn);
        row.bStartsGroup |= cell.nColumn == 1;
        row.nRightBeyond = std::max(row.nRightBeyond,
                                    int64_t(cell.reach.width()) - int64_t(cell.nColumn) * kLayoutColumnWidth);
        row.nReachDown = std::max(row.nReachDown, cell.reach.height());
    }
    // A group runs from its first row to the row before the next group's.
    for (size_t i = layout.rows.size(); i-- > 0;) {
        const bool bLast = i + 1 == layout.rows.size();
        layout.rows[i].nGroupEnd =
            bLast || layout.rows[i + 1].bStartsGroup ? layout.rows[i].nRow : layout.rows[i + 1].nGroupEnd;
    }
    for (const LayoutCell& cell : cells) {
        const auto it = std::lower_bound(layout.rows.begin(), layout.rows.end(), cell.nRow,
                                         [](const LayoutRow& row, int nRow) { return row.nRow < nRow; });
        layout.rowOfCell.push_back(size_t(it - layout.rows.begin()));
    }
    return layout;
}

// Where a row stands in a fold: its band and its row within the band.
struct RowPlace {
    int nBand = 0;
    int nBandRow = 0;
};

// The pages that hold a drawing reaching to nRight and nBottom.
QSize PagesHolding(int64_t nRight, int64_t nBottom, QSize page) {
    const int64_t nAcross = nRight / page.width() + 1;
    const int64_t nDown = nBottom / page.height() + 1;
    return QSize(int(std::min<int64_t>(nAcross, INT_MAX)), int(std::min<int64_t>(nDown, INT_MAX)));
}

// The rows cut into bands of nBandRows rows, with each band's columns and
// left edge.
struct Bands {
    std::vector<RowPlace> places;  // one for each row
    std::vector<int> minColumn;
    std::vector<int> maxColumn;
    std::vector<int64_t> left;
};

// Puts the rows into bands of nBandRows rows, the empty rows between two
// counted as rows: a group that does not fit in what is left of a band
// starts the next one, and a group higher than a band runs on into the
// bands after it. Calls onRow(i, place) for each row in order, until it
// returns true; every band takes at least one row.
template <class Fn>
void ForEachRowInBands(const std::vector<LayoutRow>& rows, int nBandRows, Fn onRow) {
    int nBand = 0;
    int nUsed = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const LayoutRow& row = rows[i];
        int nEmpty = i == 0 ? 0 : row.nRow - rows[i - 1].nRow - 1;
        if (row.bStartsGroup && nUsed > 0 && nUsed + nEmpty + row.nGroupEnd - row.nRow + 1 > nBandRows)
            ++nBand, nUsed = 0, nEmpty = 0;
        nUsed += nEmpty;
        if (nUsed >= nBandRows) ++nBand, nUsed = 0;
        if (onRow(i, RowPlace{nBand, nUsed++})) return;
    }
}

// The width a band of the columns takes, with the empty column after it.
int64_t BandWidth(int nMinColumn, int nMaxColumn) {
    return int64_t(nMaxColumn - nMinColumn + 2) * kLayoutColumnWidth;
}

// The rows cut into bands, each band starting where the one before ended,
// with one empty column between.
Bands CutIntoBands(const std::vector<LayoutRow>& rows, int nBandRows) {
    Bands bands;
    bands.places.resize(rows.size());
    ForEachRowInBands(rows, nBandRows, [&](size_t i, RowPlace place) {
        bands.places[i] = place;
        return false;
    });
    const size_t nBands = rows.empty() ? 0 : size_t(bands.places.back().nBand) + 1;
    bands.minColumn.assign(nBands, INT_MAX);
    bands.maxColumn.assign(nBands, INT_MIN);
    for (size_t i = 0; i < rows.size(); ++i) {
        const size_t b = size_t(bands.places[i].nBand);
        bands.minColumn[b] = std::min(bands.minColumn[b], rows[i].nMinColumn);
        bands.maxColumn[b] = std::max(bands.maxColumn[b], rows[i].nMaxColumn);
    }
    bands.left.assign(nBands, 0);
    for (size_t b = 1; b < nBands; ++b)
        bands.left[b] = bands.left[b - 1] + BandWidth(bands.minColumn[b - 1], bands.maxColumn[b - 1]);
    return bands;
}

// The pages of the fold into bands of nBandRows rows, as PagesOf gives them
// for CutIntoBands, in one pass that keeps nothing per row or band: a fold
// judges up to a hundred heights, and places the cells of one. None as soon
// as the bands so far take more than nMostPages: the fold can only grow.
std::optional<QSize> PagesOfBands(const std::vector<LayoutRow>& rows, int nBandRows, QSize page,
                                  int64_t nMostPages) {
    const auto count = [](QSize pages) { return int64_t(pages.width()) * pages.height(); };
    int64_t nRight = 0;
    int64_t nBottom = 0;
    // The band the rows are in: its left edge, its columns and how far its
    // rows reach right of their columns' left edge.
    int nBand = -1;
    int64_t nLeft = 0;
    int nMinColumn = INT_MAX;
    int nMaxColumn = INT_MIN;
    int64_t nRightBeyond = INT64_MIN;
    const auto endBand = [&] {
        nRight = std::max(nRight, nLeft + int64_t(nMaxColumn + 1) * kLayoutColumnWidth + nRightBeyond);
        nLeft += BandWidth(nMinColumn, nMaxColumn);
    };
    bool bTooMany = false;
    ForEachRowInBands(rows, nBandRows, [&](size_t i, RowPlace place) {
        if (place.nBand != nBand) {
            if (nBand >= 0) {
                endBand();
                bTooMany = count(PagesHolding(nRight, nBottom, page)) > nMostPages;
                if (bTooMany) return true;
            }
            nBand = place.nBand;
            nMinColumn = INT_MAX;
            nMaxColumn = INT_MIN;
            nRightBeyond = INT64_MIN;
        }
        nMinColumn = std::min(nMinColumn, rows[i].nMinColumn);
        nMaxColumn = std::max(nMaxColumn, rows[i].nMaxColumn);
        nRightBeyond = std::max(nRightBeyond, rows[i].nRightBeyond);
        nBottom = std::max(nBottom, int64_t(place.nBandRow + 1) * kLayoutRowHeight + rows[i].nReachDown);
        return false;
    });
    if (bTooMany) return std::nullopt;
    if (nBand >= 0) endBand();
    const QSize pages = PagesHolding(nRight, nBottom, page);
    if (count(pages) > nMostPages) return std::nullopt;
    return pages;
}

// The pages that hold the folded cells: by rows, as each row's cells reach
// at most as far as its farthest one.
QSize PagesOf(const std::vector<LayoutRow>& rows, const Bands& bands, QSize page) {
    int64_t nRight = 0;
    int64_t nBottom = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RowPlace& place = bands.places[i];
        const size_t b = size_t(place.nBand);
        // A cell of column c stands at left + (maxColumn - c + 1) * width.
        nRight = std::max(nRight, bands.left[b] + int64_t(bands.maxColumn[b] + 1) * kLayoutColumnWidth +
                                      rows[i].nRightBeyond);
        nBottom = std::max(nBottom, int64_t(place.nBandRow + 1) * kLayoutRowHeight + rows[i].nReachDown);
    }
    return PagesHolding(nRight, nBottom, page);
}

// The positions of the cells in the fold.
std::vector<QPoint> PositionsOf(std::span<const LayoutCell> cells, const LayoutRows& layout,
                                const Bands& bands) {
    std::vector<QPoint> positions;
    positions.reserve(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const RowPlace& place = bands.places[layout.rowOfCell[i]];
        const size_t b = size_t(place.nBand);
        const int64_t x =
            bands.left[b] + int64_t(bands.maxColumn[b] - cells[i].nColumn + 1) * kLayoutColumnWidth;
        const int64_t y = int64_t(place.nBandRow + 1) * kLayoutRowHeight;
        positions.emplace_back(int(std::min<int64_t>(x, INT_MAX)), int(y));
    }
    return positions;
}

// The cells folded into bands of nBandRows rows, and the pages they take.
FoldedLayout FoldOf(std::span<const LayoutCell> cells, const LayoutRows& layout, QSize page, int nBandRows) {
    const Bands bands = CutIntoBands(layout.rows, nBandRows);
    return FoldedLayout{PositionsOf(cells, layout, bands), PagesOf(layout.rows, bands, page)};
}

}  // namespace

QSize LaidOutReach(const CBlockObj& block) {
    return QSize(25 + CDorvaDoc::kOutputPinReach, block.m_nInputCount == 4 ? 40 : 36);
}

bool IsAcceptedPageGrid(QSize pages) {
    return pages.width() >= 1 && pages.height() >= 1 &&
           int64_t(pages.width()) * pages.height() <= kMaxPageCount;
}

int64_t BandRowsWithin(int nDown, QSize page, int nReachDown) {
    return (int64_t(nDown) * page.height() - 1 - nReachDown) / kLayoutRowHeight;
}

QString TooManyPagesText() {
    return QStringLiteral(
        "For the total number of pages(horizontal x vertical) only values between 1 and 100  are valid.");
}

FoldedLayout FoldIntoBands(std::span<const LayoutCell> cells, QSize page, int nBandRows) {
    return FoldOf(cells, RowsOf(cells), page, nBandRows);
}

std::optional<FoldedLayout> FoldIntoPageLimit(std::span<const LayoutCell> cells, QSize page) {
    if (page.width() <= 0 || page.height() <= 0) return std::nullopt;
    const LayoutRows layout = RowsOf(cells);
    int nReachDown = 0;
    for (const LayoutCell& cell : cells) nReachDown = std::max(nReachDown, cell.reach.height());

    // Each band height is judged by its pages alone, which the rows give;
    // only the chosen fold places the cells.
    int nBestBandRows = 0;
    QSize bestPages;
    const auto better = [](QSize a, QSize b) {
        const int64_t nA = int64_t(a.width()) * a.height();
        const int64_t nB = int64_t(b.width()) * b.height();
        if (nA != nB) return nA < nB;
        return std::abs(a.width() - a.height()) < std::abs(b.width() - b.height());
    };
    // A band as high as the rows run, empty ones included, holds them all:
    // every taller height folds them into that one band again.
    const int64_t nRowsInOneBand =
        layout.rows.empty() ? 0 : int64_t(layout.rows.back().nRow) - layout.rows.front().nRow + 1;
    int64_t nLastBandRows = 0;
    for (int nDown = 1; nDown <= kMaxPageCount; ++nDown) {
        const int64_t nBandRows = BandRowsWithin(nDown, page, nReachDown);
        // A height no taller in rows than one tried before folds as that one did.
        if (nBandRows < 1 || nBandRows == nLastBandRows) continue;
        nLastBandRows = nBandRows;
        const int nRows = int(std::min<int64_t>(nBandRows, INT_MAX));
        // A fold of more pages than the best so far is given up as soon as its bands show it.
        const int64_t nMostPages =
            nBestBandRows ? int64_t(bestPages.width()) * bestPages.height() : kMaxPageCount;
        const std::optional<QSize> pages = PagesOfBands(layout.rows, nRows, page, nMostPages);
        if (pages && IsAcceptedPageGrid(*pages) && (!nBestBandRows || better(*pages, bestPages))) {
            nBestBandRows = nRows;
            bestPages = *pages;
        }
        if (nBandRows >= nRowsInOneBand) break;
    }
    if (!nBestBandRows) return std::nullopt;
    return FoldOf(cells, layout, page, nBestBandRows);
}
