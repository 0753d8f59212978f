#include "image/startuplogo.h"

#include <QFile>
#include <cstring>

#include "platform/uiservices.h"

namespace {
using namespace StartupLogoFile;

constexpr qint64 kFileHeaderBytes = 14;
constexpr uint32_t kMinInfoHeaderBytes = 40;
constexpr qint64 kPaletteEntryBytes = 4;
// Larger files are no logo; reading stops there.
constexpr qint64 kMaxFileBytes = 1 << 20;

uint32_t U32(const QByteArray& data, qint64 nOffset) {
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData()) + nOffset;
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t U16(const QByteArray& data, qint64 nOffset) {
    const auto* p = reinterpret_cast<const uint8_t*>(data.constData()) + nOffset;
    return uint16_t(p[0] | p[1] << 8);
}

// Where the palette and the rows are, when the file is a logo bitmap.
struct LogoLayout {
    qint64 nPalette = 0;
    qint64 nPixels = 0;
};

bool ReadLayout(const QByteArray& data, LogoLayout& layout) {
    if (data.size() < kFileHeaderBytes + kMinInfoHeaderBytes) return false;
    if (data[0] != 'B' || data[1] != 'M') return false;
    const uint32_t nInfoBytes = U32(data, 14);
    if (nInfoBytes < kMinInfoHeaderBytes || nInfoBytes > uint32_t(data.size())) return false;
    if (int32_t(U32(data, 18)) != kWidth || int32_t(U32(data, 22)) != kHeight) return false;
    if (U16(data, 26) != 1 || U16(data, 28) != 1 || U32(data, 30) != 0) return false;
    layout.nPalette = kFileHeaderBytes + qint64(nInfoBytes);
    layout.nPixels = qint64(U32(data, 10));
    return layout.nPalette + 2 * kPaletteEntryBytes <= data.size() &&
           layout.nPixels + qint64(kHeight) * kRowBytes <= data.size();
}

void Pack(const QByteArray& data, const LogoLayout& layout, StartupLogo& logo) {
    logo.fill(0);
    const auto* pRows = reinterpret_cast<const uint8_t*>(data.constData()) + layout.nPixels;
    for (int k = 0; k < kHeight; ++k) {
        const int nRow = kHeight - 1 - k;  // the file stores the bottom row first
        const uint8_t* pRow = pRows + k * kRowBytes;
        for (int x = 0; x < kColumns; ++x) {
            if (!(pRow[x / 8] & (0x80 >> (x % 8)))) continue;
            logo[size_t((nRow / 8) * kColumns + x)] |= uint8_t(1 << (nRow % 8));
        }
    }
    const char* pFirstColour = data.constData() + layout.nPalette;
    if (std::memcmp(pFirstColour, "\0\0\0\0", kPaletteEntryBytes) == 0)
        for (uint8_t& by : logo) by = uint8_t(~by);
}
}  // namespace

LogoResult ConvertStartupLogo(const QString& strPath, StartupLogo* pLogo, IUiServices* pUi) {
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) return LogoResult::cannotOpen;
    const QByteArray data = file.read(kMaxFileBytes);
    file.close();

    LogoLayout layout;
    if (!ReadLayout(data, layout)) {
        if (pUi) {
            const QString strFormat =
                pLogo ? QStringLiteral(
                            "%1 is not a 108(Width) x 64(Height) pixels and Monochrone Bitmap File "
                            "Format,Please Check Options->Properties->General's [Company logo] "
                            "Field!")
                      : QStringLiteral(
                            "%1 is not a 108(Width) x 64(Height) pixels and Monochrone Bitmap File "
                            "Format!");
            pUi->MessageBox(strFormat.arg(strPath), {}, MsgIcon::none, MsgButtons::ok);
        }
        return LogoResult::wrongFormat;
    }
    if (pLogo) Pack(data, layout, *pLogo);
    return LogoResult::ok;
}

std::optional<StartupLogo> ConvertProjectLogo(const CDorvaDoc& doc, IUiServices* pUi) {
    const QString& strPath = doc.m_strProperty[kLogoPathProperty];
    if (strPath.isEmpty()) return std::nullopt;
    StartupLogo logo{};
    if (ConvertStartupLogo(strPath, &logo, pUi) != LogoResult::ok) return std::nullopt;
    return logo;
}
