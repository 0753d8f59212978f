#pragma once

#include <cstdint>

// The integer rules shared by the analog, word and mathematical blocks:
// doubles become integers by truncation toward zero, analog and mathematical
// results are limited to -32767 .. 32767, and a result stored as a word keeps
// its low 16 bits as a signed value.
namespace BlockArithmetic {

inline constexpr int kAnalogLimit = 32767;

// Truncates toward zero; values beyond the 64-bit range saturate, NaN gives 0,
// so no arithmetic of a block can reach undefined behaviour.
int64_t Truncate(double v);

// Limits to -32767 .. 32767 (not -32768).
double ClampAnalog(double v);

// Low 16 bits of an integer, sign-extended.
inline int ToWord(int64_t v) { return static_cast<int16_t>(static_cast<uint16_t>(v & 0xFFFF)); }

// Limits v to lo .. hi and truncates toward zero.
int LimitAndTruncate(double v, int lo, int hi);

// Scaling of an analog input word: w x gain + offset, rounded half away
// from zero on the first decimal, limited to -32767 .. 32767 and truncated.
int ScaleAnalog(double w, double gain, int offset);

}  // namespace BlockArithmetic
