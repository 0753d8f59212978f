#include "comm/iostatustable.h"

#include <algorithm>

namespace {

using enum IoStatusAreaId;

constexpr IoStatusArea kInputsOutputs[] = {
    {I, 2, 0, 128, 128, 32, 21, 32, 0, true},
    {Q, 1, 256, 128, 128, 16, 21, 16, 32, false},
    {AI, 4, 500, 64, 64, 128, 133, 8, 48, false},
    {AQ, 3, 564, 32, 32, 64, 69, 4, 56, false},
};
constexpr IoStatusArea kFlags[] = {{M, 1, 384, 128, 128, 64, 21, 100, 0, true}};
constexpr IoStatusArea kAnalogFlags[] = {{AM, 3, 596, 64, 64, 1024, 133, 100, 0, false}};

// The grid shapes: rows and columns with the fixed row and column.
constexpr int kIoRows = 9, kIoCols = 61;
constexpr int kFlagRows = 7, kFlagCols = 101;
constexpr int kFlagsPerRow = 100;
constexpr int kFlagCount = 512;

// Value-cell backgrounds of the I/O view by column range.
struct ColumnBand {
    int nFirst;
    int nLast;
    uint32_t crBack;
    const char* pszHeader;  // a format with the column's number within the band
};
constexpr ColumnBand kIoBands[] = {
    {1, 32, IoRgb(128, 255, 255), "I%d"},
    {33, 48, IoRgb(0, 255, 128), "Q%d"},
    {49, 56, IoRgb(128, 128, 255), " AI%d  "},
    {57, 60, IoRgb(255, 128, 0), " AQ%d  "},
};
constexpr uint32_t kFlagLowBack = IoRgb(128, 255, 255);  // columns 1..50
constexpr uint32_t kFlagHighBack = IoRgb(0, 255, 128);   // columns 51..100

QString HeaderOf(IoStatusView view, bool bFirstBuild, int nRow, int nCol) {
    if (nRow == 0 && nCol == 0) return QStringLiteral("Index");
    if (nRow == 0) {
        switch (view) {
            case IoStatusView::flags:
                return QString::asprintf("M%d", nCol - 1);
            case IoStatusView::analogFlags:
                return QString::asprintf("AM%-3d", nCol - 1);
            case IoStatusView::inputsOutputs:
                for (const ColumnBand& band : kIoBands)
                    if (nCol >= band.nFirst && nCol <= band.nLast)
                        return QString::asprintf(band.pszHeader, nCol - band.nFirst);
                return QString();
        }
    }
    if (view == IoStatusView::inputsOutputs) {
        if (nRow == 1) return QStringLiteral("Main");
        return QString::asprintf(bFirstBuild ? "Ext%d" : "Ext %d", nRow - 1);
    }
    const int nFirst = kFlagsPerRow * (nRow - 1);
    const int nLast = std::min(nFirst + kFlagsPerRow, kFlagCount) - 1;
    return QString::asprintf("%d-%d", nFirst, nLast);
}

uint32_t ValueBackOf(IoStatusView view, int nCol) {
    if (view != IoStatusView::inputsOutputs) return nCol <= kFlagsPerRow / 2 ? kFlagLowBack : kFlagHighBack;
    for (const ColumnBand& band : kIoBands)
        if (nCol >= band.nFirst && nCol <= band.nLast) return band.crBack;
    return kFlagLowBack;
}

uint32_t RandomFixedBack(const IoRandomSource& random) {
    const auto component = [&random] { return 128 + int(random() % 128); };
    const int r = component();
    const int g = component();
    const int b = component();
    return IoRgb(r, g, b);
}

QString NumberText(int nValue) { return QString::number(nValue); }

}  // namespace

std::span<const IoStatusArea> IoStatusAreasOf(IoStatusView view) {
    switch (view) {
        case IoStatusView::flags:
            return kFlags;
        case IoStatusView::analogFlags:
            return kAnalogFlags;
        case IoStatusView::inputsOutputs:
            break;
    }
    return kInputsOutputs;
}

