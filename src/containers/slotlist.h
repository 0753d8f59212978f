#pragma once

#include <cstdint>
#include <vector>

// The place for a new item of a list whose freed places are taken again
// first: a new place at the end holds a default item, a freed one what it held.
template <class T>
uint32_t TakeSlot(std::vector<T>& items, std::vector<uint32_t>& freed) {
    if (freed.empty()) {
        items.emplace_back();
        return uint32_t(items.size() - 1);
    }
    const uint32_t nSlot = freed.back();
    freed.pop_back();
    return nSlot;
}
