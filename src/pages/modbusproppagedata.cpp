#include "pages/modbusproppagedata.h"

#include "model/dorvadoc.h"
#include "model/hextext.h"
#include "pages/coilstatedlgdata.h"
#include "pages/commpageexchange.h"
#include "pages/dataexchange.h"
#include "pages/pagetexts.h"

namespace ModbusCommands {
namespace {

constexpr Command kReadCommands[] = {{"01 Read Coils(0x)", 1, true, 128},
                                     {"02 Read Discrete Input(1x)", 2, true, 128},
                                     {"03 Read Holding Registers(4x)", 3, false, 32},
                                     {"04 Read Input Registers(3x)", 4, false, 32}};
constexpr Command kWriteCommands[] = {{"05 Write Single Coil", 5, true, 1},
                                      {"06 Write Single Register", 6, false, 1},
                                      {"15 Write Multiple Coils", 15, true, 32},
                                      {"16 Write Multiple Registers", 16, false, 2}};
constexpr int kCommands = 4;

const Command* CommandsOf(int nBlockType) {
    return nBlockType == kWriteBlock ? kWriteCommands : kReadCommands;
}

}  // namespace

std::optional<Command> CommandOf(int nBlockType, int nIndex) {
    if (nIndex < 0 || nIndex >= kCommands) return std::nullopt;
    return CommandsOf(nBlockType)[nIndex];
}

QStringList CommandTexts(int nBlockType) {
    QStringList texts;
    for (int i = 0; i < kCommands; ++i) texts << QString::fromLatin1(CommandsOf(nBlockType)[i].pszText);
    return texts;
}

std::optional<int> IndexOfFunctionCode(int nCode) {
    for (int i = 0; i < kCommands; ++i)
        if (kReadCommands[i].byCode == nCode || kWriteCommands[i].byCode == nCode) return i;
    return std::nullopt;
}

std::vector<Area> AreasOf(int nBlockType, int nCommandIndex) {
    const std::optional<Command> command = CommandOf(nBlockType, nCommandIndex);
    if (!command) return {};
    std::vector<Area> areas;
    if (command->bCoils)
        areas = {{"M", 384, 511}, {"Q", 256, 127}, {"I", 0, 255}};
    else
        areas = {{"AM", 596, 511}, {"AQ", 564, 31}, {"AI", 500, 63}};
    // The read block offers no inputs.
    if (nBlockType != kWriteBlock) areas.pop_back();
    return areas;
}

std::optional<Area> AreaOf(int nBlockType, int nCommandIndex, int nAreaIndex) {
    const std::vector<Area> areas = AreasOf(nBlockType, nCommandIndex);
    if (nAreaIndex < 0 || nAreaIndex >= int(areas.size())) return std::nullopt;
    return areas[nAreaIndex];
}

}  // namespace ModbusCommands

namespace {

using namespace ModbusControl;

constexpr int kSlaveMax = 255;
constexpr int kRegisterMax = 65535;
constexpr int kAutoMode = 0;
constexpr int kManualMode = 1;

uint16_t LowBits(uint16_t w, int nBits) {
    if (nBits <= 0) return 0;
    return nBits >= 16 ? w : static_cast<uint16_t>(w & ((1u << nBits) - 1));
}

// The number an edit shows; 0 for a text that is none (as the edit's own
// number reading gives it).
int NumberIn(const IDialogControls& c, int nId) { return c.GetText(nId).trimmed().toInt(); }

}  // namespace

void CModbusPropPageData::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(
        kPort, {QStringLiteral("COM0(RS232)"), QStringLiteral("COM1(RS485)"), QStringLiteral("COM2(RS485)")});
    c.SetEntries(kArea, {QStringLiteral("M"), QStringLiteral("Q"), QStringLiteral("I")});
}

