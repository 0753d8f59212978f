#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "model/blockobj.h"

// The document's object list: it owns the diagram objects in list order and
// keeps an index from block number to the first object of that number, so
// that a lookup by number takes constant time.
//
// Every change of the list goes through the members below and keeps the
// index. Code that renumbers objects of the list calls Reindex afterwards.
// Should it not, a number that no other object has is still found: an entry
// whose object no longer has its number, and a number without an entry, are
// confirmed by one walk of the list, which then rebuilds the index (so a
// number that is not in the list costs one walk, as every lookup did before
// the index). Only an object renumbered to the number of a later one needs
// the Reindex to be found first.
class CBlockList {
public:
    using value_type = std::unique_ptr<CBlockObj>;
    using const_iterator = std::vector<value_type>::const_iterator;
    using const_reverse_iterator = std::vector<value_type>::const_reverse_iterator;

    CBlockList() = default;
    CBlockList(const CBlockList&) = delete;
    CBlockList& operator=(const CBlockList&) = delete;

    // ---- Reading, in list order. The elements cannot be replaced through
    // these: the list and its index change only through the members below.
    const_iterator begin() const { return m_objects.begin(); }
    const_iterator end() const { return m_objects.end(); }
    const_reverse_iterator rbegin() const { return m_objects.rbegin(); }
    const_reverse_iterator rend() const { return m_objects.rend(); }
    size_t size() const { return m_objects.size(); }
    bool empty() const { return m_objects.empty(); }
    const value_type& operator[](size_t i) const { return m_objects[i]; }
    const value_type& at(size_t i) const { return m_objects.at(i); }
    const value_type& front() const { return m_objects.front(); }
    const value_type& back() const { return m_objects.back(); }

    // ---- Changing the list.
    void push_back(value_type pObj);
    const value_type& emplace_back(value_type pObj);
    const_iterator insert(const_iterator pos, value_type pObj);
    const_iterator erase(const_iterator pos);
    const_iterator erase(const_iterator first, const_iterator last);
    // Deletes every object the predicate accepts (the others keep their order);
    // the number deleted.
    template <class Pred>
    size_t EraseIf(Pred pred) {
        const size_t n = std::erase_if(m_objects, [&](const value_type& p) { return pred(p); });
        if (n) Reindex();
        return n;
    }
    void pop_back();
    void clear();
    // Deletes the objects from position n on.
    void Truncate(size_t n);
    // Takes every object out of the list (the list is then empty).
    std::vector<value_type> TakeAll();
    // Replaces the list by these objects, deleting the old ones.
    void Assign(std::vector<value_type> objects);
    friend void swap(CBlockList& a, CBlockList& b) noexcept;

    // ---- Lookup by number.
    // The first object in list order with that number; null when none.
    CBlockObj* FindByNumber(int nNumber) const;
    // Builds the index again, after numbers were written directly.
    void Reindex() const;

private:
    // Number -> object, by open addressing: a lookup or an entry costs no
    // allocation, as a document of a thousand blocks is indexed at each load.
    class NumberIndex {
    public:
        // The object of the number; null when the number has no entry.
        CBlockObj* Find(int nNumber) const;
        // The entry of the number, null when it is new.
        CBlockObj*& Entry(int nNumber);
        void Erase(int nNumber);
        // Erases every entry of the object.
        void EraseObject(const CBlockObj* pObj);
        void Clear();
        void Reserve(size_t nEntries);
        void Swap(NumberIndex& other) noexcept;

    private:
        struct Slot {
            int nNumber = 0;
            CBlockObj* pObj = nullptr;  // null: a free slot
        };
        size_t Home(int nNumber) const;
        size_t Next(size_t i) const { return (i + 1) & (m_slots.size() - 1); }
        // The slot of the number, or of the first free slot where it would go.
        size_t SlotOf(int nNumber) const;
        void Rehash(size_t nSlots);

        std::vector<Slot> m_slots;  // a power of two, at most half used
        size_t m_nUsed = 0;
    };

    void IndexAppended(CBlockObj* pObj);
    void Unindex(const CBlockObj* pObj);
    CBlockObj* WalkFor(int nNumber) const;

    std::vector<value_type> m_objects;
    // Number -> first object with it. Every entry points into m_objects.
    mutable NumberIndex m_index;
};
