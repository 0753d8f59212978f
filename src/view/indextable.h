#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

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
        if (m_slots.empty()) return kNone;
        for (size_t i = Home(key);; i = Next(i)) {
            const Slot& slot = m_slots[i];
            if (slot.nIndex == kNone || slot.key == key) return slot.nIndex;
        }
    }

    // Files a key not filed yet.
    void Insert(const Key& key, uint32_t nIndex) {
        if (2 * (m_nUsed + 1) > m_slots.size()) Grow();
        size_t i = Home(key);
        while (m_slots[i].nIndex != kNone) i = Next(i);
        m_slots[i] = {key, nIndex};
        ++m_nUsed;
    }

    // Forgets a filed key.
    void Erase(const Key& key) {
        size_t i = Home(key);
        while (!(m_slots[i].key == key)) i = Next(i);
        // The keys after it in its run move back into the hole unless they
        // would then lie before their home slot.
        for (size_t j = Next(i); m_slots[j].nIndex != kNone; j = Next(j)) {
            const size_t nHome = Home(m_slots[j].key);
            const bool bHomeInHole = i <= j ? nHome <= i || nHome > j : nHome <= i && nHome > j;
            if (bHomeInHole) {
                m_slots[i] = m_slots[j];
                i = j;
            }
        }
        m_slots[i].nIndex = kNone;
        --m_nUsed;
    }

private:
    struct Slot {
        Key key{};
        uint32_t nIndex = kNone;
    };

    // The hash's top bits after a multiply spread keys whose low bits agree (aligned pointers).
    size_t Home(const Key& key) const {
        return size_t((uint64_t(Hash()(key)) * 0x9E3779B97F4A7C15u) >> m_nShift);
    }
    size_t Next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }

    void Grow() {
        std::vector<Slot> old = std::move(m_slots);
        const size_t nSize = old.empty() ? 16 : 2 * old.size();
        m_slots.assign(nSize, Slot{});
        m_nShift = 64 - std::countr_zero(nSize);
        for (const Slot& slot : old) {
            if (slot.nIndex == kNone) continue;
            size_t i = Home(slot.key);
            while (m_slots[i].nIndex != kNone) i = Next(i);
            m_slots[i] = slot;
        }
    }

    std::vector<Slot> m_slots;  // a power of two of them, at most half used
    size_t m_nUsed = 0;
    int m_nShift = 64;
};
