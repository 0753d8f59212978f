#include "view/viewplacelimits.h"

namespace PlaceLimits {

namespace {

// Device code bytes by inclusive type-code range, for the types with a fixed cost.
struct CostRange {
    int nFirst;
    int nLast;
    int nCost;
};

const CostRange kCosts[] = {
    {307, 307, 4},  {306, 306, 8},  {400, 400, 8},  {404, 404, 8},  {808, 808, 8},  {810, 811, 8},
    {820, 820, 8},  {831, 833, 8},  {838, 843, 8},  {846, 846, 8},  {860, 863, 8},  {866, 868, 8},
    {871, 872, 8},  {853, 854, 10}, {300, 305, 12}, {401, 403, 12}, {406, 408, 12}, {805, 805, 12},
    {809, 809, 12}, {824, 827, 12}, {844, 845, 12}, {847, 847, 12}, {851, 851, 12}, {864, 865, 12},
    {869, 870, 12}, {873, 878, 12}, {405, 405, 16}, {409, 409, 16}, {412, 413, 16}, {802, 802, 16},
    {804, 804, 16}, {807, 807, 16}, {821, 823, 16}, {830, 830, 16}, {849, 849, 16}, {856, 856, 16},
    {813, 813, 18}, {852, 852, 18}, {410, 410, 20}, {806, 806, 20}, {815, 816, 20}, {850, 850, 22},
    {800, 801, 24}, {803, 803, 24}, {819, 819, 24}, {848, 848, 24}, {855, 855, 24}, {817, 818, 28},
};

struct Refusal {
    int nType;
    int nStringId;
};

const Refusal kRefusals[] = {
    {600, 570}, {601, 579}, {602, 580}, {603, 583}, {604, 584}, {605, 571}, {606, 581}, {607, 582},
    {608, 585}, {609, 586}, {610, 587}, {611, 605}, {700, 603}, {701, 606}, {702, 616}, {703, 600},
    {704, 600}, {705, 599}, {810, 592}, {812, 593}, {820, 624}, {911, 637}, {410, 591},
};

struct Text {
    int nStringId;
    const char16_t* pszEnglish;
};

const Text kTexts[] = {
    {336, u"your program has taken %d blocks,can't  add new block"},
    {339, u"ERROR: Block can not be placed out side of the FBD base"},
    {570, u"All available Inputs are in use!"},
    {571, u"All available Outputs are in use!"},
    {579, u"All available Cursors are in use!"},
    {580, u"All available Shifts are in use!"},
    {581, u"All available Open Connectors are in use!"},
    {582, u"All available Flags are in use!"},
    {583, u"All available Status-Lows are in use!"},
    {584, u"All available Status-Highs are in use!"},
    {585, u"All available Analog Inputs are in use!"},
    {586, u"All available Analog Outputs are in use!"},
    {587, u"All available Analog Flags are in use!"},
    {591, u"All available Weekly Timer Blocks are in use!"},
    {592, u"All available Message Text Blocks are in use!"},
    {593, u"All available Shift Register Blocks are in use!"},
    {599, u"All available Analog Outputs are in use!"},
    {600, u"All Available Relay Coils/Inverted outputs are in use!"},
    {603, u"All Available Make contacts are in use!"},
    {605, u"All Available TD Function Keys are in use!"},
    {606, u"All Available Break contacts are in use!"},
    {612, u"Insufficient Resources to create/paste the blocks."},
    {616, u"All Available Analog contacts are in use!"},
    {624, u"All available Analog filter Blocks are in use!"},
    {637, u"All available Data Log Block is in use!"},
};

}  // namespace

int PrecheckCost(int nType, uint8_t bySeries) {
    const bool bOlder = bySeries < 0x51;
    switch (nType) {
        case 411:
            return bOlder ? 8 : 14;
        case 812:
            return bOlder ? 12 : 16;
        case 814:
            return bOlder ? 18 : 22;
        default:
            break;
    }
    for (const CostRange& r : kCosts)
        if (nType >= r.nFirst && nType <= r.nLast) return r.nCost;
    return 0;
}

int RefusalStringId(int nType) {
    for (const Refusal& r : kRefusals)
        if (r.nType == nType) return r.nStringId;
    return 0;
}

QString EnglishText(int nStringId) {
    for (const Text& t : kTexts)
        if (t.nStringId == nStringId) return QString::fromUtf16(t.pszEnglish);
    return QString();
}

QString BlockCountText(const QString& strFormat) {
    return QString(strFormat).replace(QLatin1String("%d"), QString::number(kMaxFunctionBlocks));
}

}  // namespace PlaceLimits
