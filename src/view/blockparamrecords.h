#pragma once

#include <QString>
#include <array>
#include <variant>
#include <vector>

class CBlockObj;
class CWidget;

// The records a modeless block sheet sends to its view on OK and Apply while
// simulating. A record lives on the sender's stack for one synchronous call of
// the view's apply handler; the receiver copies what it needs and keeps no
// reference. Fields a family does not fill are not read for that family.

// One reference group of a page: parameter index, on flag, available flag and
// the referenced block (a block of the document, not owned).
struct BlockReferenceParams {
    int nParamIndex = 0;
    int bOn = 0;
    int bAvailable = 0;
    CBlockObj* pBlock = nullptr;
};

// Inputs, outputs, flags, constants, basic logic and the ladder elements.
struct IoBlockParams {
    // The block's number; from the ladder element sheet the element's number
    // (0 leaves the choice to the view's current element).
    int nBlockNumber = 0;
    QString strComment{};
    QString strOperandText{};
    QString strName{};
    int bAutoRange = 0;
    int nSimValue = 0;
    int nMinimum = 0;
    int nMaximum = 0;
    int nInputKind = 0;  // SimInputKind
    int bHighSpeed = 0;
    QString strModule{};     // "Main", "Ext.1" .. "Ext.7"
    int nOperandNumber = 0;  // filled by the ladder element sheet only
};

// Time functions, counters, triggers, word and math blocks, data log: the
// block's general words by name.
struct GeneralBlockParams {
    QString strComment{};
    QString strUnused{};
    QString strName{};
    int nP3 = 0, nP4 = 0, nP5 = 0, nP6 = 0, nP7 = 0, nP8 = 0;
    int nP2 = 0;  // protection
    int nP1 = 0;  // retentivity
    int nP9 = 0, nP10 = 0, nP11 = 0, nP14 = 0, nP15 = 0, nP16 = 0;
    int nP17 = 0;
    int nBlockNumber = 0;
    int nP18 = 0, nP19 = 0, nP20 = 0, nP21 = 0, nP22 = 0;
    // Groups 1 and 2 carry their parameter index (P12, P13); 3 and 4 have none.
    std::array<BlockReferenceParams, 4> refs{};
    QString strLocation{};  // the astronomical clock's place name
    double dAmplification = 0.0;
};

// Weekly timer (410): three cams.
struct WeeklyTimerParams {
    static constexpr int kCams = 3;
    static constexpr int kDays = 7;  // Sunday, Monday .. Saturday
    int nBlockNumber = 0;
    QString strComment{};
    QString strUnused{};
    QString strName{};
    int nUnused1 = 0;
    int nP2 = 0;  // protection
    int nUnused2 = 0;
    int nP4 = 0;  // "Pulse Output", carried as the modal OK does
    std::array<int, kCams * kDays> dayFlags{};
    std::array<int, kCams * 2> onTimes{};
    std::array<int, kCams> onDisabled{};
    std::array<int, kCams * 2> offTimes{};
    std::array<int, kCams> offDisabled{};
};

// Analog comparator family, ramp, PI, PWM, analog mathematics and multiplexer.
// The second meaning in comments is that of the mathematics/multiplexer blocks.
struct AnalogBlockParams {
    int nBlockNumber = 0;
    QString strName{};
    int nSensor = 0;        // operator 1, P9
    int nRangeMinimum = 0;  // operator 2, P14
    int nRangeMaximum = 0;  // operator 3, P19
    double dGain = 0.0;
    int nOffset = 0;           // output when En = 0, P25
    int nPt100Unit = 0;        // V1, P10
    int nPt100Resolution = 0;  // V2, P15
    int nThreshold1 = 0;       // V3, P20
    int nThreshold2 = 0;       // V4, P22
    int nDecimals = 0;
    int nP2 = 0;  // protection
    int nRunWord1 = 0;
    int nRunWord2 = 0;
    QString strComment{};
    std::array<BlockReferenceParams, 4> refs{};  // parameter index unused
    // Ramp: speed (P10), largest output (P15), start/stop offset (P20);
    // as priorities 1 to 3 of the mathematics block: P11, P16, P21.
    int nRampSpeed = 0, nRampMaximum = 0, nRampOffset = 0;
    int nP1 = 0;  // retentivity
    int nPiParamSet = 0;
    double dPiAmplification = 0.0;
    int bPiIntegration = 0, nPiIntegration1 = 0, nPiIntegration2 = 0;
    int nDirection = 0;  // PWM: the high-speed output
    int nPwmP9 = 0, nPwmP10 = 0, nPwmP11 = 0, nPwmP12 = 0;
};

// Blocks with one or two list selections, the WiFi block, Boolean function.
struct MiscBlockParams {
    int nBlockNumber = 0;
    QString strName{};
    int nList1 = 0;     // P23
    int nPriority = 0;  // P25; WiFi: the "Station" word
    int nWifiId = 0, nWifiBlockType = 0, nWifiBlockNumber = 0;
    int nP1 = 0;  // retentivity
    int nP2 = 0;  // protection
    QString strComment{};
    int nList2 = 0;  // P24; Boolean function: the 16-bit truth table
};

// Message text (810). Instead of a pointer to the editor page the record
// carries what the page holds: the edited rectangle of its cells (rows and
// columns from the first to before the end), the cells of both character
// sets, and the fields of each line of both sets. The older series uses the
// first set only and takes every cell.
struct MsgTextBlockParams {
    static constexpr int kLines = 4;
    static constexpr int kCells = 5 * 25;  // rows x columns of one set's grid
    int nBlockNumber = 0;
    QString strName{};
    int nP17 = 0;  // priority
    int nP18 = 0;  // acknowledge
    int nP2 = 0;   // protection
    QString strComment{};
    bool bNewerSeries = false;
    std::array<int, 14> settings{};
    int nFirstRow = 0, nEndRow = 0, nFirstColumn = 0, nEndColumn = 0;
    std::array<QString, kCells> cells1{};
    std::array<QString, kCells> cells2{};
    // Per line the page's fields (not owned; the receiver copies them).
    std::array<std::vector<const CWidget*>, kLines> fields1{};
    std::array<std::vector<const CWidget*>, kLines> fields2{};
};

// Modbus read and write blocks (813, 814).
struct ModbusBlockParams {
    int nBlockNumber = 0;
    QString strName{};
    int nCycle = 0;  // P11
    unsigned char bySlave = 0;
    unsigned char byCommand = 0;
    unsigned char byThird = 0;
    unsigned short wRegister = 0;
    unsigned short wCount = 0;
    unsigned short wFurther1 = 0;
    int nDataArea = 0;
    unsigned short wDataAddress = 0;
    unsigned short wFurther2 = 0;
    QString strManualData1{};
    QString strManualData2{};
    int nPort = 0;
    unsigned char byWriteMode = 0;  // "Auto" / "Manual"
    QString strComment{};
};

using BlockParamRecord = std::variant<IoBlockParams, GeneralBlockParams, WeeklyTimerParams, AnalogBlockParams,
                                      MiscBlockParams, MsgTextBlockParams, ModbusBlockParams>;

// An empty record of the kind a sheet of this block type sends.
BlockParamRecord EmptyRecordForType(int nTypeCode);

// The ladder elements' type codes (700 to 705): their sheet sends an
// `IoBlockParams` whose operand number is the element's new operand.
inline bool IsLadderElementType(int nTypeCode) { return nTypeCode >= 700 && nTypeCode <= 705; }
