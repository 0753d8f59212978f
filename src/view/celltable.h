#pragma once

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

// The lists of a grid's cells, by the cell's column and row. The cells of the
// area a diagram spans are numbered in a table, row by row: a search along a
// row of cells reads the table in a row, where looking each cell up by a hash
// of its place would read a scattered node for each. The table grows to take
// in cells beyond it; cells farther than a table of kMaxTableCells reaches
// (only a damaged file places anything there) are found by a hash.
template <class T>
class CCellTable {
public:
    // The list of the cell, or null when nothing was filed there.
    const std::vector<T>* Find(int64_t x, int64_t y) const {
        if (InTable(x, y)) {
            const uint32_t nList = m_table[size_t((y - m_y0) * m_nColumns + (x - m_x0))];
            return nList ? &m_lists[nList - 1] : nullptr;
        }
        if (m_far.empty()) return nullptr;
        const auto it = m_far.find(FarKey(x, y));
        return it == m_far.end() ? nullptr : &m_lists[it->second];
    }
    // The list of the cell, made when there is none.
    std::vector<T>& At(int64_t x, int64_t y) {
        if (!InTable(x, y)) Widen(x, y);
        uint32_t* pList = nullptr;
        if (InTable(x, y)) {
            pList = &m_table[size_t((y - m_y0) * m_nColumns + (x - m_x0))];
            if (!*pList) {
                m_lists.emplace_back();
                *pList = uint32_t(m_lists.size());
            }
            return m_lists[*pList - 1];
        }
        const auto [it, bNew] = m_far.try_emplace(FarKey(x, y), uint32_t(m_lists.size()));
        if (bNew) m_lists.emplace_back();
        return m_lists[it->second];
    }
    // Calls fn(x, y, list) with the list of each cell from column x0 to x1
    // and row y0 to y1 that has one, row by row, until it returns true (then true).
    template <class Fn>
    bool AnyListIn(int64_t x0, int64_t x1, int64_t y0, int64_t y1, Fn fn) const {
        if (!m_far.empty()) {
            for (int64_t y = y0; y <= y1; ++y)
                for (int64_t x = x0; x <= x1; ++x)
                    if (const std::vector<T>* pList = Find(x, y); pList && fn(x, y, *pList)) return true;
            return false;
        }
        // Only the table holds lists: the range clipped to it is read along its rows.
        const int64_t nLastColumn = std::min(x1, m_x0 + m_nColumns - 1);
        const int64_t nLastRow = std::min(y1, m_y0 + m_nRows - 1);
        for (int64_t y = std::max(y0, m_y0); y <= nLastRow; ++y) {
            const int64_t nRowStart = (y - m_y0) * m_nColumns - m_x0;
            for (int64_t x = std::max(x0, m_x0); x <= nLastColumn; ++x)
                if (const uint32_t nList = m_table[size_t(nRowStart + x)];
                    nList && fn(x, y, m_lists[nList - 1]))
                    return true;
        }
        return false;
    }
    bool IsEmpty() const { return m_lists.empty(); }
    void Clear() { *this = CCellTable(); }

private:
    // A table of 4 MB at most.
    static constexpr int64_t kMaxTableCells = int64_t(1) << 20;

    static int64_t FarKey(int64_t x, int64_t y) { return (y << 32) ^ (x & 0xFFFFFFFF); }
    bool InTable(int64_t x, int64_t y) const {
        return x >= m_x0 && x < m_x0 + m_nColumns && y >= m_y0 && y < m_y0 + m_nRows;
    }
    // The range from nFirst on, nCount long, taking in n: twice as long
    // toward n as it was, so that a diagram growing one way is tabled anew
    // a few times only; or, as it must be at least, when twice is too much.
    static std::pair<int64_t, int64_t> Grown(int64_t nFirst, int64_t nCount, int64_t n, bool bSlack) {
        if (nCount == 0) return {n, 1};
        const int64_t nSlack = bSlack ? nCount : 0;
        if (n < nFirst) {
            const int64_t nNewFirst = std::min(n, nFirst - nSlack);
            return {nNewFirst, nFirst + nCount - nNewFirst};
        }
        if (n >= nFirst + nCount) return {nFirst, std::max(n + 1, nFirst + nCount + nSlack) - nFirst};
        return {nFirst, nCount};
    }
    void Widen(int64_t x, int64_t y) {
        for (const bool bSlack : {true, false}) {
            const auto [x0, nColumns] = Grown(m_x0, m_nColumns, x, bSlack);
            const auto [y0, nRows] = Grown(m_y0, m_nRows, y, bSlack);
            if (nColumns > kMaxTableCells || nRows > kMaxTableCells || nColumns * nRows > kMaxTableCells)
                continue;
            std::vector<uint32_t> table(size_t(nColumns * nRows), 0);
            for (int64_t r = 0; r < m_nRows; ++r)
                std::copy_n(m_table.begin() + r * m_nColumns, m_nColumns,
                            table.begin() + (r + m_y0 - y0) * nColumns + (m_x0 - x0));
            m_table = std::move(table);
            m_x0 = x0;
            m_y0 = y0;
            m_nColumns = nColumns;
            m_nRows = nRows;
            // Far cells the table now reaches move into it.
            for (auto it = m_far.begin(); it != m_far.end();) {
                const int64_t nFarY = it->first >> 32;
                const int64_t nFarX = int64_t(int32_t(uint32_t(it->first & 0xFFFFFFFF)));
                if (InTable(nFarX, nFarY)) {
                    m_table[size_t((nFarY - m_y0) * m_nColumns + (nFarX - m_x0))] = it->second + 1;
                    it = m_far.erase(it);
                } else {
                    ++it;
                }
            }
            return;
        }
    }

    int64_t m_x0 = 0, m_y0 = 0;
    int64_t m_nColumns = 0, m_nRows = 0;
    std::vector<uint32_t> m_table;  // by cell: 1 + the number of its list, 0 for none
    std::vector<std::vector<T>> m_lists;
    std::unordered_map<int64_t, uint32_t> m_far;  // by FarKey: the number of the list
};
