#include "app/selecthardwaredata.h"

#include <QStringList>

#include "app/appglobals.h"
#include "app/globaltables.h"
#include "blocks/analogblocks.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "pages/dataexchange.h"

namespace {
constexpr int kWifiItem = 7;  // the Dolm series' version item
constexpr int kSlotModbusWrite = 57;
constexpr int kFirstShiftBit = 1000;
constexpr int kOlderShiftBits = 16;
constexpr int kShiftBitElementType = 602;
constexpr uint16_t kFirstNewerCode = 0x5188;
constexpr int kBaud9600 = 3;
constexpr int kOlderBaudRates = 10;

QString TypeName(int nType) {
    const auto it = g_mapTypeDisplayNames.find(nType);
    return it != g_mapTypeDisplayNames.end() ? it->second : QString();
}

QByteArray Utf8(const QString& strText) { return strText.toUtf8(); }

bool IsWifiBlock(const CBlockObj& block) { return block.IsKindOfClass("CBlockWIFI"); }

bool HasResolvedReference(const CBlockObj& block) {
    for (const CBlockObj* pRef : block.m_pRefBlock)
        if (pRef && pRef != &block) return true;
    return false;
}

// The older-series rules for one element, in their order; empty when it passes.
QString OlderSeriesFinding(const CBlockObj& b, const QString& strItemText) {
    const int nBlock = b.m_nNumber - kFirstFunctionBlock;
    const int nIndex = b.m_nOperand;
    const QByteArray name = Utf8(TypeName(b.m_nType));
    const int t = b.m_nType;
    if (b.IsKindOfClass("CBlockFKey"))
        return QString::asprintf("F%d %s : Not supported!", nIndex, name.data());
    if (b.IsKindOfClass("CBlockShift") && b.m_nNumber - kFirstShiftBit >= kOlderShiftBits)
        return QString::asprintf("S%d.%d %s : Block number too high!", nIndex / 16, nIndex % 16, name.data());
    if (b.IsKindOfClass("CBlockIn") && (b.m_nNumber - 100) % 32 >= 16)
        return QString::asprintf("%s%d%d %s : Block number too high!", "I", nIndex / 32, nIndex % 32,
                                 name.data());
    if (b.IsKindOfClass("CBlockOut") && (b.m_nNumber - 600) % 16 >= 8)
        return QString::asprintf("%s%d%d %s : Block number too high!", "Q", nIndex / 16, nIndex % 16,
                                 name.data());
    if (t == 412 || t == 413 || (t >= 815 && t <= 879) || IsWifiBlock(b))
        return QString::asprintf("B%d%s : Not supported!", nBlock, name.data());
    if (t == 911) return QString::asprintf("L%d%s : Not supported!", b.m_nNumber - 8950, name.data());
    if (b.IsKindOfAnyClass({"CBlockMPLR", "CBlockRPR", "CBlockAPG", "CBlockRG", "CBlockCPG", "CBlockSLS",
                            "CBlockMFS", "CBlockHCOUNTER", "CBlockTHTRG", "CBlockAnalog"}) &&
        HasResolvedReference(b))
        return QString::asprintf("B%d%s : The reference is not supported by this device %s", nBlock,
                                 name.data(), Utf8(strItemText).data());
    if (b.IsKindOfClass("CBlockWT"))
        return b.m_nPar3 != 0 ? QString::asprintf("B%d : The pulse function is not available", nBlock)
                              : QString();
    if (b.IsKindOfClass("CBlockYT")) {
        if (b.m_nPar6 != 2000 || b.m_nPar5 != 2099)
            return QString::asprintf(
                "B%d:Year range function is not available. On year must be  %d and Off year must be %d.",
                nBlock, 2000, 2099);
        if (b.m_nPar4 == 0) return QString::asprintf("B%d : Yearly mode must be selected.", nBlock);
        if (b.m_nPar3 != 0) return QString::asprintf("B%d : The pulse function is not available", nBlock);
        return {};
    }
    if (b.IsKindOfClass("CBlockCOUNTER") && b.m_nPar7 != 0)
        return QString::asprintf("B%d%s : The start value cannot be used", nBlock, name.data());
    if (b.IsKindOfClass("CBlockHCOUNTER") && (b.m_nPar8 > 0 || b.m_nPar13 > 0))
        return QString::asprintf("B%d%s : Cannot convert time to hours", nBlock, name.data());
    if (const auto* pAnalog = dynamic_cast<const CBlockAnalog*>(&b);
        pAnalog && b.IsKindOfClass("CBlockAWDOG") && pAnalog->m_nThreshold1 != pAnalog->m_nThreshold2)
        return QString::asprintf("B%d%s : The two threshold settings must be equal", nBlock, name.data());
    if (b.IsKindOfClass("CBlockSREG") && b.m_nPar23 != 0)
        return QString::asprintf("B%d%s : Only the first shift register can be used.", nBlock, name.data());
    if (b.IsKindOfClass("CBlockMSGTEXT"))
        return QString::asprintf("B%d%s : Rich Text Format not supported.", nBlock, name.data());
    if (b.IsKindOfAnyClass({"CBlockMake", "CBlockBreak"})) {
        const int nBit = b.m_nOperand - kFirstShiftBit;
        if (nBit >= kOlderShiftBits && nBit <= 63)
            return QString::asprintf("S%d.%d %s : Block number too high!", nBit / 16, nBit % 16,
                                     Utf8(TypeName(kShiftBitElementType)).data());
    }
    return {};
}

// The current code's resources text or the empty text of a series item.
QString ShownText(int nItem, const QString& strMessage) {
    if (!HardwareTree::IsVersionItem(nItem)) return {};
    return strMessage.isEmpty() ? HardwareTree::ResourcesText() : strMessage;
}

// The switch itself: the hardware record, the current code, the blocks and
// ports adapted to the new generation, and the code sizes.
void ChangeSeries(CDorvaDoc& doc, uint16_t wCode, const QString& strSeries, int nVersion) {
    doc.m_hardware.strModelName = strSeries;
    doc.m_hardware.wHardwareType = wCode;
    doc.m_hardware.wVersion = uint16_t(nVersion);
    g_wHardwareType = wCode;

    if (wCode < kFirstNewerCode) {
        for (const auto& pObj : doc.m_listObjects)
            if (pObj->IsKindOfClass("CBlockMR")) pObj->m_nPar10 = 0;
        for (ComPortRecord& port : doc.m_ports)
            if (port.nBaudIndex >= kOlderBaudRates) port.nBaudIndex = kBaud9600;
    } else {
        for (const auto& pObj : doc.m_listObjects) {
            CBlockObj& b = *pObj;
            if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&b); pAnalog && b.IsKindOfClass("CBlockAWDOG")) {
                pAnalog->m_nThreshold1 = pAnalog->m_nThreshold2;
            } else if (b.IsKindOfClass("CBlockMW") && b.m_nSource[8] != kSlotModbusWrite) {
                b.m_nSource[8] = kSlotModbusWrite;
                b.m_nSource[9] = SLOT_END;
                b.m_nPar10 = 0;
            } else if (b.IsKindOfClass("CBlockMR")) {
                b.m_nPar10 = 0;
            } else if (b.IsKindOfClass("CBlockYT")) {
                b.m_nPar6 = 2000;
                b.m_nPar5 = 2099;
                b.m_nPar4 = 1;
                b.m_nPar3 = 0;
            } else if (b.IsKindOfClass("CBlockSREG")) {
                b.m_nPar23 = 0;
            }
        }
    }
    doc.FixupCodeSizes();
}

}  // namespace

