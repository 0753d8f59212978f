// The upload reader's layout and wiring: the rebuilt objects stand in a grid
// of columns from the sinks (right) back to their sources (left), spread for
// what they draw as every diagram the program lays out itself, and every
// input the records gave a source gets a line drawn through the view.
#include <algorithm>
#include <vector>

#include "autolayout/spreadlayout.h"
#include "blocks/blockio.h"
#include "blocks/commblocks.h"
#include "image/dorvacorerule.h"
#include "image/imagereaderview.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/connectorlines.h"
#include "model/diagramrect.h"
#include "model/pairsource.h"
#include "model/pincentre.h"

namespace {

constexpr int kNotPlaced = -9999;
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
    // further sink with its sources, anything else alone. The blocks whose
    // output feeds no block come first, as the ends of their chains: each
    // chain then stands left of its end as the chains of the sinks do, where
    // taking them in their order would stack a chain in one column, every
    // block fed back from the ones above it.
    // The numbers some input reads, marked in a table by number.
    std::vector<bool> read;
    for (const auto& pObj : doc.m_listObjects)
        for (int s = pObj->m_nFirstLinkedInput; s >= 0 && IsInputSlot(*pObj, s); ++s) {
            const int nSource = pObj->m_nSource[size_t(s)];
            if (!IsSourceNumber(nSource) || nSource < 0) continue;
            if (size_t(nSource) >= read.size()) read.resize(size_t(nSource) + 1);
            read[size_t(nSource)] = true;
        }
    const auto isRead = [&](int nNumber) {
        return nNumber >= 0 && size_t(nNumber) < read.size() && read[size_t(nNumber)];
    };
    const auto isUnreachedBlock = [](const CBlockObj& obj) {
        return obj.m_nLayoutColumn == kNotPlaced &&
               CDorvaDoc::ClassifyTypeCode(obj.m_nType) == TYPE_FUNCTION_BLOCK;
    };
    for (const auto& pObj : doc.m_listObjects)
        if (isUnreachedBlock(*pObj) && !isRead(pObj->m_nNumber)) placeSink(*pObj);
    for (const auto& pObj : doc.m_listObjects)
        if (isUnreachedBlock(*pObj)) placeSink(*pObj);
    for (const auto& pObj : doc.m_listObjects)
        if (pObj->m_nLayoutColumn == kNotPlaced) pObj->m_nLayoutColumn = 1, pObj->m_nLayoutRow = ++nRows;
    // An output read back by a block stands in column 1 by itself: its line
    // runs back from the right of the column and is cut into a pair, whose
    // Male needs room there inside the page grid.
    SpreadRoom room;
    for (const auto& pObj : doc.m_listObjects)
        if (StandsAlone(*pObj) && isRead(pObj->m_nNumber)) room.nRightOfFirstColumn = kRoomForMale;
    switch (PlaceSpreadLayout(doc, nMaxColumn, nRows, room)) {
        case SpreadLayoutResult::GridKept:
            return;
        case SpreadLayoutResult::TooManyPages:
            // The rebuild stops and says why; no object is left outside the grid.
            m_outcome.stop = RebuildStop::TooManyPages;
            m_listObjects.clear();
            doc.m_listObjects.clear();
            ResetRebuilt();
            return;
        case SpreadLayoutResult::GridSet:
            view.UpdateScrollSizes();
            doc.SetModifiedFlag(true);
            return;
    }
}

