#include "model/blocklist.h"

#include <algorithm>
#include <utility>

// ---- The number index

size_t CBlockList::NumberIndex::Home(int nNumber) const {
    return static_cast<size_t>(static_cast<uint32_t>(nNumber) * 0x9E3779B1u) & (m_slots.size() - 1);
}

size_t CBlockList::NumberIndex::SlotOf(int nNumber) const {
    size_t i = Home(nNumber);
    while (m_slots[i].pObj && m_slots[i].nNumber != nNumber) i = Next(i);
    return i;
}

CBlockObj* CBlockList::NumberIndex::Find(int nNumber) const {
    if (m_slots.empty()) return nullptr;
    return m_slots[SlotOf(nNumber)].pObj;
}

CBlockObj*& CBlockList::NumberIndex::Entry(int nNumber) {
    if (2 * (m_nUsed + 1) > m_slots.size()) Rehash(std::max<size_t>(16, 2 * m_slots.size()));
    Slot& slot = m_slots[SlotOf(nNumber)];
    if (!slot.pObj) {
        slot.nNumber = nNumber;
        ++m_nUsed;
    }
    return slot.pObj;
}

void CBlockList::NumberIndex::Erase(int nNumber) {
    if (m_slots.empty()) return;
    size_t i = SlotOf(nNumber);
    if (!m_slots[i].pObj) return;
    // Later entries of the probe run move up into the gap, so that no search stops short at it.
    for (size_t j = Next(i); m_slots[j].pObj; j = Next(j)) {
        const size_t home = Home(m_slots[j].nNumber);
        const bool bStays = i <= j ? (home > i && home <= j) : (home > i || home <= j);
        if (bStays) continue;
        m_slots[i] = m_slots[j];
        i = j;
    }
    m_slots[i] = Slot();
    --m_nUsed;
}

void CBlockList::NumberIndex::EraseObject(const CBlockObj* pObj) {
    std::vector<int> numbers;
    for (const Slot& slot : m_slots)
        if (slot.pObj == pObj) numbers.push_back(slot.nNumber);
    for (int n : numbers) Erase(n);
}

void CBlockList::NumberIndex::Clear() {
    std::fill(m_slots.begin(), m_slots.end(), Slot());
    m_nUsed = 0;
}

void CBlockList::NumberIndex::Reserve(size_t nEntries) {
    size_t nSlots = std::max<size_t>(16, m_slots.size());
    while (nSlots < 2 * nEntries) nSlots *= 2;
    if (nSlots > m_slots.size()) Rehash(nSlots);
}

void CBlockList::NumberIndex::Swap(NumberIndex& other) noexcept {
    m_slots.swap(other.m_slots);
    std::swap(m_nUsed, other.m_nUsed);
}

void CBlockList::NumberIndex::Rehash(size_t nSlots) {
    std::vector<Slot> old = std::exchange(m_slots, std::vector<Slot>(nSlots));
    for (const Slot& slot : old)
        if (slot.pObj) m_slots[SlotOf(slot.nNumber)] = slot;
}

// ---- The list

void CBlockList::IndexAppended(CBlockObj* pObj) {
    // An entry whose object has lost the number gives way to the new object;
    // one whose object still has it stays, being earlier in the list.
    CBlockObj*& pEntry = m_index.Entry(pObj->m_nNumber);
    if (!pEntry || pEntry->m_nNumber != pObj->m_nNumber) pEntry = pObj;
}

void CBlockList::Unindex(const CBlockObj* pObj) {
    // A later object of the same number is found again by the walk of a lookup.
    if (m_index.Find(pObj->m_nNumber) == pObj) {
        m_index.Erase(pObj->m_nNumber);
        return;
    }
    // Not the entry of its number: a later object of a shared number, or one
    // whose number was written directly and whose entry is under the old one.
    m_index.EraseObject(pObj);
}

void CBlockList::push_back(value_type pObj) {
    IndexAppended(pObj.get());
    m_objects.push_back(std::move(pObj));
}

const CBlockList::value_type& CBlockList::emplace_back(value_type pObj) {
    push_back(std::move(pObj));
    return m_objects.back();
}

CBlockList::const_iterator CBlockList::insert(const_iterator pos, value_type pObj) {
    if (pos == m_objects.end()) {
        push_back(std::move(pObj));
        return m_objects.end() - 1;
    }
    const int nNumber = pObj->m_nNumber;
    const auto it = m_objects.insert(pos, std::move(pObj));
    // Inserted before others: it is the first of its number unless an
    // earlier object has the number too, which only a walk can tell.
    CBlockObj*& pEntry = m_index.Entry(nNumber);
    if (pEntry && pEntry->m_nNumber == nNumber)
        Reindex();
    else
        pEntry = it->get();
    return it;
}

CBlockList::const_iterator CBlockList::erase(const_iterator pos) {
    Unindex(pos->get());
    return m_objects.erase(pos);
}

CBlockList::const_iterator CBlockList::erase(const_iterator first, const_iterator last) {
    const auto it = m_objects.erase(first, last);
    Reindex();
    return it;
}

void CBlockList::pop_back() {
    Unindex(m_objects.back().get());
    m_objects.pop_back();
}

void CBlockList::clear() {
    m_index.Clear();
    m_objects.clear();
}

void CBlockList::Truncate(size_t n) {
    if (n < m_objects.size()) erase(m_objects.begin() + std::ptrdiff_t(n), m_objects.end());
}

std::vector<CBlockList::value_type> CBlockList::TakeAll() {
    m_index.Clear();
    return std::exchange(m_objects, {});
}

void CBlockList::Assign(std::vector<value_type> objects) {
    m_objects = std::move(objects);
    Reindex();
}

void swap(CBlockList& a, CBlockList& b) noexcept {
    a.m_objects.swap(b.m_objects);
    a.m_index.Swap(b.m_index);
}

CBlockObj* CBlockList::FindByNumber(int nNumber) const {
    if (CBlockObj* pObj = m_index.Find(nNumber); pObj && pObj->m_nNumber == nNumber) return pObj;
    return WalkFor(nNumber);
}

CBlockObj* CBlockList::WalkFor(int nNumber) const {
    CBlockObj* pFound = nullptr;
    for (const value_type& p : m_objects)
        if (p->m_nNumber == nNumber) {
            pFound = p.get();
            break;
        }
    // Found after all, or a stale entry: a number was written past the list.
    if (pFound || m_index.Find(nNumber)) Reindex();
    return pFound;
}

void CBlockList::Reindex() const {
    m_index.Clear();
    m_index.Reserve(m_objects.size());
    // The first object of a number keeps the entry.
    for (const value_type& p : m_objects) {
        CBlockObj*& pEntry = m_index.Entry(p->m_nNumber);
        if (!pEntry) pEntry = p.get();
    }
}
