#include "image/lcdcharmaps.h"

#include <array>

namespace {

struct LcdCharMaps {
    std::array<uint8_t, 128> byCodeOfChar{};   // ASCII -> display code
    std::array<char16_t, 256> chCharOfCode{};  // display code -> ASCII
};

void SetPair(LcdCharMaps& maps, char16_t ch, uint8_t byCode) {
    maps.byCodeOfChar[ch] = byCode;
    maps.chCharOfCode[byCode] = ch;
}

LcdCharMaps MakeMaps() {
    LcdCharMaps maps;
    // Digits, punctuation 58..64 and the letters keep their ASCII values.
    for (char16_t ch = u'0'; ch <= u'Z'; ++ch) SetPair(maps, ch, uint8_t(ch));
    for (char16_t ch = u'a'; ch <= u'z'; ++ch) SetPair(maps, ch, uint8_t(ch));
    static constexpr struct {
        char16_t ch;
        uint8_t byCode;
    } kMoved[] = {
        {u' ', 91},  {u'.', 92},  {u'(', 95},   {u')', 96},   {u'+', 123}, {u'-', 124}, {u'/', 126},
        {u'*', 127}, {u'!', 130}, {u'_', 131},  {u'~', 143},  {u'#', 144}, {u'$', 145}, {u'%', 146},
        {u'^', 147}, {u'&', 148}, {u'|', 149},  {u'\\', 150}, {u'{', 151}, {u'}', 152}, {u'[', 153},
        {u']', 154}, {u'"', 155}, {u'\'', 156}, {u',', 157},  {u'`', 158},
    };
    for (const auto& pair : kMoved) SetPair(maps, pair.ch, pair.byCode);
    return maps;
}

// Built once, on first use; constant afterwards, so readers on any thread share it.
const LcdCharMaps& Maps() {
    static const LcdCharMaps maps = MakeMaps();
    return maps;
}

}  // namespace

uint8_t LcdCodeOfChar(char16_t ch) { return ch < 128 ? Maps().byCodeOfChar[ch] : 0; }

char16_t CharOfLcdCode(uint8_t byCode) { return Maps().chCharOfCode[byCode]; }
