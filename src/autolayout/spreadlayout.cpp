#include "autolayout/spreadlayout.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/drawingparts.h"
#include "model/pagelimit.h"
#include "model/viewcontext.h"

namespace {

constexpr int kColumnWidth = kLayoutColumnWidth;
constexpr int kRowHeight = kLayoutRowHeight;

// How far what a block draws (its drawn extent) reaches from its position:
// left, up, right and down. The same wherever the block stands: a layout
// measures each block once.
struct DrawnReach {
    int nLeft = 0, nUp = 0, nRight = 0, nDown = 0;
};

DrawnReach DrawnReachOf(const CBlockObj& obj, const ViewContext& view) {
    const DiagramRect rc = DrawnExtent(obj, view);
    const QPoint pt = obj.m_ptPos;
    return {pt.x() - rc.left, pt.y() - rc.top, rc.right - pt.x(), rc.bottom - pt.y()};
}

// How far right of and below its position a block's drawing reaches, its
// last unit, never less than its body (CDorvaDoc::DrawnReach less its
// position), from its measured reach.
QPoint DrawnReachRightAndDown(const CBlockObj& obj, const DrawnReach& drawn) {
    return {std::max(obj.m_nWidth, drawn.nRight - 1), std::max(obj.m_nHeight, drawn.nDown - 1)};
}

// How far a laid-out block reaches right of and below its position: its
// body, the ends of its output lines, and what it draws.
QSize ReachRightAndDown(const CBlockObj& obj, const DrawnReach& drawn) {
    const QPoint ptDrawn = DrawnReachRightAndDown(obj, drawn) + QPoint(1, 1);
    const QSize laidOut = LaidOutReach(obj);
    return {std::max(laidOut.width(), ptDrawn.x()), std::max(laidOut.height(), ptDrawn.y())};
}

// The fewest pitches of the grid that hold the distance.
int PitchesFor(int nDistance, int nPitch) { return std::max(1, (nDistance + nPitch - 1) / nPitch); }

// Spreads the grid where what its blocks draw beside themselves (parameter
// legends left of and below a block, a long label or comment) needs more
// than a pitch: the columns and rows are numbered anew with empty ones
// between, so that no block's drawing meets another's. A grid whose
// blocks fit their cells keeps its numbers. The reach of each block, in the
// order of the document's objects, is given; so are the pitches any gap
// needs beyond that.
void SpreadForDrawnExtents(CDorvaDoc& doc, const std::vector<DrawnReach>& reach,
                           const std::vector<int>& extraGapPitches, int& nMaxColumn, int& nRows) {
    std::vector<int> left(size_t(nMaxColumn) + 2, 0), right(size_t(nMaxColumn) + 2, 0);
    // The objects of each row in their order, the rows one after another in
    // one array (rowStart[r] is row r's first): no list for each row.
    std::vector<size_t> rowStart(size_t(nRows) + 2, 0);
    for (size_t i = 0; i < reach.size(); ++i) {
        const CBlockObj* pObj = doc.m_listObjects[i].get();
        const DrawnReach& r = reach[i];
        const size_t c = size_t(pObj->m_nLayoutColumn);
        left[c] = std::max(left[c], r.nLeft);
        right[c] = std::max(right[c], r.nRight);
        ++rowStart[size_t(pObj->m_nLayoutRow) + 1];
    }
    for (size_t r = 1; r < rowStart.size(); ++r) rowStart[r] += rowStart[r - 1];
    std::vector<size_t> inRows(reach.size());
    {
        std::vector<size_t> next(rowStart.begin(), rowStart.end() - 1);
        for (size_t i = 0; i < reach.size(); ++i)
            inRows[next[size_t(doc.m_listObjects[i]->m_nLayoutRow)]++] = i;
    }
    const auto byRow = [&](size_t r) {
        return std::span<const size_t>(inRows.data() + rowStart[r], rowStart[r + 1] - rowStart[r]);
    };
    // Columns from the right: each stands as many pitches left of the one
    // before as keep their drawings apart; the leftmost keeps its drawing off the edge.
    std::vector<int> column(size_t(nMaxColumn) + 1, 1);
    for (size_t c = 1; c < size_t(nMaxColumn); ++c)
        column[c + 1] = column[c] + PitchesFor(right[c + 1] + left[c] + kColumnGap, kColumnWidth) +
                        (c < extraGapPitches.size() ? extraGapPitches[c] : 0);
    const int nNewMaxColumn =
        column[size_t(nMaxColumn)] + PitchesFor(left[size_t(nMaxColumn)] + kEdgeGap, kColumnWidth) - 1;
    // Rows from the top: each as many pitches below the one before as keep
    // every block's drawing off those drawn above it in its column.
    std::vector<int> row(size_t(nRows) + 1, 0);
    // The lowest a drawing reaches in each column so far, where one has been placed.
    std::vector<std::optional<int>> columnBottom(size_t(nMaxColumn) + 2);
    for (size_t r = 1; r <= size_t(nRows); ++r) {
        int nNeed = r == 1 ? kEdgeGap : (row[r - 1] + 1) * kRowHeight;
        for (const size_t i : byRow(r)) {
            const CBlockObj& obj = *doc.m_listObjects[i];
            nNeed = std::max(nNeed, reach[i].nUp + (r == 1 ? kEdgeGap : 0));
            if (const std::optional<int>& nBottom = columnBottom[size_t(obj.m_nLayoutColumn)])
                nNeed = std::max(nNeed, *nBottom + reach[i].nUp + kRowGap);
        }
        row[r] =
            r == 1 ? PitchesFor(nNeed, kRowHeight) : std::max(row[r - 1] + 1, PitchesFor(nNeed, kRowHeight));
        for (const size_t i : byRow(r)) {
            std::optional<int>& nBottom = columnBottom[size_t(doc.m_listObjects[i]->m_nLayoutColumn)];
            nBottom = std::max(nBottom.value_or(0), row[r] * kRowHeight + reach[i].nDown);
        }
    }
    for (const auto& pObj : doc.m_listObjects) {
        pObj->m_nLayoutColumn = column[size_t(pObj->m_nLayoutColumn)];
        pObj->m_nLayoutRow = row[size_t(pObj->m_nLayoutRow)];
    }
    nMaxColumn = nNewMaxColumn;
    nRows = row[size_t(nRows)];
}

}  // namespace

