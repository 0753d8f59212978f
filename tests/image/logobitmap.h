// Hand-made bitmap files for the start-up logo tests: a 108 x 64 picture, all
// white except single black pixels, with the header fields a test changes.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

struct LogoBitmap {
    int32_t nWidth = 108;
    int32_t nHeight = 64;
    uint16_t nPlanes = 1;
    uint16_t nBitCount = 1;
    uint32_t nCompression = 0;
    uint32_t nInfoBytes = 40;
    bool bBlackFirst = true;                       // first palette colour black
    std::vector<std::pair<int, int>> blackPixels;  // (row from the top, column)
    int nCutBytes = 0;                             // bytes cut off the end

    QByteArray Bytes() const {
        const int nRowBytes = ((std::abs(nWidth) * nBitCount + 31) / 32) * 4;
        const uint32_t nPixelOffset = 14 + nInfoBytes + 8;
        QByteArray data;
        auto u16 = [&](uint32_t n) { data.append(char(n & 0xFF)).append(char((n >> 8) & 0xFF)); };
        auto u32 = [&](uint32_t n) {
            u16(n & 0xFFFF);
            u16(n >> 16);
        };
        data.append("BM");
        u32(nPixelOffset + uint32_t(nRowBytes * std::abs(nHeight)));
        u32(0);
        u32(nPixelOffset);
        u32(nInfoBytes);
        u32(uint32_t(nWidth));
        u32(uint32_t(nHeight));
        u16(nPlanes);
        u16(nBitCount);
        u32(nCompression);
        while (uint32_t(data.size()) < 14 + nInfoBytes) data.append('\0');
        const QByteArray black("\0\0\0\0", 4);
        const QByteArray white("\xFF\xFF\xFF\0", 4);
        data.append(bBlackFirst ? black : white).append(bBlackFirst ? white : black);
        const int nWhiteBit = bBlackFirst ? 1 : 0;
        for (int k = 0; k < std::abs(nHeight); ++k) {
            const int nRow = std::abs(nHeight) - 1 - k;  // bottom row first
            QByteArray row(nRowBytes, '\0');
            for (int x = 0; x < std::abs(nWidth) && nBitCount == 1; ++x) {
                bool bBlack = false;
                for (const auto& [r, c] : blackPixels) bBlack |= r == nRow && c == x;
                const int nBit = bBlack ? 1 - nWhiteBit : nWhiteBit;
                if (nBit) row[x / 8] = char(uint8_t(row[x / 8]) | (0x80 >> (x % 8)));
            }
            data.append(row);
        }
        data.chop(nCutBytes);
        return data;
    }

    bool Write(const QString& strPath) const {
        QFile file(strPath);
        return file.open(QIODevice::WriteOnly) && file.write(Bytes()) >= 0;
    }
};
