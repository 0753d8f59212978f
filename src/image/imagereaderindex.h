#pragma once

#include <climits>
#include <cstdint>
#include <unordered_map>
#include <vector>

class CBlockObj;

// The upload reader's objects and element records by number; the first
// entry of a number wins. The numbers an image gives lie below
// kDirectNumbers and are looked up in a table: a full output region names a
// thousand elements, and a map node for each would be an allocation each.
class RebuiltIndex {
public:
    // An object, or the index of an element record; neither when empty.
    struct Entry {
        CBlockObj* pObj = nullptr;
        int nRecord = -1;
        bool IsEmpty() const { return !pObj && nRecord < 0; }
    };

    Entry Find(int nNumber) const {
        if (IsDirect(nNumber)) {
            const int16_t nSlot = size_t(nNumber) < m_direct.size() ? m_direct[size_t(nNumber)] : 0;
            if (nSlot > 0) return {m_objects[size_t(nSlot - 1)]};
            if (nSlot != kElsewhere) return nSlot < 0 ? Entry{nullptr, -nSlot - 1} : Entry{};
        }
        const auto it = m_others.find(nNumber);
        return it == m_others.end() ? Entry{} : it->second;
    }
    bool Contains(int nNumber) const { return !Find(nNumber).IsEmpty(); }
    bool IsEmpty() const { return m_nEntries == 0; }

    // Enters the number unless it has an entry.
    void Add(int nNumber, Entry entry) {
        if (IsDirect(nNumber)) {
            if (m_direct.empty()) m_direct.resize(kDirectNumbers);
            int16_t& nSlot = m_direct[size_t(nNumber)];
            if (nSlot != 0) return;
            nSlot = SlotOf(entry);
            if (nSlot != kElsewhere) {
                ++m_nEntries;
                return;
            }
        }
        if (m_others.try_emplace(nNumber, entry).second) ++m_nEntries;
    }
    // The number's record became this object; null: it was not made, and the
    // number has no entry.
    void Replace(int nNumber, CBlockObj* pObj) {
        if (!IsDirect(nNumber)) {
            if (pObj)
                m_others[nNumber] = {pObj};
            else if (m_others.erase(nNumber))
                --m_nEntries;
            return;
        }
        if (size_t(nNumber) >= m_direct.size() || m_direct[size_t(nNumber)] == 0) return;
        int16_t& nSlot = m_direct[size_t(nNumber)];
        if (nSlot == kElsewhere) m_others.erase(nNumber);
        if (!pObj) {
            nSlot = 0;
            --m_nEntries;
            return;
        }
        nSlot = SlotOf({pObj});
        if (nSlot == kElsewhere) m_others[nNumber] = {pObj};
    }
    void Clear() {
        m_direct.clear();
        m_objects.clear();
        m_others.clear();
        m_nEntries = 0;
    }

private:
    static constexpr int kDirectNumbers = 10240;
    // A table slot: k > 0 object k - 1, k < 0 record -k - 1, kElsewhere: in
    // m_others, for an object or record beyond what a slot holds. Slots of
    // 16 bits keep the table, set up afresh for each image, small.
    static constexpr int16_t kElsewhere = INT16_MIN;
    static constexpr size_t kMaxInSlot = INT16_MAX;
    static bool IsDirect(int nNumber) { return nNumber >= 0 && nNumber < kDirectNumbers; }
    int16_t SlotOf(Entry entry) {
        if (!entry.pObj) return size_t(entry.nRecord) < kMaxInSlot ? int16_t(-entry.nRecord - 1) : kElsewhere;
        if (m_objects.size() >= kMaxInSlot) return kElsewhere;
        m_objects.push_back(entry.pObj);
        return int16_t(m_objects.size());
    }

    std::vector<int16_t> m_direct;
    std::vector<CBlockObj*> m_objects;
    std::unordered_map<int, Entry> m_others;
    size_t m_nEntries = 0;
};
