#include "model/wordbits.h"

int GetWordBit(uint16_t w, int n) { return n >= 0 && n < 16 && (w >> n) & 1 ? 1 : 0; }

uint16_t SetWordBit(uint16_t& w, int n) {
    if (n >= 0 && n < 16) w = static_cast<uint16_t>(w | (1u << n));
    return w;
}

uint16_t ClearWordBit(uint16_t& w, int n) {
    if (n >= 0 && n < 16) w = static_cast<uint16_t>(w & ~(1u << n));
    return w;
}

uint16_t PutWordBits(uint16_t& w, int n, uint32_t nValue) {
    if (n >= 0 && n < 16) w = static_cast<uint16_t>(w | ((nValue << n) & 0xFFFFu));
    return w;
}
