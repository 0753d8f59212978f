// The upload reader's layout and wiring: the rebuilt objects stand in a grid
// of columns from the sinks (right) back to their sources (left), and every
// input the records gave a source gets a line drawn through the view.
#include <algorithm>
#include <map>
#include <unordered_map>

#include "blocks/blockio.h"
#include "blocks/commblocks.h"
#include "image/dorvacorerule.h"
#include "image/imagereaderview.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/diagramrect.h"
#include "model/drawingparts.h"
#include "model/pagelimit.h"
#include "model/pairsource.h"
#include "model/viewcontext.h"

namespace {

constexpr int kNotPlaced = -9999;
constexpr int kColumnWidth = kLayoutColumnWidth;
constexpr int kRowHeight = kLayoutRowHeight;
// Wirings tried in other orders before the lines refused are given up.
constexpr int kMostWirings = 8;

// Sinks that stand in column 1 by themselves, never as another's source:
// the output-type elements and the WiFi writers. Asked for every source of a
// diagram of a thousand elements: the class records are compared, not names.
bool StandsAlone(const CBlockObj& obj) {
    for (const CRuntimeClass* pClass :
         {&CBlockOut::classInfo(), &CBlockFlag::classInfo(), &CBlockAnalogOut::classInfo(),
          &CBlockAnalogFlag::classInfo(), &CBlockWIFIOut::classInfo(), &CBlockWIFIAOut::classInfo()})
        if (obj.IsKindOf(pClass)) return true;
    return false;
}

// A source slot that the layout and the wiring follow: a number, not an open
// input or a record code.
bool IsSourceNumber(int nSource) { return nSource < 52 || nSource > 75; }

bool IsInputSlot(const CBlockObj& obj, int nSlot) {
    return nSlot >= 0 && nSlot < obj.m_nInputCount && nSlot < kFirstOutputSlot;
}

bool PinCentre(const CDorvaDoc& doc, const CBlockObj& obj, int nPin, QPoint& pt) {
    DiagramRect rc;
    if (!doc.GetObjectPinRect(rc, &obj, nPin)) return false;
    pt = QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    return true;
}

// Free room kept between what blocks draw beside themselves: across,
// between neighbouring columns (what a grid of gates leaves to lines and
// connector pairs between a block's output stub and the next input stub is
// more); down, in a column; and from the area's left and top edges.
constexpr int kColumnGap = 20;
constexpr int kRowGap = -2;
constexpr int kEdgeGap = 10;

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
// order of the document's objects, is given.
void SpreadForDrawnExtents(CDorvaDoc& doc, const std::vector<DrawnReach>& reach, int& nMaxColumn,
                           int& nRows) {
    std::vector<int> left(size_t(nMaxColumn) + 2, 0), right(size_t(nMaxColumn) + 2, 0);
    std::vector<std::vector<size_t>> byRow(size_t(nRows) + 1);
    for (size_t i = 0; i < reach.size(); ++i) {
        const CBlockObj* pObj = doc.m_listObjects[i].get();
        const DrawnReach& r = reach[i];
        const size_t c = size_t(pObj->m_nLayoutColumn);
        left[c] = std::max(left[c], r.nLeft);
        right[c] = std::max(right[c], r.nRight);
        byRow[size_t(pObj->m_nLayoutRow)].push_back(i);
    }
    // Columns from the right: each stands as many pitches left of the one
    // before as keep their drawings apart; the leftmost keeps its drawing off the edge.
    std::vector<int> column(size_t(nMaxColumn) + 1, 1);
    for (size_t c = 1; c < size_t(nMaxColumn); ++c)
        column[c + 1] = column[c] + PitchesFor(right[c + 1] + left[c] + kColumnGap, kColumnWidth);
    const int nNewMaxColumn =
        column[size_t(nMaxColumn)] + PitchesFor(left[size_t(nMaxColumn)] + kEdgeGap, kColumnWidth) - 1;
    // Rows from the top: each as many pitches below the one before as keep
    // every block's drawing off those drawn above it in its column.
    std::vector<int> row(size_t(nRows) + 1, 0);
    std::map<int, int> columnBottom;  // the lowest a drawing reaches in each column so far
    for (size_t r = 1; r <= size_t(nRows); ++r) {
        int nNeed = r == 1 ? kEdgeGap : (row[r - 1] + 1) * kRowHeight;
        for (const size_t i : byRow[r]) {
            const CBlockObj& obj = *doc.m_listObjects[i];
            nNeed = std::max(nNeed, reach[i].nUp + (r == 1 ? kEdgeGap : 0));
            const auto it = columnBottom.find(obj.m_nLayoutColumn);
            if (it != columnBottom.end()) nNeed = std::max(nNeed, it->second + reach[i].nUp + kRowGap);
        }
        row[r] =
            r == 1 ? PitchesFor(nNeed, kRowHeight) : std::max(row[r - 1] + 1, PitchesFor(nNeed, kRowHeight));
        for (const size_t i : byRow[r]) {
            int& nBottom = columnBottom[doc.m_listObjects[i]->m_nLayoutColumn];
            nBottom = std::max(nBottom, row[r] * kRowHeight + reach[i].nDown);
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

void CDorvaCoreRule::PlaceSources(CBlockObj& sink, int& nMaxColumn, int& nRows, int nSlot) {
    if (sink.m_nFirstLinkedInput == -1 || !IsInputSlot(sink, nSlot)) return;
    CBlockObj* pSource = FindRebuilt(sink.m_nSource[size_t(nSlot)]);
    if (!pSource || StandsAlone(*pSource) || pSource->m_nLayoutColumn > 0) return;
    CBlockObj& source = *pSource;
    source.m_nLayoutColumn = sink.m_nLayoutColumn + 1;
    if (IsInputSlot(sink, sink.m_nFirstLinkedInput) &&
        sink.m_nSource[size_t(sink.m_nFirstLinkedInput)] == source.m_nNumber) {
        source.m_nLayoutRow = sink.m_nLayoutRow;
    } else {
        source.m_nLayoutRow = ++nRows;
    }
    nMaxColumn = std::max(nMaxColumn, source.m_nLayoutColumn);
    if (source.m_nFirstLinkedInput == -1) return;
    PlaceSources(source, nMaxColumn, nRows, source.m_nFirstLinkedInput);
    for (int s = source.m_nFirstLinkedInput + 1; IsInputSlot(source, s); ++s)
        if (IsSourceNumber(source.m_nSource[size_t(s)])) PlaceSources(source, nMaxColumn, nRows, s);
}

void CDorvaCoreRule::LayoutDiagram(IImageReaderView& view) {
    if (!m_pDoc) return;
    CDorvaDoc& doc = *m_pDoc;
    for (const auto& pObj : doc.m_listObjects) {
        pObj->m_ptPos = pObj->m_ptOrigPos = QPoint(kNotPlaced, kNotPlaced);
        pObj->m_nLayoutColumn = pObj->m_nLayoutRow = kNotPlaced;
    }
    int nMaxColumn = 1;
    int nRows = 0;
    const auto placeSink = [&](CBlockObj& sink) {
        sink.m_nLayoutColumn = 1;
        sink.m_nLayoutRow = ++nRows;
        if (sink.m_nFirstLinkedInput == -1) return;
        for (int s = sink.m_nFirstLinkedInput; IsInputSlot(sink, s); ++s) {
            const int nSource = sink.m_nSource[size_t(s)];
            if (nSource != SLOT_OPEN && nSource != SLOT_PARAM) PlaceSources(sink, nMaxColumn, nRows, s);
        }
    };
    for (CBlockObj* pSink : m_listObjects) placeSink(*pSink);
    // What no sink reaches gets rows of its own below: a function block as a
    // further sink with its sources, anything else alone.
    for (const auto& pObj : doc.m_listObjects)
        if (pObj->m_nLayoutColumn == kNotPlaced &&
            CDorvaDoc::ClassifyTypeCode(pObj->m_nType) == TYPE_FUNCTION_BLOCK)
            placeSink(*pObj);
    for (const auto& pObj : doc.m_listObjects)
        if (pObj->m_nLayoutColumn == kNotPlaced) pObj->m_nLayoutColumn = 1, pObj->m_nLayoutRow = ++nRows;
    std::vector<DrawnReach> drawnReach;
    {
        ViewContext drawing;
        drawing.pDoc = &doc;
        for (const auto& pObj : doc.m_listObjects) drawnReach.push_back(DrawnReachOf(*pObj, drawing));
    }
    SpreadForDrawnExtents(doc, drawnReach, nMaxColumn, nRows);

    int nRight = 0;
    int nBottom = 0;
    std::vector<QSize> reachRightAndDown;
    for (size_t i = 0; i < drawnReach.size(); ++i) {
        CBlockObj& obj = *doc.m_listObjects[i];
        const QPoint pt((nMaxColumn - obj.m_nLayoutColumn + 1) * kColumnWidth, obj.m_nLayoutRow * kRowHeight);
        obj.m_ptPos = obj.m_ptOrigPos = pt;
        const QSize reach = ReachRightAndDown(obj, drawnReach[i]);
        reachRightAndDown.push_back(reach);
        nRight = std::max(nRight, pt.x() + reach.width());
        nBottom = std::max(nBottom, pt.y() + reach.height());
    }

    const QSize page = doc.GridPageSize();
    const int nWidth = nMaxColumn * kColumnWidth;
    const int nHeight = nRows * kRowHeight;
    if (nWidth < page.width() && nHeight < page.height() && nRight < page.width() && nBottom < page.height())
        return;
    QSize pages(std::max(nRight, nWidth) / page.width() + 1, std::max(nBottom, nHeight) / page.height() + 1);
    if (!IsAcceptedPageGrid(pages)) {
        // A program too large for the grids Page Layout accepts is folded
        // into one; one that no fold holds is not placed at all.
        std::vector<LayoutCell> cells;
        for (size_t i = 0; i < reachRightAndDown.size(); ++i)
            cells.push_back({doc.m_listObjects[i]->m_nLayoutColumn, doc.m_listObjects[i]->m_nLayoutRow,
                             reachRightAndDown[i]});
        const std::optional<FoldedLayout> folded = FoldIntoPageLimit(cells, page);
        if (!folded) {
            // The rebuild stops and says why; no object is left outside the grid.
            m_outcome.stop = RebuildStop::TooManyPages;
            m_listObjects.clear();
            doc.m_listObjects.clear();
            ResetRebuilt();
            return;
        }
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
    view.UpdateScrollSizes();
    doc.SetModifiedFlag(true);
}

void CDorvaCoreRule::ConnectInput(IImageReaderView& view, CBlockObj& obj, int nSlot) {
    if (obj.m_nFirstLinkedInput == -1 || !IsInputSlot(obj, nSlot)) return;
    const int nSource = obj.m_nSource[size_t(nSlot)];
    CBlockObj* pSource = FindRebuilt(nSource);
    if (!pSource) return;
    // Each input once: two blocks feeding each other through a line the view
    // refuses would otherwise walk for ever.
    if (!m_mapConnected.emplace(std::pair<const CBlockObj*, int>(&obj, nSlot), nSource).second) return;
    std::vector<CConnectLineObj*> lines;
    view.LinesOfBlock(lines, &obj);
    const bool bDrawn = std::any_of(lines.begin(), lines.end(), [&](const CConnectLineObj* pLine) {
        return (pLine->m_pDst == &obj && pLine->m_pSrc == pSource && pLine->m_nDstPin == nSlot) ||
               (pLine->m_pSrc == &obj && pLine->m_pDst == pSource && pLine->m_nSrcPin == nSlot);
    });
    if (bDrawn) return;
    if (!DrawInputLine(view, obj, nSlot, *pSource))
        m_outcome.refused.push_back({obj.m_nNumber, nSlot, nSource});
    if (StandsAlone(*pSource)) pSource->m_bSelected = 1;
    if (pSource->m_nFirstLinkedInput == -1) return;
    ConnectInput(view, *pSource, pSource->m_nFirstLinkedInput);
    for (int s = pSource->m_nFirstLinkedInput + 1; IsInputSlot(*pSource, s); ++s)
        if (IsSourceNumber(pSource->m_nSource[size_t(s)])) ConnectInput(view, *pSource, s);
}

bool CDorvaCoreRule::DrawInputLine(IImageReaderView& view, CBlockObj& obj, int nSlot, CBlockObj& source) {
    CDorvaDoc& doc = *m_pDoc;
    QPoint ptInput;
    if (!PinCentre(doc, obj, nSlot, ptInput)) return true;
    obj.m_nSource[size_t(nSlot)] = SLOT_OPEN;
    QPoint ptOutput;
    const bool bOutput = PinCentre(doc, source, kFirstOutputSlot, ptOutput);
    view.ConnectStep(ptInput);
    if (bOutput) view.ConnectStep(ptOutput);
    view.CancelConnection();
    // The feedback rule judges a line that closes a loop by the block it
    // starts at: a loop the editor closes from the output is drawn so.
    if (obj.m_nSource[size_t(nSlot)] == SLOT_OPEN && bOutput) {
        view.ConnectStep(ptOutput);
        view.ConnectStep(ptInput);
        view.CancelConnection();
    }
    return obj.m_nSource[size_t(nSlot)] != SLOT_OPEN;
}

int CDorvaCoreRule::ConnectDiagram(IImageReaderView& view) {
    if (!m_pDoc) return 0;
    // The feedback rule refuses the line that closes some loops, and which
    // line closes a loop depends on the order of drawing. Lines refused so
    // are drawn first in a new wiring, until none is refused or the same
    // are refused again: the editor lets a user draw them in such an order.
    std::vector<std::array<int, kPinSlots>> wiredFrom;
    for (const auto& pObj : m_pDoc->m_listObjects) wiredFrom.push_back(pObj->m_nSource);
    std::vector<std::pair<CBlockObj*, int>> first;
    for (int nWiring = 0;; ++nWiring) {
        m_mapConnected.clear();
        m_outcome.refused.clear();
        WireInputs(view, first);
        const size_t nFirst = first.size();
        for (const ImageRebuildOutcome::Connection& c : m_outcome.refused) {
            CBlockObj* pSink = FindRebuilt(c.nSink);
            const std::pair<CBlockObj*, int> input(pSink, c.nSlot);
            if (pSink && std::find(first.begin(), first.end(), input) == first.end()) first.push_back(input);
        }
        if (first.size() == nFirst || nWiring == kMostWirings - 1) break;
        view.RemoveLines();
        for (size_t i = 0; i < wiredFrom.size(); ++i) m_pDoc->m_listObjects[i]->m_nSource = wiredFrom[i];
    }
    const int nResult = view.SeparateCrossingLines();
    CheckInputsWired();
    return nResult;
}

void CDorvaCoreRule::WireInputs(IImageReaderView& view,
                                const std::vector<std::pair<CBlockObj*, int>>& first) {
    for (const auto& [pSink, nSlot] : first) {
        CBlockObj* pSource = FindRebuilt(pSink->m_nSource[size_t(nSlot)]);
        if (!pSource) continue;
        m_mapConnected.emplace(std::pair<const CBlockObj*, int>(pSink, nSlot), pSource->m_nNumber);
        if (!DrawInputLine(view, *pSink, nSlot, *pSource))
            m_outcome.refused.push_back({pSink->m_nNumber, nSlot, pSource->m_nNumber});
    }
    for (CBlockObj* pSink : m_listObjects) {
        CBlockObj& sink = *pSink;
        if (sink.m_bSelected || sink.m_nFirstLinkedInput == -1) continue;
        for (int s = sink.m_nFirstLinkedInput; IsInputSlot(sink, s); ++s) {
            const int nSource = sink.m_nSource[size_t(s)];
            if (nSource != SLOT_OPEN && nSource != SLOT_PARAM) ConnectInput(view, sink, s);
        }
    }
    // Blocks that no sink reaches are wired from themselves, as the layout placed them.
    for (const auto& pObj : m_pDoc->m_listObjects) {
        CBlockObj& obj = *pObj;
        if (CDorvaDoc::ClassifyTypeCode(obj.m_nType) != TYPE_FUNCTION_BLOCK || obj.m_nFirstLinkedInput == -1)
            continue;
        for (int s = obj.m_nFirstLinkedInput; IsInputSlot(obj, s); ++s)
            if (IsSourceNumber(obj.m_nSource[size_t(s)])) ConnectInput(view, obj, s);
    }
    for (CBlockObj* pSink : m_listObjects) pSink->m_bSelected = 0;
}

void CDorvaCoreRule::CheckInputsWired() {
    const CDorvaDoc& doc = *m_pDoc;
    // What drives each input, a Female standing for the driver of its Male.
    std::unordered_map<std::pair<const CBlockObj*, int>, const CBlockObj*, PinHash> drivers;
    drivers.reserve(doc.m_listLines.size());
    const auto isConnector = [](const CBlockObj* p) {
        return p && (p->m_nType == kTypeConnectorMale || p->m_nType == kTypeConnectorFemale);
    };
    const auto driverBeyond = [&](const CBlockObj* pDriver) -> const CBlockObj* {
        if (!pDriver || pDriver->m_nType != kTypeConnectorFemale) return pDriver;
        const CBlockObj* pBeyond = PairSource::BlockRead(doc, pDriver);
        return isConnector(pBeyond) ? nullptr : pBeyond;
    };
    for (const auto& pLine : doc.m_listLines) {
        if (pLine->m_nDstPin >= 0 && pLine->m_nDstPin < kFirstOutputSlot && !isConnector(pLine->m_pDst))
            drivers[{pLine->m_pDst, pLine->m_nDstPin}] = driverBeyond(pLine->m_pSrc);
        if (pLine->m_nSrcPin >= 0 && pLine->m_nSrcPin < kFirstOutputSlot && !isConnector(pLine->m_pSrc))
            drivers[{pLine->m_pSrc, pLine->m_nSrcPin}] = driverBeyond(pLine->m_pDst);
    }
    const auto isRefused = [&](const CBlockObj* pSink, int nSlot) {
        return std::any_of(m_outcome.refused.begin(), m_outcome.refused.end(),
                           [&](const auto& c) { return c.nSink == pSink->m_nNumber && c.nSlot == nSlot; });
    };
    for (const auto& pObj : doc.m_listObjects) {
        for (int nSlot = 0; IsInputSlot(*pObj, nSlot); ++nSlot) {
            const std::pair<const CBlockObj*, int> input(pObj.get(), nSlot);
            const auto wanted = m_mapConnected.find(input);
            if (wanted == m_mapConnected.end()) continue;
            const auto it = drivers.find(input);
            const CBlockObj* pDriver = it == drivers.end() ? nullptr : it->second;
            if ((!pDriver || pDriver->m_nNumber != wanted->second) && !isRefused(pObj.get(), nSlot))
                m_outcome.refused.push_back({pObj->m_nNumber, nSlot, wanted->second});
        }
    }
}
