#pragma once

#include <QPoint>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/diagramrect.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;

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
    bool IsListed(const CConnectLineObj* pLine) const { return m_lines.count(pLine) != 0; }

    // A route segment of the line meets a block widened as the crossing test widens it.
    bool LineCrossesBlock(const CConnectLineObj& line) const;
    // The spot rectangle meets a block other than pExcept (widened as the spot
    // test widens it) or a line segment.
    bool IsSpotBlocked(const DiagramRect& rc, const CBlockObj* pExcept) const;
    // The number of lines passing within 1 unit of the point, counted as
    // CConnectLineObj::CountLinesAt counts them.
    int CountLinesAt(QPoint pt) const;

private:
    // Rectangles by grid cell; an entry stays in its cells once removed, marked dead.
    class RectGrid {
    public:
        void Add(const DiagramRect& rc, const void* pOwner);
        void Remove(const void* pOwner);
        void Clear();
        // Whether a live entry other than pExcept's meets the rectangle.
        bool AnyMeets(const DiagramRect& rc, const void* pExcept) const;
        // The owners of the live entries in the cells the rectangle covers (each once).
        std::vector<const void*> OwnersNear(const DiagramRect& rc) const;

    private:
        struct Entry {
            DiagramRect rc;
            const void* pOwner;
            bool bLive;
        };
        template <class Fn>
        static bool ForEachCell(const DiagramRect& rc, Fn fn);
        std::vector<Entry> m_entries;
        std::unordered_map<int64_t, std::vector<uint32_t>> m_cells;
        std::vector<uint32_t> m_large;  // rectangles over too many cells: tested every time
        std::unordered_map<const void*, std::vector<uint32_t>> m_byOwner;
    };

    void AddBlock(const CBlockObj* pBlock);

    const CDorvaDoc& m_doc;
    RectGrid m_crossBlocks;
    RectGrid m_spotBlocks;
    RectGrid m_segments;
    std::unordered_set<const CBlockObj*> m_blocks;
    std::unordered_set<const CConnectLineObj*> m_lines;
};
