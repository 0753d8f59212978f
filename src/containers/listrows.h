#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>

#include "containers/rowstore.h"

// Many short lists side by side in one array (a CRowStore), each knowing
// the room of its row: the lists of thousands of blocks then cost no
// allocation each, and a list is read next to the lists made beside it.
template <class T>
class CListRows {
public:
    struct List {
        uint32_t nFirst = 0;
        uint32_t nCount = 0;
        uint32_t nRoom = 0;
    };

    explicit CListRows(uint32_t nFirstRoom) : m_nFirstRoom(std::bit_ceil(std::max(nFirstRoom, 1u))) {}

    std::span<const T> Items(const List& list) const { return m_rows.Items(list.nFirst, list.nCount); }
    void Append(List& list, const T& item) {
        if (list.nCount == list.nRoom) {
            list.nFirst = list.nRoom ? m_rows.MoveToLongerRow(list.nFirst, list.nCount, list.nRoom)
                                     : m_rows.NewRow(m_nFirstRoom);
            list.nRoom = list.nRoom ? 2 * list.nRoom : m_nFirstRoom;
        }
        m_rows.Row(list.nFirst)[list.nCount++] = item;
    }
    // Erases the items pred holds for; the others keep their order.
    template <class Pred>
    void EraseIf(List& list, Pred pred) {
        T* const pFirst = m_rows.Row(list.nFirst);
        list.nCount = uint32_t(std::remove_if(pFirst, pFirst + list.nCount, pred) - pFirst);
    }
    // Room for about nItems items in all before the array grows.
    void Reserve(size_t nItems) { m_rows.Reserve(nItems); }
    // Drops every row: the lists made so far are to be dropped with them.
    void Clear() { m_rows.Clear(); }

private:
    uint32_t m_nFirstRoom;
    CRowStore<T> m_rows;
};
