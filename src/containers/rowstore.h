#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

// The items of many short lists side by side in one array, each list in a
// row with room for a power of two of items. A list that fills moves to a
// row twice as long, and the row it leaves serves a list that grows to its
// length later: thousands of lists cost no allocation each, and a list is
// read in a row.
template <class T>
class CRowStore {
public:
    std::span<const T> Items(uint32_t nFirst, uint32_t nCount) const {
        return {m_items.data() + nFirst, nCount};
    }
    T* Row(uint32_t nFirst) { return m_items.data() + nFirst; }
    // A row with room for nRoom items (a power of two): one a list gave up,
    // or a new one at the end.
    uint32_t NewRow(uint32_t nRoom) {
        std::vector<uint32_t>& free = m_freeRows[RoomClass(nRoom)];
        if (!free.empty()) {
            const uint32_t nFirst = free.back();
            free.pop_back();
            return nFirst;
        }
        const auto nFirst = uint32_t(m_items.size());
        m_items.resize(m_items.size() + nRoom);
        return nFirst;
    }
    // Moves the nCount items of the row at nFirst, with room for nRoom, to a
    // new row with room for twice as many; gives the new row's place.
    uint32_t MoveToLongerRow(uint32_t nFirst, uint32_t nCount, uint32_t nRoom) {
        const uint32_t nMoved = NewRow(2 * nRoom);
        std::copy_n(m_items.begin() + nFirst, nCount, m_items.begin() + nMoved);
        m_freeRows[RoomClass(nRoom)].push_back(nFirst);
        return nMoved;
    }
    // Room for about nItems items in all before the array grows.
    void Reserve(size_t nItems) { m_items.reserve(nItems); }
    // Drops every row: the lists made so far are to be dropped with them.
    void Clear() {
        m_items.clear();
        for (std::vector<uint32_t>& rows : m_freeRows) rows.clear();
    }

private:
    static int RoomClass(uint32_t nRoom) { return std::countr_zero(nRoom); }

    std::vector<T> m_items;
    std::array<std::vector<uint32_t>, 32> m_freeRows;  // by room class: rows no list holds
};
