#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CBlockObj;

// A value for each pin (a block and a pin slot) of a pass over a whole
// diagram's lines, in one array probed in a row: a map of nodes allocates
// one per pin and reads a scattered node at every look-up. Sized once for
// the pins it is told of, grown when more come; entries are never erased.
template <class V>
class CPinSlots {
public:
    using Pin = std::pair<const CBlockObj*, int>;

    // Room for nPins pins with at most half the slots in use.
    explicit CPinSlots(size_t nPins) : m_slots(std::bit_ceil(2 * nPins + 2)) {}

    // The pin's value, made value-initialized when the pin is new. The pin's block is not null.
    V& operator[](const Pin& pin) {
        Slot* pSlot = &m_slots[SlotOf(pin)];
        if (!pSlot->pBlock) {
            if (2 * (m_nUsed + 1) > m_slots.size()) {
                Grow();
                pSlot = &m_slots[SlotOf(pin)];
            }
            pSlot->pBlock = pin.first;
            pSlot->nPin = pin.second;
            ++m_nUsed;
        }
        return pSlot->value;
    }
    // The pin's value, or null when it has none.
    const V* Find(const Pin& pin) const {
        const Slot& slot = m_slots[SlotOf(pin)];
        return slot.pBlock ? &slot.value : nullptr;
    }

private:
    struct Slot {
        const CBlockObj* pBlock = nullptr;  // null: a free slot
        int nPin = 0;
        V value{};
    };
    // The pin's slot, or the free slot where it would go.
    size_t SlotOf(const Pin& pin) const {
        const size_t nMask = m_slots.size() - 1;
        // Blocks lie a few hundred bytes apart: their addresses are mixed so
        // that neighbours do not crowd into neighbouring slots.
        const uint64_t nKey =
            (uint64_t(reinterpret_cast<uintptr_t>(pin.first)) ^ uint64_t(uint32_t(pin.second))) *
            0x9E3779B97F4A7C15ull;
        for (size_t i = size_t(nKey >> 32) & nMask;; i = (i + 1) & nMask) {
            const Slot& slot = m_slots[i];
            if (!slot.pBlock || (slot.pBlock == pin.first && slot.nPin == pin.second)) return i;
        }
    }

    void Grow() {
        std::vector<Slot> old(2 * m_slots.size());
        std::swap(old, m_slots);
        for (Slot& slot : old)
            if (slot.pBlock) m_slots[SlotOf({slot.pBlock, slot.nPin})] = std::move(slot);
    }

    std::vector<Slot> m_slots;  // a power of two, at most half in use
    size_t m_nUsed = 0;
};
