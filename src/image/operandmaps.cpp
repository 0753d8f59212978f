#include "image/operandmaps.h"

#include <array>
#include <unordered_map>

namespace {

constexpr int kNoEntry = -1;
constexpr int kFirstType = 300;
constexpr int kLastType = 911;

struct ElementRange {
    int nType;
    int nArea;
    int nBase;
    int nMapSize;  // indices of the element operand map; 0 for none
};

// Element types with their area, number base and operand map size. 603 and
// 604 have an area but no operand map; 606 has its own all-0xFFFF map.
constexpr ElementRange kElements[] = {
    {600, AREA_INPUT, 100, 256},        {601, AREA_CURSOR_KEY, 1280, 4},   {602, AREA_SHIFT_BIT, 1000, 64},
    {603, AREA_STATUS_LOW, 1870, 0},    {604, AREA_STATUS_HIGH, 2900, 0},  {605, AREA_OUTPUT, 600, 128},
    {607, AREA_FLAG, 1316, 512},        {608, AREA_ANALOG_IN, 4000, 64},   {609, AREA_ANALOG_OUT, 4230, 32},
    {610, AREA_ANALOG_FLAG, 4288, 512}, {611, AREA_FUNCTION_KEY, 1300, 5},
};
constexpr int kOpenConnectorType = 606;
constexpr int kOpenConnectorMapSize = 128;

struct OperandMaps {
    std::array<int, kLastType - kFirstType + 1> nOpcode{};
    std::unordered_map<uint16_t, int> reverse;
};

void SetOpcode(OperandMaps& maps, int nType, int nValue) {
    maps.nOpcode[size_t(nType - kFirstType)] = nValue;
}

OperandMaps MakeMaps() {
    OperandMaps maps;
    maps.nOpcode.fill(kNoEntry);
    static constexpr std::pair<int, int> kListed[] = {
        {300, 0x0100}, {301, 0x0700}, {302, 0x0400}, {303, 0x0800}, {304, 0x0200}, {305, 0x0500},
        {306, 0x0600}, {307, 0x0300}, {400, 0x2140}, {401, 0x2240}, {402, 0x2F40}, {403, 0x2740},
        {404, 0x2A40}, {405, 0x3340}, {406, 0x2D40}, {407, 0x3040}, {408, 0x3140}, {409, 0x3240},
        {410, 0x2440}, {411, 0x2E40}, {412, 0x2840}, {413, 0x4840}, {800, 0x2B40}, {801, 0x29C0},
        {802, 0x2C40}, {803, 0x3640}, {804, 0x3540}, {805, 0x4240}, {806, 0x3940}, {807, 0x3A40},
        {808, 0x2500}, {809, 0x2300}, {810, 0x3440}, {811, 0x3740}, {812, 0x3800}, {813, 0x3B00},
        {814, 0x3C00}, {815, 0x4440}, {816, 0x4040}, {817, 0x4140}, {818, 0x43C0}, {819, 0x3E40},
        {820, 0x4700}, {821, 0x4640}, {822, 0x4540}, {823, 0x3D40}, {824, 0x6440}, {825, 0x6540},
        {826, 0x6640}, {827, 0x6740}, {847, 0x5A40}, {853, 0x5240}, {854, 0x5340}, {855, 0x6140},
        {856, 0x6240}, {860, 0x1D40}, {861, 0x1E40}, {862, 0x1F40}, {863, 0x2040}, {873, 0x5440},
        {874, 0x5540}, {875, 0x5640}, {876, 0x5740}, {877, 0x5840}, {878, 0x5940}, {879, 0x5B40},
    };
    for (const auto& [nType, nValue] : kListed) SetOpcode(maps, nType, nValue);
    for (int k = 0; k <= 16; ++k) SetOpcode(maps, 830 + k, 0x0B40 + 0x100 * k);
    for (int k = 0; k <= 8; ++k) SetOpcode(maps, 864 + k, 0x4940 + 0x100 * k);
    for (int k = 0; k <= 4; ++k) SetOpcode(maps, 848 + k, 0x5C40 + 0x100 * k);
    for (const ElementRange& element : kElements) SetOpcode(maps, element.nType, element.nArea << 4);
    SetOpcode(maps, kOpenConnectorType, 0xFFFF);

    for (int nType = kFirstType; nType <= kLastType; ++nType)
        if (IsFunctionBlockType(nType))
            maps.reverse[uint16_t(maps.nOpcode[size_t(nType - kFirstType)])] = nType;
    return maps;
}

const OperandMaps& BuiltMaps() {
    static const OperandMaps maps = MakeMaps();
    return maps;
}

const ElementRange* FindElement(int nType) {
    for (const ElementRange& element : kElements)
        if (element.nType == nType) return &element;
    return nullptr;
}

}  // namespace

bool IsFunctionBlockType(int nType) {
    return (nType >= 300 && nType <= 307) || (nType >= 400 && nType <= 413) ||
           (nType >= 800 && nType <= 827) || (nType >= 830 && nType <= 856) || (nType >= 860 && nType <= 879);
}

void BuildOperandMaps() {
    // The values never change: the first call fills the maps, later calls
    // would only overwrite every entry with the same value.
    BuiltMaps();
}

std::optional<uint16_t> OpcodeMapValue(int nType) {
    if (nType < kFirstType || nType > kLastType) return std::nullopt;
    const int nValue = BuiltMaps().nOpcode[size_t(nType - kFirstType)];
    if (nValue == kNoEntry) return std::nullopt;
    return uint16_t(nValue);
}

std::optional<uint16_t> ElementOperandMapValue(int nType, int nIndex) {
    if (nType == kOpenConnectorType)
        return nIndex >= 0 && nIndex < kOpenConnectorMapSize ? std::optional<uint16_t>(0xFFFF) : std::nullopt;
    const ElementRange* pElement = FindElement(nType);
    if (!pElement || nIndex < 0 || nIndex >= pElement->nMapSize) return std::nullopt;
    return uint16_t(((nIndex & 0xFF) << 8) | (pElement->nArea << 4) | (nIndex >> 8));
}

std::optional<int> TypeOfOpcodeMapValue(uint16_t wValue) {
    const auto& reverse = BuiltMaps().reverse;
    const auto it = reverse.find(wValue);
    if (it == reverse.end()) return std::nullopt;
    return it->second;
}

bool ElementAreaOf(int nType, int& nArea, int& nBase) {
    const ElementRange* pElement = FindElement(nType);
    if (!pElement) return false;
    nArea = pElement->nArea;
    nBase = pElement->nBase;
    return true;
}
