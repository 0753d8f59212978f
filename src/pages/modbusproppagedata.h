#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

#include "pages/pagetexts.h"
#include "pages/paramframedata.h"

class CCoilStateDlgData;

// Controls of the Modbus block page (dialog 4574).
namespace ModbusControl {
constexpr int kCycle = 1307;
constexpr int kCycleLabel = 1326;
constexpr int kCycleNote = 1327;
constexpr int kSlave = 1082;
constexpr int kPort = 1178;
constexpr int kCommand = 1179;
constexpr int kRegister = 1083;
constexpr int kCount = 1084;
constexpr int kArea = 1182;
constexpr int kDataAddress = 1085;
constexpr int kValue1 = 1087;
constexpr int kValue2 = 1086;
constexpr int kAuto = 1180;
constexpr int kManual = 1181;
constexpr int kConfig = 1183;
// Labels and the mode group.
constexpr int kSlaveLabel = 1355;
constexpr int kPortLabel = 1356;
constexpr int kCommandLabel = 1357;
constexpr int kRegisterLabel = 1358;
constexpr int kCountLabel = 1359;
constexpr int kDataAddressLabel = 1360;
constexpr int kModeGroup = 1361;
constexpr int kHexLabel = 1330;
}  // namespace ModbusControl

// What the Modbus read (813) and write (814) blocks' commands mean: the
// function code, the item group and the count limit of each command index,
// and the data areas of each group with their bases and largest addresses.
namespace ModbusCommands {
constexpr int kReadBlock = 813;
constexpr int kWriteBlock = 814;

struct Command {
    const char* pszText;
    uint8_t byCode;
    bool bCoils;
    int nCountMax;
};
struct Area {
    const char* pszText;
    int nBase;
    int nLargestAddress;
};

// The command of the index for the block type; none outside the list.
std::optional<Command> CommandOf(int nBlockType, int nIndex);
// The command list of the block type.
QStringList CommandTexts(int nBlockType);
// The command index a stored function code stands for (1 and 5 give 0, 2
// and 6 give 1, 3 and 15 give 2, 4 and 16 give 3); none for another code.
std::optional<int> IndexOfFunctionCode(int nCode);
// The data areas of the command's group; empty for no command.
std::vector<Area> AreasOf(int nBlockType, int nCommandIndex);
std::optional<Area> AreaOf(int nBlockType, int nCommandIndex, int nAreaIndex);
}  // namespace ModbusCommands

// The parameter page of the Modbus blocks: slave, port, command, register
// and count, and where the data are in the device (a data area and address
// in Auto mode, hexadecimal values in Manual mode of the write block). The
// count and the data address are kept within the rules of the command and
// area as they are typed; OK and Apply compute the function code and the
// data words the device uses.
class CModbusPropPageData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4574;
    static constexpr int kCycleMax = 9999;
    static constexpr int kMaxHexDigits = 4;
    CModbusPropPageData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CModbusPropPage"; }

    // The dialog's initial list data: the ports and the first area list.
    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    using CParamFrameData::OnOK;
    // The function code and the data words from the confirmed members.
    void OnOK(IDialogControls& c) override;

    // ---- Handlers.
    void OnCommandChange(IDialogControls& c);
    void OnAreaChange(IDialogControls& c);
    void OnAuto(IDialogControls& c);
    void OnManual(IDialogControls& c);
    // The count and the data address as typed: rewritten into their rules.
    void OnCountChange(IDialogControls& c);
    void OnDataAddressChange(IDialogControls& c);
    // Config: the coil dialog with the command, count and value texts; after
    // its OK its texts replace those of the value edits.
    void OnConfig(IDialogControls& c);
    std::function<bool(CCoilStateDlgData& dlg)> m_pfnRunCoilDialog;

    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;

    // The function code from the command index; kept for an index outside the list.
    void UpdateFunctionCode();
    // The data words from the mode, area, address, count and values.
    void UpdateRegisterData();

    int m_nCycle = 0;
    int m_nSlave = 1;
    int m_nPort = 0;
    int m_nCommand = 0;
    int m_nRegister = 0;
    int m_nCount = 1;
    int m_nDataArea = 0;
    int m_nDataAddress = 0;
    QString m_strValue1 = QStringLiteral("0");
    QString m_strValue2 = QStringLiteral("0");
    int m_nMode = 0;
    uint16_t m_wData1 = 0;
    uint16_t m_wData2 = 0;
    uint8_t m_byFunction = 0;

private:
    // The enabling of the mode (Auto: area and address; Manual: values, and
    // Config for coil writes).
    void ApplyMode(IDialogControls& c, bool bManual) const;
    void RunCountRule(IDialogControls& c) const;
    void RunAddressRule(IDialogControls& c) const;
    bool IsWriteBlock() const { return m_nType == ModbusCommands::kWriteBlock; }

    // The command whose group the area list shows.
    int m_nShownCommand = 0;
    // The page's texts, for the messages of its own checks.
    PageTexts m_texts;
};
