#include "app/globaltables.h"

#include <utility>

#include "model/nametables.h"

std::vector<unsigned> g_arrPaletteBasic;
std::vector<unsigned> g_arrPaletteTimers;
std::vector<unsigned> g_arrPaletteLadIO;
std::vector<unsigned> g_arrPaletteIO;
std::vector<unsigned> g_arrPaletteIONew;
std::vector<unsigned> g_arrPaletteMisc;
std::vector<unsigned> g_arrPaletteMiscNew;
std::vector<unsigned> g_arrPaletteMiscWifi;
std::vector<unsigned> g_arrPaletteAux;
std::vector<unsigned> g_arrPaletteMath;
std::vector<unsigned> g_arrPaletteProfile;

namespace {
std::vector<unsigned> Range(unsigned first, unsigned last) {
    std::vector<unsigned> codes;
    for (unsigned n = first; n <= last; ++n) codes.push_back(n);
    return codes;
}

std::vector<unsigned> Join(std::initializer_list<std::vector<unsigned>> parts) {
    std::vector<unsigned> codes;
    for (const auto& part : parts) codes.insert(codes.end(), part.begin(), part.end());
    return codes;
}
}  // namespace

void BuildBlockNameMap() {
    static const std::pair<int, const char*> kNames[] = {
        {810, "[Message texts]"},
        {400, "[On Delay]"},
        {401, "[Off Delay]"},
        {402, "[On/Off Delay]"},
        {403, "[Retentive On-Delay]"},
        {404, "[Wiping Relay(Pulse Output)]"},
        {405, "[Edge Trigger Wiping Relay]"},
        {406, "[Asynchronous Pulse Generator]"},
        {407, "[Random Generator]"},
        {408, "[Stairway lighting switch]"},
        {409, "[Multiple function switch]"},
        {410, "[Weekly Timer]"},
        {411, "[Yearly Timer]"},
        {412, "[Astronomical clock]"},
        {413, "[Stopwatch]"},
        {800, "[Up/Down Counter]"},
        {801, "[Hour Counter]"},
        {802, "[Threshold trigger]"},
        {815, "[Mathematic instruction]"},
        {803, "[Analog Comparator]"},
        {804, "[Analog Threshold Trigger]"},
        {805, "[Analog Amplifier]"},
        {806, "[Analog Watchdog]"},
        {807, "[Analog Differential trigger]"},
        {816, "[Analog MUX]"},
        {817, "[Analog Ramp]"},
        {818, "[PI controller]"},
        {819, "[PWM]"},
        {820, "[Analog filter]"},
        {821, "[Max/Min]"},
        {822, "[Average value]"},
        {823, "[Mathematic instruction error detection]"},
        {832, "[BCD]"},
        {833, "[BIN]"},
        {834, "[ROL]"},
        {835, "[ROR]"},
        {836, "[SHL]"},
        {837, "[SHR]"},
        {838, "[AND MASK]"},
        {839, "[OR MASK]"},
        {840, "[NOT MASK]"},
        {841, "[NAND MASK]"},
        {842, "[NOR MASK]"},
        {843, "[XOR MASK]"},
        {844, "[Array Max/Min/Avg]"},
        {845, "[Data Max/Min/Avg]"},
        {846, "[RAND]"},
        {848, "[Encoder]"},
        {849, "[Stepping Motor Control]"},
        {850, "[Stepping Motor Control(Edge)]"},
        {851, "[Pulse Train Output]"},
        {852, "[Pulse Train Output(Edge)]"},
        {853, "[Segment Display]"},
        {854, "[Word to Bit]"},
        {855, "[UDC Communication]"},
        {856, "[CRC16]"},
        {860, "[Odd Number]"},
        {861, "[Even Number]"},
        {862, "[Modulo]"},
        {863, "[Remainder]"},
        {864, "[Logarithm]"},
        {865, "[Square Root]"},
        {866, "[Absolute Value]"},
        {867, "[GCD]"},
        {868, "[LCM]"},
        {869, "[2's nth power]"},
        {870, "[e's nth power]"},
        {871, "[Fixed-point arithmetic]"},
        {872, "[Round-off]"},
        {873, "[Sine function]"},
        {874, "[Cosine function]"},
        {875, "[Tangent function]"},
        {876, "[Cotangent function]"},
        {877, "[Secant function]"},
        {878, "[Cosecant function]"},
        {847, "[MEM]"},
        {879, "[Quadratic equation]"},
    };
    g_mapBlockTypeNames.clear();
    for (const auto& [nCode, pszName] : kNames) g_mapBlockTypeNames[nCode] = QString::fromLatin1(pszName);
}

void BuildPaletteTables() {
    g_arrPaletteBasic = Range(300, 307);
    g_arrPaletteTimers = Range(400, 413);
    g_arrPaletteLadIO = Range(700, 705);
    g_arrPaletteIO = Join({{600}, Range(602, 610)});
    g_arrPaletteIONew = Join({{600, 611}, Range(602, 610)});
    g_arrPaletteMisc = Join({Range(800, 810), {812, 813, 814}});
    g_arrPaletteMiscNew = Join({{800, 801, 802, 815, 803, 804, 805, 806, 807},
                                Range(816, 822),
                                {808, 809, 810, 812, 823, 813, 814}});
    g_arrPaletteMiscWifi = Join({g_arrPaletteMiscNew, {824, 825, 826, 827}});
    g_arrPaletteAux = Range(830, 856);
    g_arrPaletteMath = Range(860, 879);
    g_arrPaletteProfile = {911};
}

int GetSeriesInfo(uint16_t wHardwareType, QString& strText, int& nVersion) {
    struct Series {
        uint8_t bySeries;
        const char* pszText;
        int nVersion;
        int nResult;
    };
    static const Series kSeries[] = {
        {0x11, "Alvo Series B1.XX", 0xB100, 1},  {0x21, "Brenn Series B1.XX", 0xB100, 3},
        {0x51, "Cirra Series C1.XX", 0xC100, 5}, {0x52, "Dolm Series C1.XX", 0xC100, 7},
        {0x61, "Eskar Series C1.XX", 0xC100, 9},
    };
    if (wHardwareType < 0x1100 || wHardwareType > 0x61FF) return -1;
    const auto bySeries = static_cast<uint8_t>(wHardwareType >> 8);
    for (const Series& series : kSeries) {
        if (series.bySeries != bySeries) continue;
        strText = QString::fromLatin1(series.pszText);
        nVersion = series.nVersion;
        return series.nResult;
    }
    return -1;
}