SpreadLayoutResult PlaceSpreadLayout(CDorvaDoc& doc, int nMaxColumn, int nRows, const SpreadRoom& room) {
    std::vector<DrawnReach> drawnReach;
    {
        ViewContext drawing;
        drawing.pDoc = &doc;
        for (const auto& pObj : doc.m_listObjects) drawnReach.push_back(DrawnReachOf(*pObj, drawing));
    }
    SpreadForDrawnExtents(doc, drawnReach, room.extraGapPitches, nMaxColumn, nRows);

    int nRight = 0;
    int nBottom = 0;
    std::vector<QSize> reachRightAndDown;
    for (size_t i = 0; i < drawnReach.size(); ++i) {
        CBlockObj& obj = *doc.m_listObjects[i];
        const QPoint pt((nMaxColumn - obj.m_nLayoutColumn + 1) * kColumnWidth, obj.m_nLayoutRow * kRowHeight);
        obj.m_ptPos = obj.m_ptOrigPos = pt;
        QSize reach = ReachRightAndDown(obj, drawnReach[i]);
        if (obj.m_nLayoutColumn == 1)
            reach.setWidth(std::max(reach.width(), obj.m_nWidth + room.nRightOfFirstColumn));
        reachRightAndDown.push_back(reach);
        nRight = std::max(nRight, pt.x() + reach.width());
        nBottom = std::max(nBottom, pt.y() + reach.height());
    }

    const QSize page = doc.GridPageSize();
    const int nWidth = nMaxColumn * kColumnWidth;
    const int nHeight = nRows * kRowHeight;
    if (nWidth < page.width() && nHeight < page.height() && nRight < page.width() && nBottom < page.height())
        return SpreadLayoutResult::GridKept;
    QSize pages(std::max(nRight, nWidth) / page.width() + 1, std::max(nBottom, nHeight) / page.height() + 1);
    if (!IsAcceptedPageGrid(pages)) {
        std::vector<LayoutCell> cells;
        for (size_t i = 0; i < reachRightAndDown.size(); ++i)
            cells.push_back({doc.m_listObjects[i]->m_nLayoutColumn, doc.m_listObjects[i]->m_nLayoutRow,
                             reachRightAndDown[i]});
        const std::optional<FoldedLayout> folded = FoldIntoPageLimit(cells, page);
        if (!folded) return SpreadLayoutResult::TooManyPages;
        for (size_t i = 0; i < cells.size(); ++i)
            doc.m_listObjects[i]->m_ptPos = doc.m_listObjects[i]->m_ptOrigPos = folded->positions[i];
        pages = folded->pages;
    }
    // Where each block's drawing reaches, from its place and its reach measured above.
    std::vector<QPoint> blocksDrawnReach;
    for (size_t i = 0; i < drawnReach.size(); ++i) {
        const CBlockObj& obj = *doc.m_listObjects[i];
        blocksDrawnReach.push_back(obj.m_ptPos + DrawnReachRightAndDown(obj, drawnReach[i]));
    }
    doc.SetPageGrid(pages.width(), pages.height(), doc.PlacedReach(blocksDrawnReach));
    return SpreadLayoutResult::GridSet;
}
