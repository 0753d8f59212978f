#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

// Constants of the message-text data the device keeps: the layout of the
// newer series' 1280-byte record and of the older series' 64-byte text slot,
// the display's own symbol codes, and the value locations of the blocks whose
// actual values bar graphs, scale times, scopes and pointers show.

namespace MsgTextLayout {
constexpr int kRecordBytes = 1280;
constexpr int kSets = 2;
constexpr int kLines = 4;
constexpr int kColumns = 24;
constexpr int kHeaderBytes = 32;
constexpr int kCellsPerSet = kLines * kColumns;
// Settings bytes of a line header.
constexpr int kTickerModeByte = 27;
constexpr int kTickerLineByte = 28;
constexpr int kSet1EnabledByte = 29;
constexpr int kSet2EnabledByte = 30;
// Entries of the two per-set areas, and what the device has room for besides.
constexpr int kEntryBytes = 16;
constexpr int kMaxIoNames = 12;
constexpr int kMaxBarGraphs = 8;
constexpr int kMaxScopes = 2;
constexpr int kMaxPointers = 2;

// Offsets inside one record; nSet 0 or 1, nLine 1..4, nColumn 1..24.
constexpr int HeaderOffset(int nSet, int nLine) { return 128 * nSet + kHeaderBytes * (nLine - 1); }
constexpr int CellOffset(int nSet, int nLine, int nColumn) {
    return 256 + 192 * nSet + 2 * (kColumns * (nLine - 1) + nColumn - 1);
}
constexpr int IoNameOffset(int nSet, int nIndex) { return 640 + 192 * nSet + kEntryBytes * nIndex; }
constexpr int BarGraphOffset(int nSet, int nIndex) { return 1024 + 128 * nSet + kEntryBytes * nIndex; }

// Older series: one slot of four 16-byte lines per text, at most 16 texts at
// the start of region "C"; 12 characters per line.
constexpr int kOlderSlotBytes = 64;
constexpr int kOlderLineBytes = 16;
constexpr int kOlderColumns = 12;
constexpr int kOlderMaxTexts = 16;
// The display code of a blank (also written for an empty cell).
constexpr uint8_t kOlderBlankCode = 0x5B;
}  // namespace MsgTextLayout

// Column bytes of a line header as the cell pass writes them.
enum MsgTextColumnByte : uint8_t {
    MSGCOL_SINGLE = 0x01,     // one character in one column
    MSGCOL_WIDE_TC = 0x51,    // first column of a double-width character, code page 950
    MSGCOL_WIDE_SC = 0x61,    // first column of a double-width character, code page 936
    MSGCOL_UNWRITTEN = 0xFF,  // second column of a double-width character
};

// Field codes of a line header.
enum MsgTextFieldCode : uint8_t {
    MSGFIELD_OWN_OTHER = 0x00,    // another parameter of the text block itself
    MSGFIELD_VALUE = 0x02,        // parameter or value of another block
    MSGFIELD_OWN_TIME = 0x03,     // current time (parameter 34) of the text block
    MSGFIELD_OWN_DATE = 0x04,     // current date (1)
    MSGFIELD_ENABLE_TIME = 0x05,  // message enable time (2)
    MSGFIELD_ENABLE_DATE = 0x06,  // message enable date (3)
    MSGFIELD_ANALOG_IN = 0x07,
    MSGFIELD_IO_NAME = 0x08,
    MSGFIELD_SCALE_TIME = 0x0A,
    MSGFIELD_SCOPE = 0x0B,    // rows 1 and 2 add 0x10 and 0x20
    MSGFIELD_POINTER = 0x0C,  // likewise
    MSGFIELD_ANALOG_FLAG = 0x0E,
    MSGFIELD_BAR_GRAPH = 0xA9,
    MSGFIELD_GRAPH = 0xDD,
};

// The field code of the text block's own time and date parameters (34, 1, 2
// and 3), which both series use; empty for any other parameter.
std::optional<uint8_t> OwnTimeDateFieldCode(int nParamIndex);

// The symbols the display draws itself, by their one-byte codes 14..23.
std::optional<uint8_t> DeviceSymbolCode(char16_t ch);
std::optional<char16_t> DeviceSymbolOfCode(uint16_t wCode);

// The two bytes that locate an actual value of a block in the device.
struct ValueLocation {
    uint8_t byOffset;
    uint8_t byFlag;
};

// The value locations of a type, in the order of its actual values (a field's
// value selector is a position in this list); empty for a type without one.
std::span<const ValueLocation> ValueLocationsOf(int nType);

// The name a rebuilt field shows for a parameter: the parameter's name, or
// the short form the message-text editor uses for a few long ones. Empty for
// an index without a name.
QString MsgTextFieldName(int nParamIndex);