namespace HardwareTree {
QString ItemText(int nItem) {
    static const char* const kTexts[kItemCount] = {"Alvo Series",  "B1.XX", "Brenn Series", "B1.XX",
                                                   "Cirra Series", "C1.XX", "Dolm Series",  "C1.XX",
                                                   "Fenn Series",  "C1.XX"};
    return nItem >= 0 && nItem < kItemCount ? QString::fromLatin1(kTexts[nItem]) : QString();
}

bool IsVersionItem(int nItem) { return nItem >= 0 && nItem < kItemCount && nItem % 2 == 1; }

uint16_t CodeOfItem(int nItem) {
    static const uint16_t kCodes[] = {0x1188, 0x2188, 0x5188, 0x5288, 0x6188};
    return IsVersionItem(nItem) ? kCodes[nItem / 2] : 0;
}

int ItemOfCode(uint16_t wHardwareType) {
    QString strText;
    int nVersion = 0;
    return GetSeriesInfo(wHardwareType, strText, nVersion);
}

QString ResourcesText() {
    static const char* const kLines[] = {
        "Known Blocks:",
        "Constants/Connectors:\t\tInput,Shift register bit,Analog input,Output,Analog output,Open "
        "connector,Flag,Analog flag,Status 1 (high),Status 0 (low)",
        "Basic Functions:\t\t\tAND,AND (Edge),NAND,NAND (Edge),OR,NOR,XOR,NOT",
        "Special Functions:\t\t\tOn-Delay,Off-Delay,On-/Off-Delay,Analog Amplifier,Analog watchdog,Shift "
        "register,Retentive On-Delay,Latching Relay,Pulse Relay,Wiping relay (pulse output),Edge triggered "
        "wiping relay,Weekly Timer,Yearly Timer,Up/Down counter,Hours Counter,Asynchronous Pulse "
        "Generator,Random Generator,Threshold trigger,Analog threshold trigger,Analog differential "
        "trigger,Analog Comparator,Stairway lighting switch,Multiple function switch,Message texts,Modbus "
        "Read,Modbus Write",
        "",
        "Maximum Resources:",
        "Function Blocks\t\t\t1024",
        "REM\t\t\t\tUnlimited",
        "Digital Inputs\t\t\t256",
        "Digital Outputs\t\t\t128",
        "Flag\t\t\t\t512",
        "Analog Inputs\t\t\t64",
        "Text Box\t\t\t\t16",
        "Analog outputs\t\t\t32",
        "Program memory\t\t\t24576",
        "Block names\t\t\t256",
        "Analog flags\t\t\t512",
        "Shift register\t\t\t1",
        "Shift register bits\t\t\t16",
        "128",
    };
    QString strText;
    for (const char* pszLine : kLines) strText += QString::fromLatin1(pszLine) + QStringLiteral("\r\n");
    return strText;
}
}  // namespace HardwareTree