IoStatusTable BuildIoStatusTable(IoStatusView view, bool bFirstBuild, const IoRandomSource& random) {
    if (bFirstBuild) view = IoStatusView::inputsOutputs;
    IoStatusTable table;
    const bool bIo = view == IoStatusView::inputsOutputs;
    table.nRows = bIo ? kIoRows : kFlagRows;
    table.nCols = bIo ? kIoCols : kFlagCols;
    table.cells.reserve(size_t(table.nRows) * size_t(table.nCols));
    for (int nRow = 0; nRow < table.nRows; ++nRow) {
        for (int nCol = 0; nCol < table.nCols; ++nCol) {
            IoStatusCell cell{nRow, nCol, QString(), kIoValueOnColor, std::nullopt};
            if (nRow == 0 || nCol == 0) {
                cell.strText = HeaderOf(view, bFirstBuild, nRow, nCol);
                cell.crBack = RandomFixedBack(random);
            } else {
                cell.crBack = ValueBackOf(view, nCol);
            }
            table.cells.push_back(std::move(cell));
        }
    }
    return table;
}

std::vector<IoStatusCell> DecodeIoStatusArea(const IoStatusArea& area, std::span<const uint8_t> data) {
    std::vector<IoStatusCell> cells;
    const auto place = [&](int nIndex, int nValue) {
        cells.push_back({nIndex / area.nPerRow + 1, area.nColumnOffset + nIndex % area.nPerRow + 1,
                         NumberText(nValue), nValue != 0 ? kIoValueOnColor : kIoValueOffColor, std::nullopt});
    };
    const size_t nBytes = std::min(data.size(), size_t(area.nDataBytes));
    const bool bBits = area.byFunction == 1 || area.byFunction == 2;
    cells.reserve(bBits ? 8 * nBytes : nBytes / 2);
    if (bBits) {
        for (size_t i = 0; i < nBytes * 8; ++i) place(int(i), (data[i / 8] >> (i % 8)) & 1);
    } else {
        for (size_t i = 0; 2 * i + 1 < nBytes; ++i) place(int(i), (int(data[2 * i]) << 8) | data[2 * i + 1]);
    }
    return cells;
}

void ParseIoLineFormat(const QString& strText, IoLineFormat& format) {
    const auto firstFound = [&strText](std::initializer_list<const char*> words, int& nValue) {
        int nIndex = 0;
        for (const char* pszWord : words) {
            if (strText.contains(QLatin1String(pszWord))) {
                nValue = nIndex;
                return;
            }
            ++nIndex;
        }
    };
    firstFound({"None", "Odd", "Even"}, format.nParity);
    firstFound({"7", "8"}, format.nDataBitsIndex);
    firstFound({"1", "2"}, format.nStopBitsIndex);
}

QStringList IoLineFormatEntries() {
    return {QStringLiteral("None,8,1"), QStringLiteral("None,8,2"), QStringLiteral("Odd,8,1"),
            QStringLiteral("Odd,8,2"),  QStringLiteral("Even,8,1"), QStringLiteral("Even,8,2")};
}

QStringList IoStatusBaudRates(uint8_t bySeries) {
    QStringList rates{QStringLiteral("1200"),  QStringLiteral("2400"),  QStringLiteral("4800"),
                      QStringLiteral("9600"),  QStringLiteral("14400"), QStringLiteral("19200"),
                      QStringLiteral("28800"), QStringLiteral("38400"), QStringLiteral("57600"),
                      QStringLiteral("115200")};
    if (bySeries > 0x50)
        rates << QStringLiteral("230400") << QStringLiteral("460800") << QStringLiteral("921600");
    return rates;
}

namespace {
std::optional<QString> ClampText(const QString& strText, long long nMin, long long nMax) {
    bool bOk = false;
    const long long nValue = strText.trimmed().toLongLong(&bOk);
    if (!bOk) return std::nullopt;
    if (nValue > nMax) return QString::number(nMax);
    if (nValue < nMin) return QString::number(nMin);
    return std::nullopt;
}
}  // namespace

std::optional<QString> ClampDeviceAddressText(const QString& strText) { return ClampText(strText, 0, 255); }

std::optional<QString> ClampPollDelayText(const QString& strText) {
    return ClampText(strText, kMinPollDelayMs, kMaxPollDelayMs);
}