void CModbusPropPageData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_TextUnsigned(dx, kCycle, m_nCycle);
    DDV_MinMaxInt(dx, m_nCycle, 0, kCycleMax);
    DDX_Text(dx, kSlave, m_nSlave);
    DDV_MinMaxInt(dx, m_nSlave, 0, kSlaveMax);
    DDX_CBIndex(dx, kPort, m_nPort);
    DDX_CBIndex(dx, kCommand, m_nCommand);
    DDX_Text(dx, kRegister, m_nRegister);
    DDV_MinMaxInt(dx, m_nRegister, 0, kRegisterMax);
    DDX_TextUnsigned(dx, kCount, m_nCount);
    DDX_CBIndex(dx, kArea, m_nDataArea);
    DDX_TextUnsigned(dx, kDataAddress, m_nDataAddress);
    // A stored text that is no hexadecimal number is shown as it is and refused here.
    const QString strHexRange = HexWordRangeText(m_texts);
    DDX_Text(dx, kValue1, m_strValue1);
    DDV_MaxChars(dx, m_strValue1, kMaxHexDigits);
    DDV_HexText(dx, m_strValue1, strHexRange);
    DDX_Text(dx, kValue2, m_strValue2);
    DDV_MaxChars(dx, m_strValue2, kMaxHexDigits);
    DDV_HexText(dx, m_strValue2, strHexRange);
    DDX_Radio(dx, {kAuto, kManual}, m_nMode);
}

void CModbusPropPageData::InitControls(IDialogControls& c, const PageTexts& texts) {
    m_texts = texts;
    c.LimitText(kSlave, 3);
    c.LimitText(kRegister, 5);
    c.LimitText(kCount, 3);
    c.LimitText(kDataAddress, 3);
    if (m_byFunction != 0) m_nCommand = ModbusCommands::IndexOfFunctionCode(m_byFunction).value_or(-1);
    c.SetEntries(kCommand, ModbusCommands::CommandTexts(m_nType));
    c.SetCurSel(kCommand, m_nCommand);
    if (!IsWriteBlock()) c.EnableControl(kConfig, false);
    // The stored area belongs to the stored command's group.
    m_nShownCommand = m_nCommand;
    OnCommandChange(c);
    ApplyMode(c, c.GetCheck(kManual) != 0);
    if (!IsWriteBlock()) {
        c.EnableControl(kAuto, false);
        c.EnableControl(kManual, false);
    }
    const bool bCycle = !m_context.IsOlderSeries();
    for (int nId : {kCycleLabel, kCycle, kCycleNote}) c.ShowControl(nId, bCycle);
}

void CModbusPropPageData::OnOK(IDialogControls& c) {
    CParamFrameData::OnOK(c);
    UpdateFunctionCode();
    UpdateRegisterData();
}

// ---- Handlers

void CModbusPropPageData::OnCommandChange(IDialogControls& c) {
    const int nCommand = c.GetCurSel(kCommand);
    const std::optional<ModbusCommands::Command> command = ModbusCommands::CommandOf(m_nType, nCommand);
    const std::optional<ModbusCommands::Command> shown = ModbusCommands::CommandOf(m_nType, m_nShownCommand);
    const int nArea = c.GetCurSel(kArea);
    QStringList areas;
    for (const ModbusCommands::Area& area : ModbusCommands::AreasOf(m_nType, nCommand))
        areas << QString::fromLatin1(area.pszText);
    c.SetEntries(kArea, areas);
    // Within a group the area stays; across groups the first area is taken.
    const bool bSameGroup = command && shown && command->bCoils == shown->bCoils;
    c.SetCurSel(kArea, bSameGroup ? nArea : 0);
    if (command && IsWriteBlock()) c.EnableControl(kConfig, command->bCoils && c.GetCheck(kManual) != 0);
    if (command) {
        const bool bSingle = command->nCountMax == 1;
        if (bSingle) c.SetText(kCount, QStringLiteral("1"));
        c.EnableControl(kCount, !bSingle);
    }
    m_nShownCommand = nCommand;
    RunCountRule(c);
    RunAddressRule(c);
    SetModified();
}

void CModbusPropPageData::OnAreaChange(IDialogControls& c) {
    RunAddressRule(c);
    SetModified();
}

void CModbusPropPageData::OnAuto(IDialogControls& c) {
    ApplyMode(c, false);
    RunCountRule(c);
    SetModified();
}

void CModbusPropPageData::OnManual(IDialogControls& c) {
    ApplyMode(c, true);
    RunCountRule(c);
    SetModified();
}

void CModbusPropPageData::OnCountChange(IDialogControls& c) {
    RunCountRule(c);
    SetModified();
}

void CModbusPropPageData::OnDataAddressChange(IDialogControls& c) {
    RunAddressRule(c);
    SetModified();
}

void CModbusPropPageData::OnConfig(IDialogControls& c) {
    CCoilStateDlgData dlg;
    dlg.m_nCommand = c.GetCurSel(kCommand);
    dlg.m_nCount = NumberIn(c, kCount);
    dlg.m_strValue1 = c.GetText(kValue1);
    dlg.m_strValue2 = c.GetText(kValue2);
    if (!m_pfnRunCoilDialog || !m_pfnRunCoilDialog(dlg)) return;
    c.SetText(kValue1, dlg.m_strValue1);
    c.SetText(kValue2, dlg.m_strValue2);
}

