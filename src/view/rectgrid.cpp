#include "view/rectgrid.h"

#include <algorithm>

#include "view/spotlattice.h"

namespace {

constexpr int kCellShift = 6;              // cells of 64 x 64 units
constexpr int kCoarseCellShift = 10;       // cells of 1024 x 1024 units
constexpr int64_t kMaxCellsPerRect = 256;  // a rectangle over more goes to the coarser grid
// Looking a cell up costs about as much as testing this many entries in a row.
constexpr int64_t kEntriesPerCell = 16;

}  // namespace

int64_t CRectGrid::CellCount(const DiagramRect& rc, int nShift) {
    const DiagramRect n = rc.Normalized();
    return ((int64_t(n.right) >> nShift) - (int64_t(n.left) >> nShift) + 1) *
           ((int64_t(n.bottom) >> nShift) - (int64_t(n.top) >> nShift) + 1);
}

template <class Fn>
bool CRectGrid::ForEachCell(const DiagramRect& rc, int nShift, Fn fn) {
    const DiagramRect n = rc.Normalized();
    for (int64_t y = int64_t(n.top) >> nShift; y <= int64_t(n.bottom) >> nShift; ++y)
        for (int64_t x = int64_t(n.left) >> nShift; x <= int64_t(n.right) >> nShift; ++x)
            if (fn((y << 32) ^ (x & 0xFFFFFFFF))) return true;
    return false;
}

void CRectGrid::Add(const DiagramRect& rc, const void* pOwner) {
    const auto nEntry = static_cast<uint32_t>(m_entries.size());
    m_entries.push_back({rc, pOwner, true});
    m_byOwner[pOwner].push_back(nEntry);
    const auto fileIn = [&](Cells& cells, int nShift) {
        ForEachCell(rc, nShift, [&](int64_t nCell) {
            cells[nCell].push_back({rc, nEntry});
            return false;
        });
    };
    if (CellCount(rc, kCellShift) <= kMaxCellsPerRect)
        fileIn(m_cells, kCellShift);
    else if (CellCount(rc, kCoarseCellShift) <= kMaxCellsPerRect)
        fileIn(m_coarseCells, kCoarseCellShift);
    else
        m_large.push_back({rc, nEntry});
}

void CRectGrid::Remove(const void* pOwner) {
    const auto it = m_byOwner.find(pOwner);
    if (it == m_byOwner.end()) return;
    for (uint32_t nEntry : it->second) m_entries[nEntry].bLive = false;
    m_byOwner.erase(it);
}

void CRectGrid::Clear() {
    m_entries.clear();
    m_cells.clear();
    m_coarseCells.clear();
    m_large.clear();
    m_byOwner.clear();
}

template <class Fn>
bool CRectGrid::ForEachFiledNear(const DiagramRect& rc, Fn fn) const {
    const int64_t nCells =
        CellCount(rc, kCellShift) + (m_coarseCells.empty() ? 0 : CellCount(rc, kCoarseCellShift));
    if (nCells > int64_t(m_entries.size()) / kEntriesPerCell) {
        // A long rectangle over many cells of a sparse grid: every entry in a row is cheaper.
        for (uint32_t i = 0; i < m_entries.size(); ++i)
            if (fn(Filed{m_entries[i].rc, i})) return true;
        return false;
    }
    if (std::any_of(m_large.begin(), m_large.end(), fn)) return true;
    const auto inCells = [&](const Cells& cells) {
        return [&](int64_t nCell) {
            const auto it = cells.find(nCell);
            return it != cells.end() && std::any_of(it->second.begin(), it->second.end(), fn);
        };
    };
    return ForEachCell(rc, kCoarseCellShift, inCells(m_coarseCells)) ||
           ForEachCell(rc, kCellShift, inCells(m_cells));
}

bool CRectGrid::Meets(const Filed& filed, const DiagramRect& rc, const void* pExcept) const {
    if (!rc.Intersects(filed.rc)) return false;
    const Entry& e = m_entries[filed.nEntry];
    return e.bLive && e.pOwner != pExcept;
}

bool CRectGrid::AnyMeets(const DiagramRect& rc, const void* pExcept) const {
    return ForEachFiledNear(rc, [&](const Filed& filed) { return Meets(filed, rc, pExcept); });
}

std::vector<const void*> CRectGrid::OwnersNear(const DiagramRect& rc) const {
    std::vector<const void*> owners;
    ForEachFiledNear(rc, [&](const Filed& filed) {
        const Entry& e = m_entries[filed.nEntry];
        if (e.bLive) owners.push_back(e.pOwner);
        return false;
    });
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
    return owners;
}

void CRectGrid::MarkSpots(CSpotLattice& lattice, const void* pExcept) const {
    if (m_entries.empty()) return;
    // An entry filed in several cells marks its spots again, to the same effect.
    ForEachFiledNear(lattice.Bounds().Clipped(), [&](const Filed& filed) {
        const Entry& e = m_entries[filed.nEntry];
        if (e.bLive && e.pOwner != pExcept) lattice.MarkMet(filed.rc);
        return false;
    });
}
