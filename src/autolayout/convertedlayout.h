#pragma once

#include <QPoint>
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "autolayout/convertedlayoutops.h"
#include "autolayout/spreadlayout.h"
#include "model/blockobj.h"

class CDorvaDoc;

// What a converted ladder's layout and the conversion read alike of a
// block's input slots.
namespace ConvertedPins {
// The inputs of the block that have source slots.
inline int InputCount(const CBlockObj& block) { return std::clamp(block.m_nInputCount, 0, kFirstOutputSlot); }
// An input slot holds a real source when it is neither open nor a slot code.
inline bool IsRealSource(const CBlockObj& block, int nPin) {
    const int n = block.m_nSource[nPin];
    return n < SLOT_OPEN || n > 75;
}
}  // namespace ConvertedPins

// The layout of a converted function block diagram: a grid of columns from
// the sinks leftwards, every source left of what it feeds, spread for what
// the blocks draw, the gaps widened for the trunks of the nets that turn
// there, within the page limit; and its lines drawn again from the pins and
// separated. The blocks' sources are their input slots, found by number
// through the conversion.
class CConvertedLayout {
public:
    explicit CConvertedLayout(IConvertedLayoutOps& ops) : m_ops(ops), m_doc(ops.Doc()) {}

    // False when no page grid Page Layout accepts holds the diagram.
    bool LayoutConvertedDiagram();
    // The line of every input that holds a source, drawn from its pins inside
    // one wiring pass, and the lines separated.
    void RebuildLinesFromPins();

private:
    void AssignLayoutColumn(CBlockObj& block, int nPin);
    void AssignLayoutColumns(CBlockObj& block);
    // Calls f(source) for the block of each input that holds a real source.
    template <class F>
    void ForEachSource(const CBlockObj& block, F f) const;
    void MoveSourcesLeftOfConsumers();
    // The grid from the sinks given, placed and spread; the layout marks
    // start anew.
    SpreadLayoutResult PlaceGrid(const std::vector<CBlockObj*>& sinks);
    // The room the layout keeps beyond what the blocks draw: in each gap
    // between columns for the trunks of the nets that cross it, and right of
    // the outputs for the Males of the lines they feed back.
    SpreadRoom LayoutRoom() const;
    // The spread layout with the room given, the gaps' room for trunks
    // narrowed step by step while the page limit holds no fold of it.
    SpreadLayoutResult PlaceWithinPageLimit(SpreadRoom room);

    CBlockObj* Find(int nNumber) const { return m_ops.FindBlock(nNumber); }
    QPoint PinCentre(const CBlockObj* pBlock, int nPin) const;

    IConvertedLayoutOps& m_ops;
    CDorvaDoc& m_doc;
    int m_nRows = 0;
    int m_nMaxColumn = 1;
    // Whether a source that feeds several inputs stands in its first
    // consumer's row rather than a row of its own.
    bool m_bSharedInConsumersRow = false;
    // The placed blocks in the order the column walk finished them: every
    // source of a block before it, but for a source that closes a loop.
    std::vector<CBlockObj*> m_finished;
    // Per source, the inputs it feeds.
    std::unordered_map<const CBlockObj*, int> m_fanOut;
};
