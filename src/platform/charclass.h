#pragma once

#include <cstdint>

// Which character set of a message text a character needs: 1 the Chinese
// set (drawn double width), 2 the extended single-width set, 0 any set.
// Header-only, so that the grid and the message-text code can use it
// without linking the application shell.
constexpr int GetCharClass(uint32_t c) {
    struct Range {
        uint32_t first, last;
    };
    constexpr Range kChinese[] = {{0x3105, 0x3129}, {0x32A3, 0x32A3}, {0x4E00, 0x9FA5}};
    constexpr Range kExtended[] = {{0x00A0, 0x017F}, {0x01A0, 0x01CF}, {0x01F0, 0x01FF}, {0x0210, 0x021F},
                                   {0x0370, 0x03CF}, {0x0400, 0x045F}, {0x0490, 0x04FF}, {0x0590, 0x05FF},
                                   {0x0E00, 0x0E5F}, {0x1EA0, 0x1EFF}};
    for (const Range& r : kChinese)
        if (c >= r.first && c <= r.last) return 1;
    for (const Range& r : kExtended)
        if (c >= r.first && c <= r.last) return 2;
    return 0;
}
