#pragma once

#include <cstddef>

#include "containers/pointermap.h"

// Objects by address, in the one array of a pointer map: an index of a
// pass takes in every block and line of a diagram and each one the pass
// adds, and a node for each would cost an allocation and a scattered read.
class CPointerSet {
public:
    bool Contains(const void* p) const { return m_map.Contains(p); }
    // False when it was there already.
    bool Insert(const void* p) { return m_map.TryEmplace(p).second; }
    // False when it was not there.
    bool Erase(const void* p) { return m_map.Erase(p); }
    void Clear() { m_map.Clear(); }
    // Room for n objects in all.
    void Reserve(size_t n) { m_map.Reserve(n); }
    size_t Size() const { return m_map.size(); }
    bool IsEmpty() const { return m_map.empty(); }
    // Calls fn(p) with each object, in no set order, until it returns true (then true).
    template <class Fn>
    bool AnyOf(Fn fn) const {
        return m_map.AnyOf([&](const void* p, bool) { return fn(p); });
    }

private:
    CPointerMap<const void*, bool> m_map;
};
