// The layout of a converted ladder: a grid of columns from the sinks
// leftwards, spread for what the blocks draw, and the lines drawn again from
// the pins.
#include "autolayout/convertedlayout.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "autolayout/netroutes.h"
#include "autolayout/trunkroom.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/pagelimit.h"
#include "model/pincentre.h"

namespace {

using ConvertedPins::InputCount;
using ConvertedPins::IsRealSource;

constexpr int kOutputPin = kFirstOutputSlot;
constexpr int kUnplaced = -9999;

// Blocks in the order of their numbers, the order the layout takes sinks and unreached blocks in.
bool ByNumber(const CBlockObj* a, const CBlockObj* b) { return a->m_nNumber < b->m_nNumber; }

bool IsOutputElement(const CBlockObj& block) {
    return block.IsKindOfAnyClass({"CBlockOut", "CBlockFlag", "CBlockAnalogOut", "CBlockAnalogFlag"});
}

}  // namespace

QPoint CConvertedLayout::PinCentre(const CBlockObj* pBlock, int nPin) const {
    return ::PinCentre(m_doc, pBlock, nPin).value_or(QPoint());
}

bool CConvertedLayout::LayoutConvertedDiagram() {
    std::vector<CBlockObj*> sinks;
    for (const auto& p : m_doc.m_listObjects) {
        CBlockObj& block = *p;
        if (block.m_nSource[kOutputPin] == 0 || IsOutputElement(block) || block.IsKindOfClass("CBlockOpenX"))
            sinks.push_back(&block);
        block.m_nFirstLinkedInput = -1;
        for (int i = 0; i < InputCount(block) && block.m_nFirstLinkedInput < 0; ++i)
            if (IsRealSource(block, i)) block.m_nFirstLinkedInput = i;
        block.m_ptPos = block.m_ptOrigPos = QPoint(kUnplaced, kUnplaced);
        block.m_nLayoutColumn = block.m_nLayoutRow = kUnplaced;
    }
    std::stable_sort(sinks.begin(), sinks.end(), ByNumber);
    for (const auto& p : m_doc.m_listObjects)
        ForEachSource(*p, [&](const CBlockObj& source) { ++m_fanOut[&source]; });
    // A grid beyond the page limit is laid out again with the sources that
    // feed several inputs in the row of their first consumer: their lines
    // to the others become connector pairs where no route is clear, and the
    // rows they took are saved.
    for (const bool bSharedInConsumersRow : {false, true}) {
        m_bSharedInConsumersRow = bSharedInConsumersRow;
        const SpreadLayoutResult result = PlaceGrid(sinks);
        if (result == SpreadLayoutResult::TooManyPages) continue;
        if (result == SpreadLayoutResult::GridSet) m_ops.UpdateScrollSizes();
        return true;
    }
    return false;
}

SpreadLayoutResult CConvertedLayout::PlaceGrid(const std::vector<CBlockObj*>& sinks) {
    for (const auto& p : m_doc.m_listObjects) p->m_nLayoutColumn = p->m_nLayoutRow = kUnplaced;
    m_finished.clear();
    m_nRows = 0;
    m_nMaxColumn = 1;
    for (CBlockObj* pSink : sinks) {
        pSink->m_nLayoutRow = ++m_nRows;
        pSink->m_nLayoutColumn = 1;
        AssignLayoutColumns(*pSink);
    }
    MoveSourcesLeftOfConsumers();
    // Blocks that no sink reaches: one per row below the rest.
    std::vector<CBlockObj*> unreached;
    for (const auto& p : m_doc.m_listObjects)
        if (p->m_nLayoutColumn == kUnplaced) unreached.push_back(p.get());
    std::stable_sort(unreached.begin(), unreached.end(), ByNumber);
    for (CBlockObj* p : unreached) {
        p->m_nLayoutRow = ++m_nRows;
        p->m_nLayoutColumn = 1;
    }
    // Each block gets room for what it draws beside itself, as in an upload,
    // and each gap room for the trunks of the nets that run down it.
    return PlaceWithinPageLimit(LayoutRoom());
}

SpreadLayoutResult CConvertedLayout::PlaceWithinPageLimit(SpreadRoom room) {
    // The spread renumbers the columns and rows: each try starts from the grid's own.
    std::vector<std::pair<int, int>> grid;
    for (const auto& p : m_doc.m_listObjects) grid.emplace_back(p->m_nLayoutColumn, p->m_nLayoutRow);
    for (;;) {
        const SpreadLayoutResult result = PlaceSpreadLayout(m_doc, m_nMaxColumn, m_nRows, room);
        if (result != SpreadLayoutResult::TooManyPages) return result;
        // Narrower gaps hold fewer trunks side by side: the lines that find
        // no vertical of their own become connector pairs, which need no
        // gap, so that the diagram fits the pages of a small screen.
        bool bNarrower = false;
        for (int& nPitches : room.extraGapPitches) {
            bNarrower |= nPitches > 0;
            nPitches /= 2;
        }
        if (!bNarrower) return result;
        for (size_t i = 0; i < grid.size(); ++i)
            std::tie(m_doc.m_listObjects[i]->m_nLayoutColumn, m_doc.m_listObjects[i]->m_nLayoutRow) = grid[i];
    }
}

