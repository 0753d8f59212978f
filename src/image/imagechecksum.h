#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The checksums and wire copies of a program image.

// The image checksum (region "LC" byte 0x3F8): the 32-bit sum of the settings
// image's little-endian 32-bit words from byte 0x400 to its end, plus every
// word of the block code, minus one for every word between the code size and
// 0x6000 (as if the code area were full size and 0xFF beyond the code).
uint32_t ImageChecksum(std::span<const uint8_t> settings, std::span<const uint8_t> code);

// The 32-bit sum of the little-endian 32-bit words of the buffer.
uint32_t SumOfLongWords(std::span<const uint8_t> bytes);

// The wire copy: the two bytes of every 16-bit word exchanged. The device
// communication sends it as 16-bit registers; an upload exchanges back the
// same way. An odd last byte is copied unchanged.
void MakeWireCopy(std::span<const uint8_t> source, std::vector<uint8_t>& wire);
