#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

// The I/O status table without its window: the device areas a view polls,
// the header and colour layout of the grid for each view, the decoding of
// area data into cells, and the rules of the dialog's setting fields.

// What the table shows (the three "Show" radios).
enum class IoStatusView { inputsOutputs, flags, analogFlags };

enum class IoStatusAreaId { I, Q, AI, AQ, M, AM };

// One I/O area of the device: how it is read and where its values stand.
struct IoStatusArea {
    IoStatusAreaId id;
    uint8_t byFunction;  // Modbus read function
    uint16_t wFirstRegister;
    uint16_t wQuantity;      // bits or registers per request
    uint16_t wRegisterStep;  // register advance after each reply
    int nDataBytes;          // data bytes of the whole area
    int nReplyBytes;         // exact length of one reply: its data bytes + 5
    int nPerRow;             // values per grid row
    int nColumnOffset;       // the area's first value stands in column offset + 1
    bool bDelayAfterLast;    // the poll delay also follows the area's last reply
};

// The areas a view reads, in reading order.
std::span<const IoStatusArea> IoStatusAreasOf(IoStatusView view);

// A COLORREF (0x00BBGGRR) from its components.
constexpr uint32_t IoRgb(int r, int g, int b) {
    return uint32_t(r & 0xFF) | (uint32_t(g & 0xFF) << 8) | (uint32_t(b & 0xFF) << 16);
}
constexpr uint32_t kIoValueOnColor = IoRgb(255, 0, 0);
constexpr uint32_t kIoValueOffColor = IoRgb(0, 0, 0);

// One cell as the table sets it: its text, text colour and, when set, its background.
struct IoStatusCell {
    int nRow = 0;
    int nCol = 0;
    QString strText;
    uint32_t crText = kIoValueOnColor;
    std::optional<uint32_t> crBack;
    friend bool operator==(const IoStatusCell&, const IoStatusCell&) = default;
};

// The table of a view: its size (one fixed row and one fixed column) and every cell.
struct IoStatusTable {
    int nRows = 0;
    int nCols = 0;
    std::vector<IoStatusCell> cells;  // row by row, every cell of the grid
};

// A random number source for the fixed cells' backgrounds (any 32-bit value).
using IoRandomSource = std::function<uint32_t()>;

// The table at opening (always the I/O view, module rows "Ext1".."Ext7") or
// after a view change or Disconnect (`bFirstBuild` false: "Ext 1".."Ext 7"),
// every value empty. Each fixed cell's background components are 128 plus a
// random number 0..127.
IoStatusTable BuildIoStatusTable(IoStatusView view, bool bFirstBuild, const IoRandomSource& random);

// The cells of one area's complete data: bits least significant first, or
// unsigned big-endian registers; "1" and non-zero values red, others black.
std::vector<IoStatusCell> DecodeIoStatusArea(const IoStatusArea& area, std::span<const uint8_t> data);

// The line format of a "Parity/Databit/Stopbit" entry: parity code 0 none,
// 1 odd, 2 even; data bits index 0 seven, 1 eight; stop bits index 0 one, 1 two.
struct IoLineFormat {
    int nParity = 0;
    int nDataBitsIndex = 1;
    int nStopBitsIndex = 0;
    friend bool operator==(const IoLineFormat&, const IoLineFormat&) = default;
};
// Each setting takes the first of its words found in the text; one not found
// keeps its value in `format`.
void ParseIoLineFormat(const QString& strText, IoLineFormat& format);
QStringList IoLineFormatEntries();

// The baud rates offered for a series byte: up to 115200, and for the newer
// series (above 0x50) also 230400, 460800 and 921600.
QStringList IoStatusBaudRates(uint8_t bySeries);
constexpr int kIoStatusDefaultBaud = 115200;

// Typing limits of the setting fields: the text an edit shows after a change,
// or none to keep it. The device address stays within 0..255, the delay
// between polls within 10..65535; an empty text stays.
std::optional<QString> ClampDeviceAddressText(const QString& strText);
std::optional<QString> ClampPollDelayText(const QString& strText);
constexpr int kMinPollDelayMs = 10;
constexpr int kMaxPollDelayMs = 65535;
constexpr int kMinRefreshSeconds = 1;
constexpr int kMaxRefreshSeconds = 30;
