#pragma once

#include <array>
#include <cstdint>
#include <span>

// The named regions of the device program image. Section 0 is the settings
// image of 10240 bytes, tiled by the first 28 regions without gaps; section 1
// is the block code region "J". Offsets and sizes are part of the device
// format; the index of an entry is the region number the upload reader uses.

constexpr int kSettingsImageBytes = 0x2800;  // section 0
constexpr int kMaxCodeBytes = 0x6000;        // section J at most
constexpr int kClearImageBytes = 0x2180;     // the all-0xFF area sent by a device clear

// Word 0 of region "C" on the newer generation: the analog input filter time
// in milliseconds, by the document's filter index 0..4.
constexpr std::array<int, 5> kAnalogFilterMs = {100, 200, 400, 800, 1000};

struct ImageRegion {
    uint8_t nSection;    // 0 settings image, 1 block code
    char16_t szName[3];  // two characters used, terminated
    uint16_t nOffset;    // byte offset inside the section
    uint16_t nSize;      // bytes
};

// The 29 regions in table order.
std::span<const ImageRegion> ImageRegions();

// The first entry whose name equals pszName exactly; null when none.
const ImageRegion* FindImageRegion(const char16_t* pszName);
