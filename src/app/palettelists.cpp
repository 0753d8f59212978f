#include "app/palettelists.h"

#include "app/globaltables.h"

namespace {
bool IsNewer(const PaletteContext& context) { return context.nSeriesByte > kNewerSeriesAbove; }
bool IsLadder(const PaletteContext& context) { return context.nDiagramKind != 1; }

std::vector<int> IdRange(int nFirst, int nLast) {
    std::vector<int> ids;
    for (int n = nFirst; n <= nLast; ++n) ids.push_back(n);
    return ids;
}

std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> ids;
    for (const auto& part : parts) ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

// The timers of the older series end before the astronomical clock.
constexpr size_t kOlderTimerCount = 12;
}  // namespace

std::vector<unsigned> PaletteCodes(int nCategory, const PaletteContext& context) {
    switch (nCategory) {
        case PALETTE_BSC:
            if (IsLadder(context)) return {g_arrPaletteBasic.at(1), g_arrPaletteBasic.at(3)};
            return g_arrPaletteBasic;
        case PALETTE_TMR:
            if (IsNewer(context)) return g_arrPaletteTimers;
            return {g_arrPaletteTimers.begin(),
                    g_arrPaletteTimers.begin() + std::min(kOlderTimerCount, g_arrPaletteTimers.size())};
        case PALETTE_IO:
            if (IsLadder(context)) return g_arrPaletteLadIO;
            return IsNewer(context) ? g_arrPaletteIONew : g_arrPaletteIO;
        case PALETTE_MISC:
            if (context.nSeriesByte == kWifiSeries) return g_arrPaletteMiscWifi;
            return IsNewer(context) ? g_arrPaletteMiscNew : g_arrPaletteMisc;
        case PALETTE_AUX:
            return IsNewer(context) ? g_arrPaletteAux : std::vector<unsigned>();
        case PALETTE_MATH:
            return IsNewer(context) ? g_arrPaletteMath : std::vector<unsigned>();
        case PALETTE_PROFILE:
            return IsNewer(context) ? g_arrPaletteProfile : std::vector<unsigned>();
        default:
            return {};
    }
}

PaletteNameSlot PaletteNameOf(int nCategory, const PaletteContext& context, int nIndex) {
    switch (nCategory) {
        case PALETTE_BSC:
            // The ladder list holds the edge gates at positions 1 and 3 of the basic list.
            return {PALETTE_BSC, IsLadder(context) ? 2 * nIndex + 1 : nIndex};
        case PALETTE_IO:
            if (IsLadder(context)) return {kPaletteLadderIoRow, nIndex};
            // The older list has no function key: its names skip that position.
            return {PALETTE_IO, !IsNewer(context) && nIndex >= 1 ? nIndex + 1 : nIndex};
        case PALETTE_MISC:
            if (IsNewer(context)) return {-1, nIndex};
            return {PALETTE_MISC, nIndex};
        default:
            return {nCategory, nIndex};
    }
}

std::vector<int> PaletteNameIds(int nRow, bool bChinese) {
    switch (nRow) {
        case PALETTE_BSC:
            return bChinese ? IdRange(1571, 1578) : std::vector<int>{450, 451, 455, 456, 452, 457, 454, 453};
        case PALETTE_TMR:
            return bChinese ? IdRange(1579, 1592) : std::vector<int>{460, 461, 462, 463, 464, 465, 477,
                                                                     478, 479, 492, 493, 494, 501, 502};
        case PALETTE_IO:
            return bChinese ? IdRange(1593, 1603)
                            : std::vector<int>{480, 500, 488, 473, 476, 481, 482, 483, 486, 487, 491};
        case PALETTE_MISC:
            return bChinese
                       ? Join({{1610, 1611, 1612}, IdRange(1614, 1618), IdRange(1626, 1629), {1631, 1632}})
                       : std::vector<int>{467, 495, 496, 497, 498, 499, 504,
                                          505, 506, 507, 508, 517, 518, 519};
        case PALETTE_AUX:
            return bChinese ? IdRange(1633, 1659)
                            : Join({IdRange(529, 544), {545, 568, 569}, IdRange(572, 577), {564, 578}});
        case PALETTE_MATH:
            return bChinese ? IdRange(1660, 1679) : Join({IdRange(546, 563), {566, 567}});
        case PALETTE_PROFILE:
            return {bChinese ? 1680 : 636};
        case kPaletteLadderIoRow:
            return bChinese ? IdRange(1604, 1609) : IdRange(520, 525);
        default:
            return {};
    }
}

std::vector<int> PaletteMiscNameIds(bool bChinese) {
    if (bChinese) return Join({IdRange(1610, 1632), IdRange(645, 648)});
    return Join({{467, 495, 496, 510, 497, 498, 499, 504, 505},
                 IdRange(511, 516),
                 {527, 506, 507, 508, 517, 528, 518, 519},
                 IdRange(645, 648)});
}
