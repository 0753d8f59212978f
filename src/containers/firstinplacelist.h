#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// A growing list whose first item lives in the list's own room: an index
// that keeps a list for each of thousands of coordinates, most of which
// hold one item, then allocates nothing for those and reads their item
// where it reads the list. More items move to the heap, the room doubling
// from nFirstHeapRoom on. T is trivially copyable.
template <class T, size_t nFirstHeapRoom = 4>
class CFirstInPlaceList {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    CFirstInPlaceList() = default;
    CFirstInPlaceList(CFirstInPlaceList&& other) noexcept { TakeFrom(other); }
    CFirstInPlaceList& operator=(CFirstInPlaceList&& other) noexcept {
        if (this != &other) TakeFrom(other);
        return *this;
    }
    CFirstInPlaceList(const CFirstInPlaceList&) = delete;
    CFirstInPlaceList& operator=(const CFirstInPlaceList&) = delete;

    T* data() { return m_pData; }
    const T* data() const { return m_pData; }
    size_t size() const { return m_nSize; }
    bool empty() const { return m_nSize == 0; }
    T* begin() { return m_pData; }
    T* end() { return m_pData + m_nSize; }
    const T* begin() const { return m_pData; }
    const T* end() const { return m_pData + m_nSize; }
    T& operator[](size_t n) { return m_pData[n]; }
    const T& operator[](size_t n) const { return m_pData[n]; }
    T& front() { return m_pData[0]; }
    const T& front() const { return m_pData[0]; }
    T& back() { return m_pData[m_nSize - 1]; }
    const T& back() const { return m_pData[m_nSize - 1]; }

    void push_back(const T& item) {
        if (m_nSize == m_nRoom) Grow();
        m_pData[m_nSize++] = item;
    }
    // Keeps the first n items (n not above the size).
    void Truncate(size_t n) { m_nSize = uint32_t(n); }

private:
    void Grow() {
        const size_t nRoom = m_pHeap ? 2 * size_t(m_nRoom) : std::max<size_t>(nFirstHeapRoom, m_nRoom + 1);
        auto pHeap = std::make_unique_for_overwrite<T[]>(nRoom);
        std::copy(begin(), end(), pHeap.get());
        m_pHeap = std::move(pHeap);
        m_pData = m_pHeap.get();
        m_nRoom = uint32_t(nRoom);
    }
    void TakeFrom(CFirstInPlaceList& other) {
        m_pHeap = std::move(other.m_pHeap);
        m_nSize = std::exchange(other.m_nSize, 0);
        m_nRoom = std::exchange(other.m_nRoom, 1);
        if (m_pHeap) {
            m_pData = m_pHeap.get();
        } else {
            m_first = other.m_first;
            m_pData = &m_first;
        }
        other.m_pData = &other.m_first;
    }

    T* m_pData = &m_first;
    std::unique_ptr<T[]> m_pHeap;
    uint32_t m_nSize = 0;
    uint32_t m_nRoom = 1;
    T m_first{};
};
