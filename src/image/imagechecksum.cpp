#include "image/imagechecksum.h"

#include "image/imageregions.h"

namespace {
constexpr size_t kChecksumStart = 0x400;
}

uint32_t SumOfLongWords(std::span<const uint8_t> bytes) {
    uint32_t nSum = 0;
    for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
        nSum += uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                uint32_t(bytes[i + 3]) << 24;
    return nSum;
}

uint32_t ImageChecksum(std::span<const uint8_t> settings, std::span<const uint8_t> code) {
    uint32_t nSum = settings.size() > kChecksumStart ? SumOfLongWords(settings.subspan(kChecksumStart)) : 0;
    nSum += SumOfLongWords(code);
    // Each absent word of the full-size code area reads FF FF FF FF, that is -1.
    if (code.size() < size_t(kMaxCodeBytes)) nSum -= uint32_t((size_t(kMaxCodeBytes) - code.size()) / 4);
    return nSum;
}

void MakeWireCopy(std::span<const uint8_t> source, std::vector<uint8_t>& wire) {
    wire.resize(source.size());
    size_t i = 0;
    for (; i + 2 <= source.size(); i += 2) {
        wire[i] = source[i + 1];
        wire[i + 1] = source[i];
    }
    if (i < source.size()) wire[i] = source[i];
}
