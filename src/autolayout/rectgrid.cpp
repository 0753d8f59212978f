#include "autolayout/rectgrid.h"

#include <algorithm>
#include <span>
#include <utility>

#include "autolayout/spotlattice.h"

namespace {

constexpr int64_t kMaxCellsPerRect = 256;  // a rectangle over more goes to the coarser grid
// Looking a cell up costs about as much as testing an entry in a row
// divided by this: most cells a search passes are empty, and passing one
// is a test of its count, while an entry is a rectangle to compare.
constexpr int64_t kCellsPerEntry = 4;

}  // namespace

inline std::pair<CRectGrid::Place, CRectGrid::Range> CRectGrid::PlaceOf(const DiagramRect& n) const {
    if (const Range fine = RangeOf(n, m_fine); fine.Count() <= kMaxCellsPerRect) return {Place::kFine, fine};
    const Range coarse = RangeOf(n, m_coarse);
    return {coarse.Count() <= kMaxCellsPerRect ? Place::kCoarse : Place::kLarge, coarse};
}

[[gnu::always_inline]] inline uint32_t CRectGrid::FiledSame(const DiagramRect& rc, Place place,
                                                            const Range& cells) const {
    // The same rectangle is filed in the same cells: the first of them tells.
    if (place == Place::kLarge) {
        const auto it =
            std::find_if(m_large.begin(), m_large.end(), [&](const Filed& f) { return f.rc == rc; });
        return it == m_large.end() ? kNoEntry : it->nEntry;
    }
    const std::span<const uint32_t> filed = place == Place::kFine ? m_cells.ItemsOf(cells.x0, cells.y0)
                                                                  : m_coarseCells.ItemsOf(cells.x0, cells.y0);
    const auto it = std::find_if(filed.begin(), filed.end(), [&](uint32_t n) { return m_filed[n].rc == rc; });
    return it == filed.end() ? kNoEntry : m_filed[*it].nEntry;
}

void CRectGrid::Add(const DiagramRect& rc, const void* pOwner) {
    const auto nEntry = static_cast<uint32_t>(m_entries.size());
    const auto [place, cells] = PlaceOf(rc.Normalized());
    const uint32_t nSame = FiledSame(rc, place, cells);
    m_entries.push_back({pOwner, kNoEntry, nEntry, false});
    if (m_bOwnersFiled) FileOwner(nEntry);
    if (nSame != kNoEntry) {
        // Filed already: the entry joins the chain of its rectangle.
        m_entries[m_entries[nSame].nLastSame].nNextSame = nEntry;
        m_entries[nSame].nLastSame = nEntry;
        return;
    }
    const auto nFiled = static_cast<uint32_t>(m_filed.size());
    m_filed.push_back({rc, nEntry});
    if (place == Place::kFine)
        m_cells.AppendToEach(cells.x0, cells.x1, cells.y0, cells.y1, nFiled);
    else if (place == Place::kCoarse)
        m_coarseCells.AppendToEach(cells.x0, cells.x1, cells.y0, cells.y1, nFiled);
    else
        m_large.push_back(m_filed.back());
}

void CRectGrid::FileOwner(uint32_t nEntry) {
    static_assert(decltype(m_byOwner)::kNone == kNoEntry);
    const uint32_t nOwner = m_byOwner.FindOrInsert(m_entries[nEntry].pOwner, uint32_t(m_ownerLast.size()));
    if (nOwner == kNoEntry) {
        m_ownerLast.push_back(nEntry);
        m_nextOfOwner.push_back(kNoEntry);
    } else {
        m_nextOfOwner.push_back(std::exchange(m_ownerLast[nOwner], nEntry));
    }
}

void CRectGrid::Reserve(size_t nRects, size_t nOwners, const DiagramRect& area) {
    m_entries.reserve(nRects);
    m_filed.reserve(nRects);
    // Most rectangles lie over a few fine cells; those of the area's edges
    // may reach a cell beyond it.
    const Range cells = RangeOf(area.Normalized(), m_fine);
    m_cells.Reserve(2 * nRects, cells.x0 - 1, cells.x1 + 1, cells.y0 - 1, cells.y1 + 1);
    m_nOwnersExpected = nOwners;
}

void CRectGrid::Remove(const void* pOwner) {
    if (!m_bOwnersFiled) {
        // The first removal: the entries filed so far are chained by owner now.
        m_byOwner.Reserve(std::max(m_nOwnersExpected, m_entries.size()));
        m_ownerLast.reserve(m_nOwnersExpected);
        m_nextOfOwner.reserve(m_entries.capacity());
        for (uint32_t n = 0; n < m_entries.size(); ++n) FileOwner(n);
        m_bOwnersFiled = true;
    }
    const uint32_t nOwner = m_byOwner.Find(pOwner);
    if (nOwner == kNoEntry) return;
    for (uint32_t n = m_ownerLast[nOwner]; n != kNoEntry; n = m_nextOfOwner[n]) m_entries[n].bRemoved = true;
    m_byOwner.Erase(pOwner);
}

void CRectGrid::RemoveFiled(const DiagramRect& rc, const void* pOwner) {
    const auto [place, cells] = PlaceOf(rc.Normalized());
    for (uint32_t n = FiledSame(rc, place, cells); n != kNoEntry; n = m_entries[n].nNextSame)
        if (m_entries[n].pOwner == pOwner) m_entries[n].bRemoved = true;
}

