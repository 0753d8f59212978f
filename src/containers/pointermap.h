#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// The bits a pointer map spreads into its slots: an address, an address (a
// block's, a net's source) with the pin number in the high bits, or a key
// made of 64 bits of its own (a point's coordinates, a kind and a number).
struct PointerBits {
    uint64_t operator()(const void* p) const { return uint64_t(reinterpret_cast<uintptr_t>(p)); }
    uint64_t operator()(uint64_t nKey) const { return nKey; }
    template <class T>
    uint64_t operator()(const std::pair<const T*, int>& pin) const {
        return (*this)(static_cast<const void*>(pin.first)) ^ (uint64_t(uint32_t(pin.second)) << 48);
    }
};

// A map keyed by an object's address, or by a block's pin, in one array:
// open addressing with linear probing, at most half full. The indexes of a
// wiring pass hold an entry for every line, block and pin of a diagram of
// thousands and look them up at every connect step; a node for each entry
// would scatter them over the heap, and freeing them all takes as long as
// the lookups. An erased entry's followers move back into the gap, so that
// no search has to step over marks of erased entries.
// Other keys come with a hash of their own.
template <class Key, class Value, class Hash = PointerBits>
class CPointerMap {
public:
    size_t size() const { return m_nUsed; }
    bool empty() const { return m_nUsed == 0; }

    // The value of the key; null when the key has none.
    Value* Find(const Key& key) {
        if (m_slots.empty()) return nullptr;
        Slot& slot = m_slots[SlotOf(key)];
        return slot.bUsed ? &slot.value : nullptr;
    }
    const Value* Find(const Key& key) const { return const_cast<CPointerMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    // The value of the key, made from the arguments when the key is new; true with a new one.
    template <class... Args>
    std::pair<Value*, bool> TryEmplace(const Key& key, Args&&... args) {
        if (2 * (m_nUsed + 1) > m_slots.size()) Grow();
        Slot& slot = m_slots[SlotOf(key)];
        if (slot.bUsed) return {&slot.value, false};
        slot.key = key;
        slot.value = Value(std::forward<Args>(args)...);
        slot.bUsed = true;
        ++m_nUsed;
        return {&slot.value, true};
    }
    Value& operator[](const Key& key) { return *TryEmplace(key).first; }

    // Erases the key's entry; false when it had none.
    bool Erase(const Key& key) {
        if (m_slots.empty()) return false;
        size_t nGap = SlotOf(key);
        if (!m_slots[nGap].bUsed) return false;
        // The entries after the gap that would not be found past it move into it.
        for (size_t i = Next(nGap); m_slots[i].bUsed; i = Next(i)) {
            const size_t nHome = Home(m_slots[i].key);
            const bool bMoves = nGap <= i ? (nHome <= nGap || nHome > i) : (nHome <= nGap && nHome > i);
            if (!bMoves) continue;
            m_slots[nGap] = std::move(m_slots[i]);
            nGap = i;
        }
        m_slots[nGap] = Slot();
        --m_nUsed;
        return true;
    }

    // Room for n entries in all: a map filled with a known number of them
    // is made at its size once, not grown and refilled on the way.
    void Reserve(size_t n) {
        if (2 * n > m_slots.size()) Grow(2 * n);
    }

    void Clear() {
        m_slots.clear();
        m_nUsed = 0;
    }

    // Calls fn(key, value) with each entry, in no set order, until it returns true (then true).
    template <class Fn>
    bool AnyOf(Fn fn) const {
        for (const Slot& slot : m_slots)
            if (slot.bUsed && fn(slot.key, slot.value)) return true;
        return false;
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        bool bUsed = false;
    };

    // Addresses share their low bits (alignment) and their high bits (the
    // heap): the product's high bits mix them all.
    size_t Home(const Key& key) const {
        return size_t((uint64_t(Hash()(key)) * 0x9E3779B97F4A7C15ull) >> m_nShift);
    }
    size_t Next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }
    // The slot of the key, or the free slot where it would go.
    size_t SlotOf(const Key& key) const {
        size_t i = Home(key);
        while (m_slots[i].bUsed && !(m_slots[i].key == key)) i = Next(i);
        return i;
    }
    // To twice as many slots, or to nAtLeast rounded up to a power of two.
    void Grow(size_t nAtLeast = 0) {
        std::vector<Slot> old;
        old.swap(m_slots);
        size_t nSlots = old.empty() ? 16 : 2 * old.size();
        while (nSlots < nAtLeast) nSlots *= 2;
        m_slots.resize(nSlots);
        m_nShift = 64;
        for (size_t n = nSlots; n > 1; n /= 2) --m_nShift;
        for (Slot& s : old)
            if (s.bUsed) m_slots[SlotOf(s.key)] = std::move(s);
    }

    std::vector<Slot> m_slots;  // a power of two
    size_t m_nUsed = 0;
    int m_nShift = 64;
};
