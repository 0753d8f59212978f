#include "model/pagelimit.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <map>

#include "model/blockobj.h"
#include "model/dorvadoc.h"

namespace {

// One row of the layout as the fold moves it: its band, its row within the
// band, and the columns its cells take.
struct RowPlace {
    int nBand = 0;
    int nBandRow = 0;
    int nMinColumn = INT_MAX;
    int nMaxColumn = INT_MIN;
    bool bStartsGroup = false;
};

using Rows = std::map<int, RowPlace>;

// The rows of the cells, each with its columns and whether it starts a sink group.
Rows RowsOf(std::span<const LayoutCell> cells) {
    Rows rows;
    for (const LayoutCell& cell : cells) {
        RowPlace& row = rows[cell.nRow];
        row.nMinColumn = std::min(row.nMinColumn, cell.nColumn);
        row.nMaxColumn = std::max(row.nMaxColumn, cell.nColumn);
        row.bStartsGroup |= cell.nColumn == 1;
    }
    return rows;
}

// Puts the rows into bands of nBandRows rows, the empty rows between two
// counted as rows: a group that does not fit in what is left of a band
// starts the next one, and a group higher than a band runs on into the
// bands after it. The number of bands.
int CutIntoBands(Rows& rows, int nBandRows) {
    int nBand = 0;
    int nUsed = 0;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        int nEmpty = it == rows.begin() ? 0 : it->first - std::prev(it)->first - 1;
        if (it->second.bStartsGroup) {
            int nGroupEnd = it->first;
            for (auto next = std::next(it); next != rows.end() && !next->second.bStartsGroup; ++next)
                nGroupEnd = next->first;
            if (nUsed > 0 && nUsed + nEmpty + nGroupEnd - it->first + 1 > nBandRows)
                ++nBand, nUsed = 0, nEmpty = 0;
        }
        nUsed += nEmpty;
        if (nUsed >= nBandRows) ++nBand, nUsed = 0;
        it->second.nBand = nBand;
        it->second.nBandRow = nUsed++;
    }
    return rows.empty() ? 0 : nBand + 1;
}

// The positions of the cells with the rows cut into bands of nBandRows rows.
FoldedLayout FoldWithBandRows(std::span<const LayoutCell> cells, Rows rows, int nBandRows, QSize page) {
    const int nBands = CutIntoBands(rows, nBandRows);
    std::vector<int> minColumn(size_t(nBands), INT_MAX);
    std::vector<int> maxColumn(size_t(nBands), INT_MIN);
    for (const auto& [nRow, row] : rows) {
        minColumn[size_t(row.nBand)] = std::min(minColumn[size_t(row.nBand)], row.nMinColumn);
        maxColumn[size_t(row.nBand)] = std::max(maxColumn[size_t(row.nBand)], row.nMaxColumn);
    }
    // Each band starts where the one before ended, with one empty column between.
    std::vector<int64_t> left(size_t(nBands), 0);
    for (size_t b = 1; b < left.size(); ++b)
        left[b] = left[b - 1] + int64_t(maxColumn[b - 1] - minColumn[b - 1] + 2) * kLayoutColumnWidth;

    FoldedLayout folded;
    int64_t nRight = 0;
    int64_t nBottom = 0;
    for (const LayoutCell& cell : cells) {
        const RowPlace& row = rows.at(cell.nRow);
        const size_t b = size_t(row.nBand);
        const int64_t x = left[b] + int64_t(maxColumn[b] - cell.nColumn + 1) * kLayoutColumnWidth;
        const int64_t y = int64_t(row.nBandRow + 1) * kLayoutRowHeight;
        nRight = std::max(nRight, x + cell.reach.width());
        nBottom = std::max(nBottom, y + cell.reach.height());
        folded.positions.emplace_back(int(std::min<int64_t>(x, INT_MAX)), int(y));
    }
    const int64_t nAcross = nRight / page.width() + 1;
    const int64_t nDown = nBottom / page.height() + 1;
    folded.pages = QSize(int(std::min<int64_t>(nAcross, INT_MAX)), int(std::min<int64_t>(nDown, INT_MAX)));
    return folded;
}

}  // namespace

QSize LaidOutReach(const CBlockObj& block) {
    return QSize(25 + CDorvaDoc::kOutputPinReach, block.m_nInputCount == 4 ? 40 : 36);
}

bool IsAcceptedPageGrid(QSize pages) {
    return pages.width() >= 1 && pages.height() >= 1 &&
           int64_t(pages.width()) * pages.height() <= kMaxPageCount;
}

QString TooManyPagesText() {
    return QStringLiteral(
        "For the total number of pages(horizontal x vertical) only values between 1 and 100  are valid.");
}

std::optional<FoldedLayout> FoldIntoPageLimit(std::span<const LayoutCell> cells, QSize page) {
    if (page.width() <= 0 || page.height() <= 0) return std::nullopt;
    const Rows rows = RowsOf(cells);
    int nReachDown = 0;
    for (const LayoutCell& cell : cells) nReachDown = std::max(nReachDown, cell.reach.height());

    std::optional<FoldedLayout> best;
    const auto better = [](QSize a, QSize b) {
        const int64_t nA = int64_t(a.width()) * a.height();
        const int64_t nB = int64_t(b.width()) * b.height();
        if (nA != nB) return nA < nB;
        return std::abs(a.width() - a.height()) < std::abs(b.width() - b.height());
    };
    for (int nDown = 1; nDown <= kMaxPageCount; ++nDown) {
        // As many rows as end above the last of nDown pages.
        const int64_t nBandRows = (int64_t(nDown) * page.height() - 1 - nReachDown) / kLayoutRowHeight;
        if (nBandRows < 1) continue;
        FoldedLayout folded = FoldWithBandRows(cells, rows, int(std::min<int64_t>(nBandRows, INT_MAX)), page);
        if (IsAcceptedPageGrid(folded.pages) && (!best || better(folded.pages, best->pages)))
            best = std::move(folded);
    }
    return best;
}
