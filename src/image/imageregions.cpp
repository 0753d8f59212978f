#include "image/imageregions.h"

#include <string_view>

namespace {

constexpr ImageRegion s_ImageRegions[] = {
    {0, u"LC", 0x0000, 0x0400}, {0, u"A", 0x0400, 0x0200},  {0, u"B", 0x0600, 0x0800},
    {0, u"C", 0x0E00, 0x0800},  {0, u"E", 0x1600, 0x0100},  {0, u"F", 0x1700, 0x0400},
    {0, u"G1", 0x1B00, 0x0040}, {0, u"G2", 0x1B40, 0x0400}, {0, u"H", 0x1F40, 0x0100},
    {0, u"PW", 0x2040, 0x0100}, {0, u"PS", 0x2140, 0x0002}, {0, u"K", 0x2142, 0x0010},
    {0, u"M1", 0x2152, 0x0002}, {0, u"M2", 0x2154, 0x0002}, {0, u"V1", 0x2156, 0x0002},
    {0, u"V2", 0x2158, 0x0002}, {0, u"PR", 0x215A, 0x0002}, {0, u"L", 0x215C, 0x0010},
    {0, u"RD", 0x216C, 0x0006}, {0, u"CM", 0x2172, 0x00B0}, {0, u"ID", 0x2222, 0x0010},
    {0, u"HT", 0x2232, 0x0002}, {0, u"LT", 0x2234, 0x0002}, {0, u"KV", 0x2236, 0x0002},
    {0, u"QT", 0x2238, 0x0020}, {0, u"FV", 0x2258, 0x0040}, {0, u"RV", 0x2298, 0x0268},
    {0, u"DL", 0x2500, 0x0300}, {1, u"J", 0x0000, 0x6000},
};

}  // namespace

std::span<const ImageRegion> ImageRegions() { return s_ImageRegions; }

const ImageRegion* FindImageRegion(const char16_t* pszName) {
    const std::u16string_view name(pszName);
    for (const ImageRegion& region : s_ImageRegions)
        if (name == std::u16string_view(region.szName)) return &region;
    return nullptr;
}