void CRectGrid::Clear() {
    m_entries.clear();
    m_filed.clear();
    m_cells.Clear();
    m_coarseCells.Clear();
    m_large.clear();
    m_byOwner = {};
    m_ownerLast.clear();
    m_nextOfOwner.clear();
    m_bOwnersFiled = false;
}

template <bool bOnce, class Fn>
bool CRectGrid::ForEachFiledNear(const DiagramRect& rc, Fn fn) const {
    const DiagramRect n = rc.Normalized();
    const bool bCoarse = !m_coarseCells.IsEmpty();
    const Range fine = RangeOf(n, m_fine);
    const Range coarse = bCoarse ? RangeOf(n, m_coarse) : Range{0, -1, 0, -1};
    const int64_t nCells = fine.Count() + (bCoarse ? coarse.Count() : 0);
    // A long rectangle over many cells of a sparse grid: every rectangle in a row is cheaper.
    // That, the large rectangles and the coarse cells are rare paths: marked
    // so, they stay out of the way of the fine cells' search that a pass
    // runs many thousands of times, and it reads fewer lines of code.
    if (nCells > kCellsPerEntry * int64_t(m_filed.size())) [[unlikely]]
        return std::any_of(m_filed.begin(), m_filed.end(), fn);
    if (!m_large.empty()) [[unlikely]] {
        if (std::any_of(m_large.begin(), m_large.end(), fn)) return true;
    }
    // A rectangle over several of the cells comes in the first cell that both
    // cover only: in the first column of the range, or in a later one that it
    // begins in (it comes in no cell left of where it begins), and so for the rows.
    const auto inCells = [&](const Cells& cells, const Shape& shape, const Range& range) {
        return cells.AnyListIn(
            range.x0, range.x1, range.y0, range.y1,
            [&](int64_t x, int64_t y, std::span<const uint32_t> filedHere) {
                [[maybe_unused]] const int64_t nLeftFrom =
                    x == range.x0 ? INT64_MIN : x * (int64_t(1) << shape.nShiftX);
                [[maybe_unused]] const int64_t nTopFrom =
                    y == range.y0 ? INT64_MIN : y * (int64_t(1) << shape.nShiftY);
                for (const uint32_t nFiled : filedHere) {
                    const Filed& filed = m_filed[nFiled];
                    if constexpr (bOnce) {
                        const DiagramRect& f = filed.rc;
                        if (std::min(f.left, f.right) < nLeftFrom || std::min(f.top, f.bottom) < nTopFrom)
                            continue;
                    }
                    if (fn(filed)) return true;
                }
                return false;
            });
    };
    // Most grids file nothing coarse: the small rectangles' searches skip those cells.
    if (bCoarse) [[unlikely]] {
        if (inCells(m_coarseCells, m_coarse, coarse)) return true;
    }
    return inCells(m_cells, m_fine, fine);
}

bool CRectGrid::AnyLiveBut(uint32_t nEntry, const void* pExcept, const void* pAlsoExcept) const {
    for (; nEntry != kNoEntry; nEntry = m_entries[nEntry].nNextSame) {
        const Entry& e = m_entries[nEntry];
        if (!e.bRemoved && e.pOwner != pExcept && e.pOwner != pAlsoExcept) return true;
    }
    return false;
}

bool CRectGrid::AnyMeets(const DiagramRect& rc, const void* pExcept, const void* pAlsoExcept) const {
    return ForEachFiledNear(rc, [&](const Filed& filed) { return Meets(filed, rc, pExcept, pAlsoExcept); });
}

void CRectGrid::RectsMeeting(const DiagramRect& rc, std::vector<DiagramRect>& rects, const void* pExcept,
                             const void* pAlsoExcept) const {
    // One over many cells comes in the first it shares with rc only: the
    // rectangles come each once, with no list of them to sort.
    ForEachFiledNear<true>(rc, [&](const Filed& filed) {
        if (Meets(filed, rc, pExcept, pAlsoExcept)) rects.push_back(filed.rc);
        return false;
    });
}

std::vector<const void*> CRectGrid::OwnersNear(const DiagramRect& rc) const {
    std::vector<const void*> owners;
    LiveOwnersNear(rc, false, owners);
    return owners;
}

void CRectGrid::FirstOwnersNear(const DiagramRect& rc, std::vector<const void*>& owners) const {
    LiveOwnersNear(rc, true, owners);
}

void CRectGrid::LiveOwnersNear(const DiagramRect& rc, bool bFirstOfEach,
                               std::vector<const void*>& owners) const {
    owners.clear();
    if (m_entries.empty()) return;
    ForEachFiledNear(rc, [&](const Filed& filed) {
        for (uint32_t n = filed.nEntry; n != kNoEntry; n = m_entries[n].nNextSame) {
            if (m_entries[n].bRemoved) continue;
            owners.push_back(m_entries[n].pOwner);
            if (bFirstOfEach) break;
        }
        return false;
    });
    std::sort(owners.begin(), owners.end());
    owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
}

void CRectGrid::MarkSpots(CSpotLattice& lattice, const void* pExcept) const {
    if (m_entries.empty()) return;
    // Each rectangle once, though it be filed in several of the cells. One
    // that misses where the open spots lie (they lie there still as more
    // are marked) meets marked spots only: the cells near hold many such.
    const DiagramRect rcOpen = lattice.OpenBounds().Clipped();
    ForEachFiledNear<true>(rcOpen, [&](const Filed& filed) {
        if (!filed.rc.Intersects(rcOpen)) return false;
        lattice.MarkMetIf(filed.rc, [&] { return AnyLiveBut(filed.nEntry, pExcept); });
        return lattice.IsFull();
    });
}
