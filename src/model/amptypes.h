#pragma once

// The one-input mathematical functions whose only parameter is the
// amplification Amp (m_dExtra): square root, square, exponent and the six
// angle functions. Their legends show only Amp, and their device record
// carries it as the 32-bit value Amp x 100 in place of a parameter word.
constexpr bool IsAmpOnlyMathFunction(int nType) {
    return nType == 865 || nType == 869 || nType == 870 || (nType >= 873 && nType <= 878);
}