void CConvertedLayout::AssignLayoutColumns(CBlockObj& block) {
    if (block.m_nFirstLinkedInput >= 0)
        for (int i = block.m_nFirstLinkedInput; i < InputCount(block); ++i)
            if (IsRealSource(block, i)) AssignLayoutColumn(block, i);
    m_finished.push_back(&block);
}

template <class F>
void CConvertedLayout::ForEachSource(const CBlockObj& block, F f) const {
    if (block.m_nFirstLinkedInput < 0) return;
    for (int i = block.m_nFirstLinkedInput; i < InputCount(block); ++i)
        if (IsRealSource(block, i))
            if (CBlockObj* pSource = Find(block.m_nSource[i])) f(*pSource);
}

void CConvertedLayout::MoveSourcesLeftOfConsumers() {
    // A source stands left of every block it feeds, so that each of its lines
    // runs forwards; a line back to a column further right would cross its
    // own column's outputs. Consumers come before their sources in the
    // reverse of the walk's finishing order; a source finished after its
    // consumer closes a loop and keeps its place.
    std::unordered_map<const CBlockObj*, size_t> order;
    for (size_t i = 0; i < m_finished.size(); ++i) order[m_finished[i]] = i;
    for (size_t nOrder = m_finished.size(); nOrder-- > 0;) {
        const CBlockObj& block = *m_finished[nOrder];
        ForEachSource(block, [&](CBlockObj& source) {
            if (IsOutputElement(source)) return;
            const auto it = order.find(&source);
            if (it == order.end() || it->second >= nOrder) return;
            source.m_nLayoutColumn = std::max(source.m_nLayoutColumn, block.m_nLayoutColumn + 1);
            m_nMaxColumn = std::max(m_nMaxColumn, source.m_nLayoutColumn);
        });
    }
}

SpreadRoom CConvertedLayout::LayoutRoom() const {
    SpreadRoom room;
    std::vector<GridLink> links;
    for (const CBlockObj* pBlock : m_finished) {
        ForEachSource(*pBlock, [&](const CBlockObj& source) {
            // An output read back by a contact stands in column 1 with the
            // blocks it feeds: its line runs back and is cut into a pair.
            if (IsOutputElement(source)) room.nRightOfFirstColumn = kRoomForMale;
            if (source.m_nLayoutColumn > pBlock->m_nLayoutColumn)
                links.push_back({&source, source.m_nLayoutColumn, source.m_nLayoutRow,
                                 pBlock->m_nLayoutColumn, pBlock->m_nLayoutRow});
        });
    }
    // Each trunk gets the room of two tracks: a gap filled to its last
    // track leaves some lines without a clear vertical, and the pairs they
    // become crowd the rows of the others.
    room.extraGapPitches = TrunkRoomPitches(links, m_nMaxColumn, 2 * kTrackPitch, kLayoutColumnWidth);
    return room;
}

void CConvertedLayout::AssignLayoutColumn(CBlockObj& block, int nPin) {
    if (block.m_nFirstLinkedInput < 0) return;
    CBlockObj* pSource = Find(block.m_nSource[nPin]);
    if (!pSource || IsOutputElement(*pSource) || pSource->m_nLayoutColumn != kUnplaced) return;
    // A source that feeds one input stands in the row of its consumer; one
    // that feeds more gets a row of its own, so that its output's row runs
    // clear to any gap where its lines turn down or up to their inputs.
    const bool bConsumersRow =
        nPin == block.m_nFirstLinkedInput && (m_fanOut[pSource] == 1 || m_bSharedInConsumersRow);
    pSource->m_nLayoutRow = bConsumersRow ? block.m_nLayoutRow : ++m_nRows;
    pSource->m_nLayoutColumn = block.m_nLayoutColumn + 1;
    m_nMaxColumn = std::max(m_nMaxColumn, pSource->m_nLayoutColumn);
    AssignLayoutColumns(*pSource);
}

void CConvertedLayout::RebuildLinesFromPins() {
    // Thousands of lines are drawn and separated: the view indexes them once.
    const auto pass = m_ops.BeginWiring();
    std::vector<CBlockObj*> blocks;
    for (const auto& p : m_doc.m_listObjects) blocks.push_back(p.get());
    for (CBlockObj* p : blocks) {
        if (p->m_nFirstLinkedInput < 0) continue;
        for (int i = p->m_nFirstLinkedInput; i < InputCount(*p); ++i) {
            if (!IsRealSource(*p, i)) continue;
            CBlockObj* pSource = Find(p->m_nSource[i]);
            if (!pSource) continue;
            m_ops.CreateLineBetweenPins(PinCentre(p, i), p, i, PinCentre(pSource, kOutputPin), pSource,
                                        kOutputPin, true);
        }
    }
    // The columns leave room for the trunks beside the blocks, wherever
    // that is between a line's pins. An input read all over a large ladder
    // gives many pairs: they follow one another rather than pile up at it.
    m_ops.SeparateCrossingLines(TrackSearch::kWholeRoom, CPairSeparation::PairFeeding::kChainedByNet);
}
