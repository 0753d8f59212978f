#pragma once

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
        if (!IsDirect(nNumber)) {
            const auto it = m_others.find(nNumber);
            return it == m_others.end() ? Entry{} : it->second;
        }
        if (size_t(nNumber) >= m_direct.size()) return {};
        const int32_t nSlot = m_direct[size_t(nNumber)];
        if (nSlot > 0) return {m_objects[size_t(nSlot - 1)]};
        if (nSlot < 0) return {nullptr, -nSlot - 1};
        return {};
    }
    bool Contains(int nNumber) const { return !Find(nNumber).IsEmpty(); }
    bool IsEmpty() const { return m_nEntries == 0; }

    // Enters the number unless it has an entry.
    void Add(int nNumber, Entry entry) {
        if (!IsDirect(nNumber)) {
            if (m_others.try_emplace(nNumber, entry).second) ++m_nEntries;
            return;
        }
        if (m_direct.empty()) m_direct.resize(kDirectNumbers);
        int32_t& nSlot = m_direct[size_t(nNumber)];
        if (nSlot != 0) return;
        nSlot = SlotOf(entry);
        ++m_nEntries;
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
        if (!pObj) --m_nEntries;
        m_direct[size_t(nNumber)] = pObj ? SlotOf({pObj}) : 0;
    }
    void Clear() {
        m_direct.clear();
        m_objects.clear();
        m_others.clear();
        m_nEntries = 0;
    }

private:
    static constexpr int kDirectNumbers = 10240;
    static bool IsDirect(int nNumber) { return nNumber >= 0 && nNumber < kDirectNumbers; }
    // A table slot: k > 0 object k - 1, k < 0 record -k - 1.
    int32_t SlotOf(Entry entry) {
        if (!entry.pObj) return -entry.nRecord - 1;
        m_objects.push_back(entry.pObj);
        return int32_t(m_objects.size());
    }

    std::vector<int32_t> m_direct;
    std::vector<CBlockObj*> m_objects;
    std::unordered_map<int, Entry> m_others;
    size_t m_nEntries = 0;
};
