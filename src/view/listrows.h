#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

// Many short lists side by side in one array: a list lies in a row of the
// array with room for a power of two of items, and moves to a row twice as
// long when it fills; the row it leaves serves a list that grows to its
// length later. Lists of thousands of blocks then cost no allocation each,
// and a list is read in a row, next to the lists made beside it.
template <class T>
class CListRows {
public:
    struct List {
        uint32_t nFirst = 0;
        uint32_t nCount = 0;
        uint32_t nRoom = 0;
    };

    explicit CListRows(uint32_t nFirstRoom) : m_nFirstRoom(std::bit_ceil(std::max(nFirstRoom, 1u))) {}

    std::span<const T> Items(const List& list) const { return {m_items.data() + list.nFirst, list.nCount}; }
    void Append(List& list, const T& item) {
        if (list.nCount == list.nRoom) {
            const uint32_t nRoom = list.nRoom ? 2 * list.nRoom : m_nFirstRoom;
            const uint32_t nFirst = NewRow(nRoom);
            std::copy_n(m_items.begin() + list.nFirst, list.nCount, m_items.begin() + nFirst);
            if (list.nRoom) m_freeRows[RoomClass(list.nRoom)].push_back(list.nFirst);
            list.nFirst = nFirst;
            list.nRoom = nRoom;
        }
        m_items[list.nFirst + list.nCount++] = item;
    }
    // Erases the items pred holds for; the others keep their order.
    template <class Pred>
    void EraseIf(List& list, Pred pred) {
        const auto first = m_items.begin() + list.nFirst;
        list.nCount = uint32_t(std::remove_if(first, first + list.nCount, pred) - first);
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

    uint32_t m_nFirstRoom;
    std::vector<T> m_items;
    std::array<std::vector<uint32_t>, 32> m_freeRows;  // by room class: rows no list holds
};
