#pragma once

#include <cstdint>

// 1 when bit n of the 16-bit word is set, else 0; n is taken modulo 32, so
// bit numbers 16 and above give 0.
int GetWordBit(uint16_t w, int n);
// Sets bit n of the word (n modulo 32; 16 and above leave the word unchanged) and returns it.
uint16_t SetWordBit(uint16_t& w, int n);
