#include "model/wordbits.h"

int GetWordBit(uint16_t w, int n) {
    const int nBit = n & 31;
    return nBit < 16 && (w >> nBit) & 1 ? 1 : 0;
}

uint16_t SetWordBit(uint16_t& w, int n) {
    const int nBit = n & 31;
    if (nBit < 16) w = static_cast<uint16_t>(w | (1u << nBit));
    return w;
}
