#pragma once

#include <cstdint>

// Little-endian stores into the working buffers of the program image (the
// wire copy exchanges the byte pairs later). Values are cut to their width.

inline void PutWord(uint8_t* p, int64_t nValue) {
    p[0] = uint8_t(nValue);
    p[1] = uint8_t(nValue >> 8);
}

inline void PutLong(uint8_t* p, int64_t nValue) {
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(nValue >> (8 * i));
}