void CModbusPropPageData::ApplyMode(IDialogControls& c, bool bManual) const {
    c.EnableControl(kArea, !bManual);
    c.EnableControl(kDataAddress, !bManual);
    c.EnableControl(kValue1, bManual);
    c.EnableControl(kValue2, bManual);
    const std::optional<ModbusCommands::Command> command =
        ModbusCommands::CommandOf(m_nType, c.GetCurSel(kCommand));
    c.EnableControl(kConfig, bManual && IsWriteBlock() && command && command->bCoils);
}

void CModbusPropPageData::RunCountRule(IDialogControls& c) const {
    const std::optional<ModbusCommands::Command> command =
        ModbusCommands::CommandOf(m_nType, c.GetCurSel(kCommand));
    if (!command) return;
    const int nCount = NumberIn(c, kCount);
    if (nCount > command->nCountMax)
        c.SetText(kCount, QString::number(command->nCountMax));
    else if (nCount <= 0)
        c.SetText(kCount, QStringLiteral("1"));
}

void CModbusPropPageData::RunAddressRule(IDialogControls& c) const {
    const std::optional<ModbusCommands::Area> area =
        ModbusCommands::AreaOf(m_nType, c.GetCurSel(kCommand), c.GetCurSel(kArea));
    if (area && NumberIn(c, kDataAddress) > area->nLargestAddress)
        c.SetText(kDataAddress, QString::number(area->nLargestAddress));
}

// ---- Tooltips

std::vector<PageTip> CModbusPropPageData::Tips() const {
    std::vector<PageTip> tips;
    if (!m_context.IsOlderSeries()) tips.push_back({kCycle, 0, kCycleMax});
    tips.push_back({kSlave, 0, kSlaveMax});
    tips.push_back({kRegister, 0, kRegisterMax});
    for (int nId : {kValue1, kValue2, kCount, kDataAddress}) tips.push_back({nId, 0, 0, true});
    return tips;
}

QString CModbusPropPageData::RequestedTipText(int nControl, const IDialogControls& c,
                                              const PageTexts& texts) const {
    const int nCommand = c.GetCurSel(kCommand);
    if (nControl == kValue1 || nControl == kValue2) return HexWordRangeText(texts);
    if (nControl == kCount) {
        const std::optional<ModbusCommands::Command> command = ModbusCommands::CommandOf(m_nType, nCommand);
        return command ? NumberTipText(texts, 1, command->nCountMax) : QString();
    }
    if (nControl == kDataAddress) {
        const std::optional<ModbusCommands::Area> area =
            ModbusCommands::AreaOf(m_nType, nCommand, c.GetCurSel(kArea));
        return area ? NumberTipText(texts, 0, area->nLargestAddress) : QString();
    }
    return QString();
}

// ---- Function code and data words

void CModbusPropPageData::UpdateFunctionCode() {
    if (const std::optional<ModbusCommands::Command> command = ModbusCommands::CommandOf(m_nType, m_nCommand))
        m_byFunction = command->byCode;
}

void CModbusPropPageData::UpdateRegisterData() {
    if (m_nMode == kAutoMode) {
        if (const std::optional<ModbusCommands::Area> area =
                ModbusCommands::AreaOf(m_nType, m_nCommand, m_nDataArea)) {
            m_wData1 = static_cast<uint16_t>(m_nDataAddress + area->nBase);
            m_wData2 = 0;
        }
        return;
    }
    if (m_nMode != kManualMode) return;
    // The exchange has refused texts that are no hexadecimal numbers.
    const uint16_t a = HexTextToWord(m_strValue1).value_or(0);
    const uint16_t b = HexTextToWord(m_strValue2).value_or(0);
    const int nCount = m_nCount;
    switch (m_byFunction) {
        case 5:
        case 15:
            if (nCount <= 16) {
                m_wData1 = LowBits(a, nCount);
                m_wData2 = 0;
            } else {
                m_wData1 = a;
                m_wData2 = LowBits(b, nCount - 16);
            }
            break;
        case 6:
            m_wData1 = a;
            m_wData2 = 0;
            break;
        case 16:
            m_wData1 = a;
            m_wData2 = nCount >= 2 ? b : 0;
            break;
        default:
            break;
    }
}
