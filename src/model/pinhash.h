#pragma once

// A block's pin (the block and the pin slot) as the key of an unordered
// set or map: the lookups of passes over thousands of pins.
#include <cstddef>
#include <functional>
#include <utility>

class CBlockObj;

struct PinHash {
    size_t operator()(const std::pair<const CBlockObj*, int>& pin) const {
        return std::hash<const void*>()(pin.first) ^ static_cast<size_t>(pin.second);
    }
};
