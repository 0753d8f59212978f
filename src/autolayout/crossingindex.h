#pragma once

#include <QPoint>
#include <cstddef>
#include <functional>
#include <vector>

#include "autolayout/rectgrid.h"
#include "autolayout/segmentindex.h"
#include "containers/pointermap.h"
#include "containers/pointerset.h"
#include "model/diagramrect.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;
class CSpotLattice;

// The block bodies and line segments of a diagram by the cells of a grid,
// kept through a pass that separates many crossing lines into connector
// pairs: whether a line runs across a block, and whether a connector's spot
// is taken, then cost the few objects near the rectangle in question instead
// of every block and line of the diagram. The rectangles are those of the
// unindexed tests, so the answers are the same.
class CCrossingIndex {
public:
    explicit CCrossingIndex(const CDorvaDoc& doc);

    // Takes in the blocks and lines appended to the document since.
    void Sync();
    // Forgets a line that is about to be deleted, or indexes it again.
    void RemoveLine(const CConnectLineObj* pLine);
    void AddLine(const CConnectLineObj* pLine);
    // Indexes the whole document again (after changes other than appends).
    void Rebuild();
    // Files again the blocks that moved since they were filed, and takes in
    // the lines it does not list: the index then answers as Rebuild would
    // make it, at the cost of a look at each block and line.
    void TakeMoves();
    // Files the block again where it stands now, if it moved since it was filed.
    void TakeMoveOf(const CBlockObj* pBlock);
    bool IsListed(const CConnectLineObj* pLine) const { return m_lines.Contains(pLine); }

    // A route segment of the line meets a block widened as the crossing test widens it.
    bool LineCrossesBlock(const CConnectLineObj& line) const;
    // Marks the spots on or beyond the edges of the diagram and those that a
    // block other than pExcept (widened as the spot test widens it) or a line
    // segment meets.
    void MarkBlockedSpots(CSpotLattice& lattice, const CBlockObj* pExcept) const;
    // The same test for one rectangle, but for the edges: a block other than
    // pExcept or a line segment meets it.
    bool IsMetByBlockOrLine(const DiagramRect& rc, const CBlockObj* pExcept) const;
    // Calls fn with each listed line that has a segment which may meet the
    // rectangle (at least those whose segment, widened by 2 across, does; a
    // line may come more than once) until it returns true; true if it did.
    bool AnyLineNear(const DiagramRect& rc, const std::function<bool(const CConnectLineObj&)>& fn) const;
    // What blocks draw beside themselves (labels, comments, legends), which
    // connectors placed later keep clear of: the callers add it, for the
    // blocks there when the pass began and for each connector as it is
    // placed (its label is known before its lines are drawn). Not indexed
    // again by Rebuild.
    void AddDrawnText(const DiagramRect& rc, const CBlockObj* pBlock);
    // The rectangle meets a text added so, or the mark or pin stub of a
    // connector other than pExcept (filed with the blocks, where it stands).
    bool IsOverDrawnText(const DiagramRect& rc, const CBlockObj* pExcept) const;
    // The number of lines passing within 1 unit of the point, counted as
    // CConnectLineObj::CountLinesAt counts them, up to nEnough.
    int CountLinesAt(QPoint pt, int nEnough) const;

private:
    void AddBlock(const CBlockObj* pBlock);
    // Files the block where it stands, its body rc.
    void FileBlock(const CBlockObj* pBlock, const DiagramRect& rcBody);
    // Calls fn(grid, rc, owner) for each rectangle the block is filed as
    // with its body at rcBody: filing and unfiling a block name the same.
    template <class Fn>
    void ForEachFiling(const CBlockObj* pBlock, const DiagramRect& rcBody, Fn fn);

    const CDorvaDoc& m_doc;
    // Cells of 32 x 512 units: a route segment down many rungs meets few of
    // them, and only the blocks close to it across. A connector's spots are
    // searched in square cells of 128 units, which they fit better: the
    // area around all spots (some 175 x 345 units) lies over a few of them.
    CRectGrid m_crossBlocks{5, 9};
    CRectGrid m_spotBlocks{7, 7};
    CSegmentIndex m_segments;
    // The first segments of the hit test of lines whose route does not begin at the line's first end.
    CSegmentIndex m_strayStarts;
    // With the connectors' marks and stubs (ConnectorInk), which no line but
    // their own runs over, each filed under InkOwner of its connector: one
    // search asks about both, and a connector that moves files its ink anew
    // apart from its labels.
    CRectGrid m_drawnTexts;
    // The lines CountLinesAt met, its room kept: the connect steps of a pass ask at every bend.
    mutable std::vector<const void*> m_seenAtPoint;
    // The blocks taken in, each with the body it was filed as, and the lines.
    CPointerMap<const CBlockObj*, DiagramRect> m_blocks;
    CPointerSet m_lines;
};
