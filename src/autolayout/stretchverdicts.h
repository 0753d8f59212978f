#pragma once

#include <QPoint>
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// Answers about the stretches of routes, each asked once: the lines a spot
// search routes share many stretches, and a verdict on one is the same
// for every route it is part of. Kept in one open table by the stretch's
// ends: a search asks tens of thousands of times, and most answers are known.
// The table is kept from search to search: a new search only forgets the
// answers (slots of an earlier search count as free), with no allocation.
class CStretchVerdicts {
public:
    enum Question { kClearOfTexts, kApart, kNotBeside, kClearDown, kQuestions };
    // Forgets every answer, for a new search.
    void Forget() {
        m_nUsed = 0;
        if (++m_nSearch) return;
        // After four billion searches the numbers come round: every slot is freed once.
        for (Slot& slot : m_slots) slot.nSearch = 0;
        m_nSearch = 1;
    }
    // The answer for the stretch from a to b, judge(a, b) the first time it is asked.
    template <class Judge>
    bool Get(QPoint a, QPoint b, Question question, Judge judge) {
        size_t nSlot = SlotOf(a, b);
        if (m_slots[nSlot].verdicts[question] < 0) {
            const size_t nSlots = m_slots.size();
            const bool bYes = judge(a, b);
            // The judge may have asked of other stretches, and the table grown.
            if (m_slots.size() != nSlots) nSlot = SlotOf(a, b);
            m_slots[nSlot].verdicts[question] = bYes ? 1 : 0;
            return bYes;
        }
        return m_slots[nSlot].verdicts[question] == 1;
    }
    // The answer for the stretch when it is known: -1 unknown, 0 no, 1 yes.
    int Known(QPoint a, QPoint b, Question question) const {
        if (m_slots.empty()) return -1;
        const size_t nMask = m_slots.size() - 1;
        for (size_t n = HashOf(a, b) & nMask;; n = (n + 1) & nMask) {
            const Slot& slot = m_slots[n];
            if (slot.nSearch != m_nSearch) return -1;
            if (slot.a == a && slot.b == b) return slot.verdicts[question];
        }
    }
    // Whether the answer is yes for every stretch of the route.
    template <class Judge>
    bool All(const std::vector<QPoint>& route, Question question, Judge judge) {
        for (size_t i = 0; i + 1 < route.size(); ++i)
            if (!Get(route[i], route[i + 1], question, judge)) return false;
        return true;
    }

private:
    struct Slot {
        QPoint a, b;
        uint32_t nSearch = 0;                                     // the search that took it
        std::array<int8_t, kQuestions> verdicts{-1, -1, -1, -1};  // unknown, no, yes
    };
    static size_t HashOf(QPoint a, QPoint b) {
        const uint64_t nFrom = (uint64_t(uint32_t(a.x())) << 32) | uint32_t(a.y());
        const uint64_t nTo = (uint64_t(uint32_t(b.x())) << 32) | uint32_t(b.y());
        const uint64_t n = (nFrom * 0x9E3779B97F4A7C15u) ^ (nTo * 0xC2B2AE3D27D4EB4Fu);
        return size_t(n ^ (n >> 29));
    }
    // The stretch's slot, taken when it has none.
    size_t SlotOf(QPoint a, QPoint b) {
        if (2 * (m_nUsed + 1) > m_slots.size()) Grow();
        const size_t nMask = m_slots.size() - 1;
        for (size_t n = HashOf(a, b) & nMask;; n = (n + 1) & nMask) {
            Slot& slot = m_slots[n];
            if (slot.nSearch != m_nSearch) {
                slot = {a, b, m_nSearch, {-1, -1, -1, -1}};
                ++m_nUsed;
                return n;
            }
            if (slot.a == a && slot.b == b) return n;
        }
    }
    void Grow() {
        std::vector<Slot> old(std::max<size_t>(kFirstSlots, 2 * m_slots.size()));
        old.swap(m_slots);
        const size_t nMask = m_slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.nSearch != m_nSearch) continue;
            size_t n = HashOf(slot.a, slot.b) & nMask;
            while (m_slots[n].nSearch == m_nSearch) n = (n + 1) & nMask;
            m_slots[n] = slot;
        }
    }

    // Most searches judge few stretches: the table starts small.
    static constexpr size_t kFirstSlots = 64;
    std::vector<Slot> m_slots;
    size_t m_nUsed = 0;
    uint32_t m_nSearch = 1;  // slots of no search hold 0
};
