#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "containers/rowstore.h"

// The lists of a grid's cells, by the cell's column and row. The cells of the
// area a diagram spans are numbered in a table, row by row: a search along a
// row of cells reads the table in a row, where looking each cell up by a hash
// of its place would read a scattered node for each. A cell of the table
// holds where its items lie and how many there are, so that a search reads
// the table and the items, nothing in between. The table grows to take in
// cells beyond it; cells farther than a table of kMaxTableCells reaches
// (only a damaged file places anything there) are found by a hash.
template <class T>
class CCellTable {
public:
    // The items of the cell in the order appended (none when nothing was filed there).
    std::span<const T> ItemsOf(int64_t x, int64_t y) const {
        const List* pList = ListOf(x, y);
        return pList ? Items(*pList) : std::span<const T>();
    }
    // Appends the item to the items of each cell from column x0 to x1 and row y0 to y1.
    void AppendToEach(int64_t x0, int64_t x1, int64_t y0, int64_t y1, const T& item) {
        if (!InTable(x0, y0) || !InTable(x1, y1)) return AppendBeyondTable(x0, x1, y0, y1, item);
        List* pRow = m_table.data() + (y0 - m_y0) * m_nColumns;
        for (int64_t y = y0; y <= y1; ++y, pRow += m_nColumns)
            for (int64_t x = x0; x <= x1; ++x) AppendTo(pRow[x - m_x0], item);
        m_bAny = true;
    }
    // Calls fn(x, y, items) with the items of each cell from column x0 to x1
    // and row y0 to y1 that has any, row by row, until it returns true (then true).
    template <class Fn>
    bool AnyListIn(int64_t x0, int64_t x1, int64_t y0, int64_t y1, Fn fn) const {
        if (!m_far.empty()) [[unlikely]] {
            for (int64_t y = y0; y <= y1; ++y)
                for (int64_t x = x0; x <= x1; ++x)
                    if (const List* pList = ListOf(x, y); pList && fn(x, y, Items(*pList))) return true;
            return false;
        }
        // Only the table holds lists: the range clipped to it is read along
        // its rows. The table's place and size are read once: fn could
        // change them, as far as the compiler knows, and they would be read
        // again for every cell.
        const List* const pTable = m_table.data();
        const int64_t nTableX0 = m_x0, nTableY0 = m_y0, nColumns = m_nColumns;
        const int64_t nFirstColumn = std::max(x0, nTableX0);
        const int64_t nLastColumn = std::min(x1, nTableX0 + nColumns - 1);
        const int64_t nLastRow = std::min(y1, nTableY0 + m_nRows - 1);
        int64_t y = std::max(y0, nTableY0);
        for (int64_t nRowStart = (y - nTableY0) * nColumns - nTableX0; y <= nLastRow;
             ++y, nRowStart += nColumns)
            for (int64_t x = nFirstColumn; x <= nLastColumn; ++x)
                if (const List& list = pTable[nRowStart + x]; list.nCount && fn(x, y, Items(list)))
                    return true;
        return false;
    }
    // Room for about nItems items in all, most cells taking one or two, in
    // the cells from column x0 to x1 and row y0 to y1: a table made at the
    // size it comes to is not grown and copied on the way.
    void Reserve(size_t nItems, int64_t x0, int64_t x1, int64_t y0, int64_t y1) {
        m_rows.Reserve(2 * nItems);
        const int64_t nColumns = x1 - x0 + 1, nRows = y1 - y0 + 1;
        if (m_nColumns != 0 || nColumns <= 0 || nRows <= 0 || nColumns > kMaxTableCells ||
            nRows > kMaxTableCells || nColumns * nRows > kMaxTableCells)
            return;
        m_table.assign(size_t(nColumns * nRows), List());
        m_x0 = x0;
        m_y0 = y0;
        m_nColumns = nColumns;
        m_nRows = nRows;
    }
    bool IsEmpty() const { return !m_bAny; }
    void Clear() { *this = CCellTable(); }

private:
    // A table of 8 MB at most.
    static constexpr int64_t kMaxTableCells = int64_t(1) << 20;
    // The items a list has room for when it is made: most cells take one or
    // two, and rows of room for more would only spread the items wider.
    static constexpr uint32_t kFirstRoom = 2;

    // A list's items lie in a row of m_rows, nFirst on, with room for as
    // many as the least power of two not below their count (kFirstRoom at
    // least): the room follows from the count, a list needs no more. A list
    // of no items has no row.
    struct List {
        uint32_t nFirst = 0;
        uint32_t nCount = 0;
    };
    std::span<const T> Items(const List& list) const { return m_rows.Items(list.nFirst, list.nCount); }
    // AppendToEach where a cell lies beyond the table: the table grows to
    // take them in, or the cells beyond it are each looked up on their own.
    void AppendBeyondTable(int64_t x0, int64_t x1, int64_t y0, int64_t y1, const T& item) {
        if (!InTable(x0, y0)) Widen(x0, y0);
        if (!InTable(x1, y1)) Widen(x1, y1);
        if (InTable(x0, y0) && InTable(x1, y1)) return AppendToEach(x0, x1, y0, y1, item);
        for (int64_t y = y0; y <= y1; ++y)
            for (int64_t x = x0; x <= x1; ++x) AppendTo(ListAt(x, y), item);
    }
    // The cell's list, or null when it has no items.
    const List* ListOf(int64_t x, int64_t y) const {
        if (InTable(x, y)) {
            const List& list = m_table[size_t((y - m_y0) * m_nColumns + (x - m_x0))];
            return list.nCount ? &list : nullptr;
        }
        if (m_far.empty()) return nullptr;
        const auto it = m_far.find(FarKey(x, y));
        return it == m_far.end() ? nullptr : &it->second;
    }
    // The cell's list, made when there is none.
    List& ListAt(int64_t x, int64_t y) {
        if (!InTable(x, y)) Widen(x, y);
        m_bAny = true;
        if (InTable(x, y)) return m_table[size_t((y - m_y0) * m_nColumns + (x - m_x0))];
        return m_far[FarKey(x, y)];
    }
    void AppendTo(List& list, const T& item) {
        // Full when its count is a power of two, kFirstRoom at least (told
        // by a mask: counting bits is a call on a processor not named to the
        // compiler).
        if (list.nCount == 0 || (list.nCount >= kFirstRoom && (list.nCount & (list.nCount - 1)) == 0))
            MakeRoom(list);
        m_rows.Row(list.nFirst)[list.nCount++] = item;
    }
    // Out of line: the append into room left is a few instructions, and
    // would pay for the registers that making a row needs.
    [[gnu::noinline]] void MakeRoom(List& list) {
        // Most cells a grid files into are new.
        if (list.nCount == 0) {
            list.nFirst = m_rows.NewRow(kFirstRoom);
        } else {
            // Full: the items move to a row twice as long, and the row they
            // leave serves a list that grows to its length later.
            list.nFirst = m_rows.MoveToLongerRow(list.nFirst, list.nCount, list.nCount);
        }
    }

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
            std::vector<List> table(size_t(nColumns * nRows));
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
                    m_table[size_t((nFarY - m_y0) * m_nColumns + (nFarX - m_x0))] = it->second;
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
    bool m_bAny = false;        // whether any cell has items
    std::vector<List> m_table;  // by cell
    // The items of every list in one array: filing allocates nothing per
    // cell, and a search reads a cell's items in a row.
    CRowStore<T> m_rows;
    std::unordered_map<int64_t, List> m_far;  // by FarKey
};
