#pragma once

#include <cstdint>

// The display codes of the older device generation (series byte below 0x51):
// block names and message texts written for it are converted character by
// character, and the upload reader converts them back. Both maps hold the same
// 95 pairs (printable ASCII 32..126); a key without an entry converts to 0.

// The display code of a character; 0 when it has none.
uint8_t LcdCodeOfChar(char16_t ch);
// The character of a display code; 0 when the code has none.
char16_t CharOfLcdCode(uint8_t byCode);
