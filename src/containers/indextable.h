#pragma once

#include <cstdint>

#include "containers/pointermap.h"

// Keys to indices into a caller's flat list, in one array of slots (open
// addressing, linear probing): an index filed hundreds of thousands of times
// while a diagram is laid out allocates nothing per key, as a node-based
// map would for each.
template <class Key, class Hash>
class CIndexTable {
public:
    static constexpr uint32_t kNone = UINT32_MAX;

    // The key's index, or kNone.
    uint32_t Find(const Key& key) const {
        const uint32_t* pIndex = m_table.Find(key);
        return pIndex ? *pIndex : kNone;
    }
    // Files a key not filed yet.
    void Insert(const Key& key, uint32_t nIndex) { m_table.TryEmplace(key, nIndex); }
    // The key's index; a key not filed yet is filed with nIndex, and kNone
    // comes back: one search where Find and Insert would make two.
    uint32_t FindOrInsert(const Key& key, uint32_t nIndex) {
        const auto [pIndex, bNew] = m_table.TryEmplace(key, nIndex);
        return bNew ? kNone : *pIndex;
    }
    // Room for n keys in all, filed with no growth on the way.
    void Reserve(size_t n) { m_table.Reserve(n); }
    // Forgets a filed key.
    void Erase(const Key& key) { m_table.Erase(key); }

private:
    CPointerMap<Key, uint32_t, Hash> m_table;
};
