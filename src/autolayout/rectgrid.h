#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "containers/celltable.h"
#include "containers/indextable.h"
#include "model/diagramrect.h"

class CSpotLattice;

// Rectangles of a diagram by the cells of a grid, each with the object it
// stands for: which rectangles meet a given one then costs the few entries
// near it instead of every rectangle of the diagram. A rectangle over too
// many cells (a long line) is filed in the cells of a coarser grid. A removed
// entry stays in its cells, marked dead, so that removing costs no search of
// the cells. Entries of the same rectangle (connectors that found no free
// spot pile up on one place, more of them the more lines a block drives)
// are filed once and chained in the order they were added: a search meets
// the rectangle once, not once per entry.
class CRectGrid {
public:
    // Cells of 2^nShiftX x 2^nShiftY units, coarse ones 16 times as wide and
    // tall. Cells shaped like the rectangles asked about are looked up fewer
    // times: narrow and tall ones for long verticals.
    explicit CRectGrid(int nShiftX = 6, int nShiftY = 6)
        : m_fine{nShiftX, nShiftY}, m_coarse{nShiftX + 4, nShiftY + 4} {}

    void Add(const DiagramRect& rc, const void* pOwner);
    // Room for nRects rectangles of nOwners owners in all, most of them in
    // the area: a grid filled with the blocks or texts of a whole diagram at
    // once is made at its size, not grown and copied on the way.
    void Reserve(size_t nRects, size_t nOwners, const DiagramRect& area);
    void Remove(const void* pOwner);
    // Removes the owner's entries of a rectangle it was added with: a caller
    // that knows every rectangle it filed for the owner removes it so
    // without the chains by owner, which Remove makes of every entry the
    // first time.
    void RemoveFiled(const DiagramRect& rc, const void* pOwner);
    void Clear();
    // Whether a live entry other than pExcept's (and pAlsoExcept's) meets the rectangle.
    bool AnyMeets(const DiagramRect& rc, const void* pExcept, const void* pAlsoExcept = nullptr) const;
    // Appends the rectangles that live entries other than pExcept's (and
    // pAlsoExcept's) have and that meet the rectangle, each once, in no set
    // order: AnyMeets for many rectangles within it is answered by these alone.
    void RectsMeeting(const DiagramRect& rc, std::vector<DiagramRect>& rects, const void* pExcept,
                      const void* pAlsoExcept = nullptr) const;
    // The owners of the live entries in the cells the rectangle covers (each once).
    std::vector<const void*> OwnersNear(const DiagramRect& rc) const;
    // Of each rectangle filed in the cells the rectangle covers, the owner of
    // its first live entry (in the order added), into owners in place of
    // what it held (a caller asking again and again keeps the room of one
    // list); each owner once.
    void FirstOwnersNear(const DiagramRect& rc, std::vector<const void*>& owners) const;
    // Marks the spots of the lattice that a live entry other than pExcept's meets.
    void MarkSpots(CSpotLattice& lattice, const void* pExcept) const;

private:
    static constexpr uint32_t kNoEntry = UINT32_MAX;
    // 16 bytes: a pass files tens of thousands, and searches read them at every hit.
    struct Entry {
        const void* pOwner;
        uint32_t nNextSame;       // the next entry of the same rectangle, or kNoEntry
        uint32_t nLastSame : 31;  // of the filed entry: the last of its rectangle
        uint32_t bRemoved : 1;
    };
    // A rectangle as filed, beside its first entry: a search looks at an
    // entry only on a hit.
    struct Filed {
        DiagramRect rc;
        uint32_t nEntry;
    };
    // A cell holds the places in m_filed of its rectangles, 4 bytes each where
    // a copy of the rectangle would take 20: the lists of the cells, written
    // afresh as a pass files tens of thousands of rectangles, touch a fifth
    // of the memory, and a search's reads of m_filed still come in the order filed.
    using Cells = CCellTable<uint32_t>;
    struct Shape {
        int nShiftX, nShiftY;
    };
    // The cells of a shape that a rectangle covers: columns x0 to x1, rows y0 to y1.
    struct Range {
        int64_t x0, x1, y0, y1;
        int64_t Count() const { return (x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    // Of a normalized rectangle.
    static Range RangeOf(const DiagramRect& n, Shape shape) {
        return {int64_t(n.left) >> shape.nShiftX, int64_t(n.right) >> shape.nShiftX,
                int64_t(n.top) >> shape.nShiftY, int64_t(n.bottom) >> shape.nShiftY};
    }
    // Where the rectangle is filed: in the cells of the fine or the coarse grid, or with the large ones.
    enum class Place { kFine, kCoarse, kLarge };
    // Chains the entry to the entries of its owner; called for the entries in their order.
    void FileOwner(uint32_t nEntry);
    // Of a normalized rectangle: where, and in which cells.
    std::pair<Place, Range> PlaceOf(const DiagramRect& n) const;
    // The filed entry of the same rectangle, filed where it would be; kNoEntry when there is none.
    uint32_t FiledSame(const DiagramRect& rc, Place place, const Range& cells) const;
    // Calls fn with the large rectangles and those filed in every cell of both
    // grids that the rectangle covers (or with every filed rectangle, when
    // that is cheaper), until fn returns true; true when it did.
    // bOnce: each filed rectangle once, not once per cell it shares with rc.
    template <bool bOnce = false, class Fn>
    bool ForEachFiledNear(const DiagramRect& rc, Fn fn) const;
    // Inline: asked of every rectangle a search comes to, and most miss.
    bool Meets(const Filed& filed, const DiagramRect& rc, const void* pExcept,
               const void* pAlsoExcept = nullptr) const {
        return rc.Intersects(filed.rc) && AnyLiveBut(filed.nEntry, pExcept, pAlsoExcept);
    }
    // Whether the chain from the entry holds a live entry other than pExcept's.
    bool AnyLiveBut(uint32_t nEntry, const void* pExcept, const void* pAlsoExcept = nullptr) const;
    // The owners of the live entries of the rectangles filed near rc, or of
    // the first live entry of each, into owners in place of what it held; each owner once.
    void LiveOwnersNear(const DiagramRect& rc, bool bFirstOfEach, std::vector<const void*>& owners) const;

    Shape m_fine;
    Shape m_coarse;
    std::vector<Entry> m_entries;
    std::vector<Filed> m_filed;  // each rectangle filed, in the order filed: the cells' items point here
    Cells m_cells;
    Cells m_coarseCells;
    std::vector<Filed> m_large;  // rectangles over too many coarse cells: tested every time
    // The last entry added of each owner, its entries chained from there
    // (by m_nextOfOwner, which follows m_entries), by the owner's place in
    // m_ownerLast: a grid filing every block and text of a diagram allocates
    // nothing per owner. Kept from the first removal on: most grids remove
    // nothing, and their filing looks no owner up.
    CIndexTable<const void*, std::hash<const void*>> m_byOwner;
    std::vector<uint32_t> m_ownerLast;
    std::vector<uint32_t> m_nextOfOwner;
    bool m_bOwnersFiled = false;
    size_t m_nOwnersExpected = 0;  // as Reserve was told
};
