#include "pages/commmapping.h"

#include "blocks/commblocks.h"
#include "pages/blocksheet.h"
#include "pages/commpageexchange.h"
#include "pages/modbusproppagedata.h"
#include "pages/udcdata.h"
#include "pages/wifidata.h"

namespace {

template <class Page>
Page* PageOf(IBlockSheet& sheet) {
    return dynamic_cast<Page*>(sheet.TypePage());
}

// The UDC block's character fields in the order of the page's characters:
// transmit start, transmit end, receive start, receive end (P10, P15, P9,
// P14), and their "on" flags (P5, P3, P18, P4).
constexpr int CBlockObj::*kUdcChars[] = {&CBlockObj::m_nPar9, &CBlockObj::m_nPar14, &CBlockObj::m_nPar8,
                                         &CBlockObj::m_nPar13};
constexpr int CBlockObj::*kUdcCharOn[] = {&CBlockObj::m_nPar4, &CBlockObj::m_nPar2, &CBlockObj::m_nPar17,
                                          &CBlockObj::m_nPar3};

}  // namespace

// ---- Modbus

void CModbusMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = PageOf<CModbusPropPageData>(sheet);
    const auto* pMb = dynamic_cast<const CBlockMR*>(&block);
    if (!pPage || !pMb) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nBlockNumber = block.m_nNumber;
    pPage->m_nCycle = block.m_nPar10;
    pPage->m_nSlave = pMb->m_bySlave;
    pPage->m_nPort = pMb->m_nPort;
    pPage->m_nCommand = pMb->m_byCommand;
    pPage->m_nRegister = pMb->m_wRegister;
    pPage->m_nCount = pMb->m_wCount;
    pPage->m_nDataArea = pMb->m_nDataArea;
    pPage->m_nDataAddress = pMb->m_wDataAddress;
    pPage->m_strValue1 = pMb->m_strValue1;
    pPage->m_strValue2 = pMb->m_strValue2;
    pPage->m_nMode = pMb->m_byWriteMode;
    pPage->m_byFunction = pMb->m_byFunction;
    pPage->m_wData1 = pMb->m_wData1;
    pPage->m_wData2 = pMb->m_wData2;
}

void CModbusMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = PageOf<CModbusPropPageData>(sheet);
    auto* pMb = dynamic_cast<CBlockMR*>(&block);
    if (!pPage || !pMb) return;
    block.m_strName = pPage->m_strName;
    block.m_nPar10 = pPage->m_nCycle;
    pMb->m_bySlave = static_cast<uint8_t>(pPage->m_nSlave);
    pMb->m_nPort = pPage->m_nPort;
    pMb->m_byCommand = static_cast<uint8_t>(pPage->m_nCommand);
    pMb->m_wRegister = static_cast<uint16_t>(pPage->m_nRegister);
    pMb->m_wCount = static_cast<uint16_t>(pPage->m_nCount);
    pMb->m_nDataArea = pPage->m_nDataArea;
    pMb->m_wDataAddress = static_cast<uint16_t>(pPage->m_nDataAddress);
    pMb->m_strValue1 = pPage->m_strValue1;
    pMb->m_strValue2 = pPage->m_strValue2;
    pMb->m_byWriteMode = static_cast<uint8_t>(pPage->m_nMode);
    pMb->m_byFunction = pPage->m_byFunction;
    pMb->m_wData1 = pPage->m_wData1;
    pMb->m_wData2 = pPage->m_wData2;
}

// ---- WiFi

void CWifiMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = PageOf<CWIFIData>(sheet);
    const auto* pWifi = dynamic_cast<const CBlockWIFI*>(&block);
    if (!pPage || !pWifi) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nBlockNumber = block.m_nNumber;
    pPage->m_nSource = pWifi->m_nMode;
    pPage->m_nWifiId = pWifi->m_nWifiId;
    pPage->m_nBlockTypeIndex = pWifi->m_nBlockType;
    pPage->m_nBlockNumberIndex = pWifi->m_nBlockNumber;
}

void CWifiMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = PageOf<CWIFIData>(sheet);
    auto* pWifi = dynamic_cast<CBlockWIFI*>(&block);
    if (!pPage || !pWifi) return;
    block.m_strName = pPage->m_strName;
    pWifi->m_nMode = pPage->m_nSource;
    pWifi->m_nWifiId = pPage->m_nWifiId;
    pWifi->m_nBlockType = pPage->m_nBlockTypeIndex;
    pWifi->m_nBlockNumber = pPage->m_nBlockNumberIndex;
}

// ---- UDC

void CUdcMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = PageOf<CUDCData>(sheet);
    if (!pPage) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nBlockNumber = block.m_nNumber;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nPort = block.m_nPar15;
    pPage->m_nCycle = block.m_nPar10;
    for (int i = 0; i < CUDCData::kChars; ++i) {
        const int nChar = block.*kUdcChars[i];
        pPage->m_charTexts[i] = HexText(static_cast<unsigned>(nChar));
        pPage->m_chars[i] = static_cast<uint8_t>(nChar & 0xFF);
        pPage->m_charOn[i] = block.*kUdcCharOn[i];
    }
    pPage->m_nTxArea = block.m_nPar19;
    pPage->m_nTxAddress = block.m_nPar5;
    pPage->m_nTxCount = block.m_nPar21;
    pPage->m_nRxArea = block.m_nPar18;
    pPage->m_nRxAddress = block.m_nPar6;
    pPage->m_nRxCount = block.m_nPar20;
}

void CUdcMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = PageOf<CUDCData>(sheet);
    if (!pPage) return;
    block.m_strName = pPage->m_strName;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_nPar15 = pPage->m_nPort;
    block.m_nPar10 = pPage->m_nCycle;
    for (int i = 0; i < CUDCData::kChars; ++i) {
        block.*kUdcChars[i] = pPage->m_chars[i];
        block.*kUdcCharOn[i] = pPage->m_charOn[i];
    }
    block.m_nPar19 = pPage->m_nTxArea;
    block.m_nPar5 = pPage->m_nTxAddress;
    block.m_nPar21 = pPage->m_nTxCount;
    block.m_nPar18 = pPage->m_nRxArea;
    block.m_nPar6 = pPage->m_nRxAddress;
    block.m_nPar20 = pPage->m_nRxCount;
}
