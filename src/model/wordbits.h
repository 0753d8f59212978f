#pragma once

#include <cstdint>

// 1 when bit n (0..15) of the 16-bit word is set; 0 for any other bit number.
int GetWordBit(uint16_t w, int n);
// Sets bit n (0..15) of the word and returns it; other bit numbers leave it unchanged.
uint16_t SetWordBit(uint16_t& w, int n);
// Clears bit n (0..15) of the word and returns it; other bit numbers leave it unchanged.
uint16_t ClearWordBit(uint16_t& w, int n);
// ORs the value shifted left by n into the word; bits shifted past bit 15 are lost.
uint16_t PutWordBits(uint16_t& w, int n, uint32_t nValue);