void CDorvaCoreRule::ConnectInput(IImageReaderView& view, CBlockObj& obj, int nSlot) {
    if (obj.m_nFirstLinkedInput == -1 || !IsInputSlot(obj, nSlot)) return;
    const int nSource = obj.m_nSource[size_t(nSlot)];
    CBlockObj* pSource = FindRebuilt(nSource);
    if (!pSource) return;
    // Each input once: two blocks feeding each other through a line the view
    // refuses would otherwise walk for ever.
    if (!m_mapConnected.TryEmplace(std::pair<const CBlockObj*, int>(&obj, nSlot), nSource).second) return;
    // The lines are looked at before the wiring goes on to the source's inputs.
    std::vector<CConnectLineObj*>& lines = m_linesAtBlock;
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
    const std::optional<QPoint> ptInput = PinCentre(doc, &obj, nSlot);
    if (!ptInput) return true;
    obj.m_nSource[size_t(nSlot)] = SLOT_OPEN;
    const std::optional<QPoint> ptOutput = PinCentre(doc, &source, kFirstOutputSlot);
    view.ConnectStep(*ptInput);
    if (ptOutput) view.ConnectStep(*ptOutput);
    view.CancelConnection();
    // The feedback rule judges a line that closes a loop by the block it
    // starts at: a loop the editor closes from the output is drawn so.
    if (obj.m_nSource[size_t(nSlot)] == SLOT_OPEN && ptOutput) {
        view.ConnectStep(*ptOutput);
        view.ConnectStep(*ptInput);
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
    wiredFrom.reserve(m_pDoc->m_listObjects.size());
    for (const auto& pObj : m_pDoc->m_listObjects) wiredFrom.push_back(pObj->m_nSource);
    std::vector<std::pair<CBlockObj*, int>> first;
    for (int nWiring = 0;; ++nWiring) {
        m_mapConnected.Clear();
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
        m_mapConnected.TryEmplace(std::pair<const CBlockObj*, int>(pSink, nSlot), pSource->m_nNumber);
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
    // Most lines give one input a driver.
    CPointerMap<std::pair<const CBlockObj*, int>, const CBlockObj*> drivers;
    drivers.Reserve(doc.m_listLines.size());
    const auto isConnector = [](const CBlockObj* p) {
        return p && (p->m_nType == kTypeConnectorMale || p->m_nType == kTypeConnectorFemale);
    };
    // A pair is followed through the lines into the connectors, found once,
    // not through a walk over every line for each Female met.
    const ConnectorLines lineInto = LinesIntoConnectors(doc);
    struct Links {
        const CDorvaDoc& doc;
        const ConnectorLines& lineInto;
        CBlockObj* Find(int nNumber) const { return doc.FindObjectByNumber(nNumber); }
        const CConnectLineObj* LineInto(const CBlockObj* pConnector) const {
            CConnectLineObj* const* ppLine = lineInto.Find(pConnector);
            return ppLine ? *ppLine : nullptr;
        }
    };
    const auto driverBeyond = [&](const CBlockObj* pDriver) -> const CBlockObj* {
        if (!pDriver || pDriver->m_nType != kTypeConnectorFemale) return pDriver;
        const CBlockObj* pBeyond =
            PairSource::BlockRead(const_cast<CBlockObj*>(pDriver), Links{doc, lineInto});
        return isConnector(pBeyond) ? nullptr : pBeyond;
    };
    // An input of no block (only bad input leaves a line end without one) is never asked about.
    const auto isInput = [&](const CBlockObj* pBlock, int nPin) {
        return pBlock && nPin >= 0 && nPin < kFirstOutputSlot && !isConnector(pBlock);
    };
    for (const auto& pLine : doc.m_listLines) {
        if (isInput(pLine->m_pDst, pLine->m_nDstPin))
            drivers[{pLine->m_pDst, pLine->m_nDstPin}] = driverBeyond(pLine->m_pSrc);
        if (isInput(pLine->m_pSrc, pLine->m_nSrcPin))
            drivers[{pLine->m_pSrc, pLine->m_nSrcPin}] = driverBeyond(pLine->m_pDst);
    }
    const auto isRefused = [&](const CBlockObj* pSink, int nSlot) {
        return std::any_of(m_outcome.refused.begin(), m_outcome.refused.end(),
                           [&](const auto& c) { return c.nSink == pSink->m_nNumber && c.nSlot == nSlot; });
    };
    for (const auto& pObj : doc.m_listObjects) {
        for (int nSlot = 0; IsInputSlot(*pObj, nSlot); ++nSlot) {
            const std::pair<const CBlockObj*, int> input(pObj.get(), nSlot);
            const int* pWanted = m_mapConnected.Find(input);
            if (!pWanted) continue;
            const CBlockObj* const* ppDriver = drivers.Find(input);
            const CBlockObj* pDriver = ppDriver ? *ppDriver : nullptr;
            if ((!pDriver || pDriver->m_nNumber != *pWanted) && !isRefused(pObj.get(), nSlot))
                m_outcome.refused.push_back({pObj->m_nNumber, nSlot, *pWanted});
        }
    }
}
