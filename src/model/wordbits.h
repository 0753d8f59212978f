#pragma once

#include <cstdint>

// 1 when bit n (0..15) of the 16-bit word is set; 0 for any other bit number.
int GetWordBit(uint16_t w, int n);
// Sets bit n (0..15) of the word and returns it; other bit numbers leave it unchanged.
uint16_t SetWordBit(uint16_t& w, int n);
