#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "model/diagramrect.h"

class CSpotLattice;

// Rectangles of a diagram by the cells of a grid, each with the object it
// stands for: which rectangles meet a given one then costs the few entries
// near it instead of every rectangle of the diagram. A rectangle over too
// many cells (a long line) is filed in the cells of a coarser grid. A removed
// entry stays in its cells, marked dead, so that removing costs no search of
// the cells.
class CRectGrid {
public:
    void Add(const DiagramRect& rc, const void* pOwner);
    void Remove(const void* pOwner);
    void Clear();
    // Whether a live entry other than pExcept's meets the rectangle.
    bool AnyMeets(const DiagramRect& rc, const void* pExcept) const;
    // The owners of the live entries in the cells the rectangle covers (each once).
    std::vector<const void*> OwnersNear(const DiagramRect& rc) const;
    // Marks the spots of the lattice that a live entry other than pExcept's meets.
    void MarkSpots(CSpotLattice& lattice, const void* pExcept) const;

private:
    struct Entry {
        DiagramRect rc;
        const void* pOwner;
        bool bLive;
    };
    // A rectangle where it is filed, beside its entry: a search reads the
    // rectangles of a cell in a row and looks at an entry only on a hit.
    struct Filed {
        DiagramRect rc;
        uint32_t nEntry;
    };
    using Cells = std::unordered_map<int64_t, std::vector<Filed>>;
    // The cells of the grid of 2^nShift units that the rectangle covers; fn
    // with each of them until it returns true (then true).
    static int64_t CellCount(const DiagramRect& rc, int nShift);
    template <class Fn>
    static bool ForEachCell(const DiagramRect& rc, int nShift, Fn fn);
    // Calls fn with the large rectangles and those filed in every cell of both
    // grids that the rectangle covers (or with every entry, when that is
    // cheaper), until fn returns true; true when it did.
    template <class Fn>
    bool ForEachFiledNear(const DiagramRect& rc, Fn fn) const;
    bool Meets(const Filed& filed, const DiagramRect& rc, const void* pExcept) const;
    std::vector<Entry> m_entries;
    Cells m_cells;
    Cells m_coarseCells;
    std::vector<Filed> m_large;  // rectangles over too many coarse cells: tested every time
    std::unordered_map<const void*, std::vector<uint32_t>> m_byOwner;
};