QString CheckOlderSeries(const CDorvaDoc& doc, const QString& strItemText) {
    for (const auto& pObj : doc.m_listObjects) {
        const QString strFinding = OlderSeriesFinding(*pObj, strItemText);
        if (!strFinding.isEmpty()) return strFinding;
    }
    return {};
}

HardwareCheck CheckHardwareChange(const CDorvaDoc& doc, int nNewItem) {
    const int nDocItem = HardwareTree::ItemOfCode(doc.HardwareType());
    // A code of no series counts by its series byte.
    const bool bDocNewer = nDocItem >= HardwareTree::kFirstNewerItem || (nDocItem < 0 && doc.IsNewerSeries());
    QString strMessage;
    if (bDocNewer && nNewItem >= 0 && nNewItem < HardwareTree::kFirstNewerItem) {
        strMessage = CheckOlderSeries(doc, HardwareTree::ItemText(nNewItem));
    } else if (nDocItem == kWifiItem && nNewItem != kWifiItem) {
        for (const auto& pObj : doc.m_listObjects) {
            if (!IsWifiBlock(*pObj)) continue;
            strMessage = QString::asprintf("B%d%s : Not supported!", pObj->m_nNumber - kFirstFunctionBlock,
                                           Utf8(TypeName(pObj->m_nType)).data());
            break;
        }
    }
    return {ShownText(nNewItem, strMessage), strMessage.isEmpty()};
}

bool ApplyHardwareSelection(CDorvaDoc& doc, int nItem, const HardwareChangeHooks& hooks) {
    if (!HardwareTree::IsVersionItem(nItem) || nItem == HardwareTree::ItemOfCode(doc.HardwareType()))
        return false;
    const uint16_t wCode = HardwareTree::CodeOfItem(nItem);
    QString strSeries;
    int nVersion = 0;
    GetSeriesInfo(wCode, strSeries, nVersion);
    if (hooks.pfnShowSeries) hooks.pfnShowSeries(strSeries);
    // The other series draws other legends: blocks whose drawing grew keep their rooms.
    if (hooks.pfnKeepingRooms)
        hooks.pfnKeepingRooms([&] { ChangeSeries(doc, wCode, strSeries, nVersion); });
    else
        ChangeSeries(doc, wCode, strSeries, nVersion);
    // The palette shows the new series' blocks; the view leaves any armed mode.
    if (hooks.pfnAfterChange) hooks.pfnAfterChange();
    return true;
}

void CSelectHardwareData::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, HardwareControl::kResources, m_strResources);
}
