// The upload reader's settings part: the settings regions, program name and
// password, the input settings and the data-log region.
#include <algorithm>
#include <span>

#include "blocks/blockio.h"
#include "blocks/datalogblock.h"
#include "image/dorvacorerule.h"
#include "image/imagereaderview.h"
#include "image/imageregions.h"
#include "image/msgtextrecord.h"
#include "image/operandmaps.h"
#include "image/recordreader.h"
#include "model/nametables.h"
#include "model/paramtables.h"
#include "model/shellservices.h"

namespace {

constexpr int kProgramNameRegion = 10;
constexpr int kPasswordRegion = 11;
constexpr int kMaxDataLogItems = 32;
constexpr int kDataLogNumber = 8950;
constexpr int kDataLogType = 911;

int Word(const uint8_t* p) { return p[0] | p[1] << 8; }

}  // namespace

// ---- Regions.

int CDorvaCoreRule::ReadTextRegion(int nRegion) {
    if (!m_pDoc || (nRegion != kProgramNameRegion && nRegion != kPasswordRegion)) return 1;
    // The reader's numbers 10 and 11 name the regions "K" and "L" (not the
    // table entries of those indices).
    const char16_t* pszName = nRegion == kProgramNameRegion ? u"K" : u"L";
    const uint8_t* p = GetRegion(pszName);
    if (!p) return 1;
    const int nSize = FindImageRegion(pszName)->nSize;
    QString strText;
    for (int i = 0; i < nSize && p[i] != 0xFF && p[i] != 0; ++i) strText += QChar(p[i]);
    (nRegion == kProgramNameRegion ? m_pDoc->m_strProgramName : m_pDoc->m_strPassword) = strText;
    return 1;
}

int CDorvaCoreRule::ReadInputSettings() {
    const uint8_t* pPW = GetRegion(u"PW");
    if (!m_pDoc || !pPW) return 1;
    const int nSize = FindImageRegion(u"PW")->nSize;
    for (const auto& pObj : m_pDoc->m_listObjects) {
        auto* pInput = RuntimeCast<CBlockIn>(pObj.get());
        const int nIndex = pObj->m_nNumber - 100;
        if (pInput && pObj->m_nType == 600 && nIndex >= 0 && nIndex < nSize)
            pInput->m_nInputSetting = pPW[nIndex];
    }
    return 1;
}

void CDorvaCoreRule::ReadSettingsRegions(IImageReaderView& view) {
    if (!m_pDoc || m_pSection[0].size() < size_t(kSettingsImageBytes)) return;
    CDorvaDoc& doc = *m_pDoc;
    ResetRebuilt();

    const uint8_t* pLC = GetRegion(u"LC");
    doc.m_bHasLogo = Word(pLC + 0x3FE);
    if (doc.m_bHasLogo != 0) {
        doc.m_pLogo = std::make_unique<std::array<uint8_t, kLogoBytes>>();
        std::copy_n(pLC + 2, kLogoBytes, doc.m_pLogo->begin());
    }

    // The port records; an address of 0 marks the mode the builder writes as 0.
    const uint8_t* pCM = GetRegion(u"CM");
    for (size_t nPort = 0; nPort < doc.m_ports.size(); ++nPort) {
        const uint8_t* w = pCM + 22 * nPort;
        ComPortRecord& port = doc.m_ports[nPort];
        port.nMode = Word(w);
        port.nProtocol = Word(w + 2);
        port.nAddress = Word(w + 4);
        if (port.nAddress == 0) port.nMode = 2;
        port.nBaudIndex = Word(w + 6);
        port.nParity = Word(w + 8);
        port.nDataBits = Word(w + 10);
        port.nStopBits = Word(w + 12);
        port.nTimeout = Word(w + 14);
        port.nDelay = Word(w + 16);
        port.nRegisterOrder = Word(w + 18);
    }
    doc.m_nPR = Word(GetRegion(u"PR"));
    const uint8_t* pRD = GetRegion(u"RD");
    doc.m_nRD = Word(pRD);
    doc.m_nRDValue = int(uint32_t(Word(pRD + 2)) | uint32_t(Word(pRD + 4)) << 16);
    doc.m_nHT = int16_t(Word(GetRegion(u"HT")));
    doc.m_nLT = int16_t(Word(GetRegion(u"LT")));
    const uint8_t* pM1 = GetRegion(u"M1");
    doc.m_hardware.wHardwareType = uint16_t(Word(pM1));
    doc.m_hardware.wSpare1 = uint16_t(Word(pM1 + 2));
    doc.m_hardware.wVersion = uint16_t(Word(pM1 + 4));
    doc.m_hardware.wSpare2 = uint16_t(Word(pM1 + 6));
    if (IShellServices* pShell = doc.Shell()) {
        int nVersion = 0;
        pShell->GetSeriesInfo(doc.m_hardware.wHardwareType, doc.m_hardware.strModelName, nVersion);
    }
    if (!doc.IsNewerSeries()) return;

    ReadMsgTextSettingsWords(std::span<const uint8_t>(GetRegion(u"C"), FindImageRegion(u"C")->nSize), doc);
    doc.m_nKV = Word(GetRegion(u"KV"));
    const uint8_t* pQT = GetRegion(u"QT");
    const size_t nQT = std::min(doc.m_arrQT.size(), size_t(FindImageRegion(u"QT")->nSize));
    std::copy_n(pQT, nQT, doc.m_arrQT.begin());
    const uint8_t* pFV = GetRegion(u"FV");
    const size_t nFV = std::min(doc.m_arrFV.size(), size_t(FindImageRegion(u"FV")->nSize / 2));
    for (size_t i = 0; i < nFV; ++i) doc.m_arrFV[i] = RecordReader::FromHundredths(Word(pFV + 2 * i));
    const uint8_t* pRV = GetRegion(u"RV");
    doc.m_nSetting1 = pRV[6];
    doc.m_nSetting2 = pRV[7];
    doc.m_nSetting3 = (pRV[8] - 32) / 3;
    doc.m_nSetting4 = pRV[9];
    doc.m_nSetting5 = pRV[16];
    doc.m_nSetting6 = pRV[17];
    ReadDataLogRegion(view, GetRegion(u"DL"));
}

// ---- The data-log region.

namespace {

QString TypeName(int nType) {
    const auto it = g_mapTypeDisplayNames.find(nType);
    return it == g_mapTypeDisplayNames.end() ? QString() : it->second;
}

// The parameter name of value index v of a block type: column 16 + v of its row.
QString LoggedParameterName(int nType, int v) {
    constexpr int kFirstStoredColumn = 16;
    const BlockParamLayoutRow* pRow = BlockParamLayoutTable::FindRow(nType);
    const int nColumn = kFirstStoredColumn + v;
    if (!pRow || nColumn >= int(std::size(pRow->nCells))) return {};
    return g_arrParameterNames.value(pRow->nCells[nColumn]);
}

void ReadDataLogItem(DataLogItem& item, int a, int b, int nOpcode) {
    item = DataLogItem{};
    switch (a) {
        case AREA_INPUT:
            item.nOperand = b + 100;
            item.strName = QString::asprintf("I%d%02d-I%d%02d", b >> 5, b & 31, b >> 5, (b & 31) + 7);
            break;
        case AREA_OUTPUT:
            item.nOperand = b + 600;
            item.strName = QString::asprintf("Q%d%02d-Q%d%02d", b >> 4, b & 15, b >> 4, (b & 15) + 7);
            break;
        case AREA_FLAG:
            item.nOperand = b + 1316;
            item.strName = QString::asprintf("M%d-M%d", b, b + 7);
            break;
        case AREA_BLOCK: {
            const std::optional<int> type = CDorvaCoreRule::TypeOfRecord(uint8_t(nOpcode), 0x40);
            if (!type) break;
            const int n = b & 0x0FFF;
            item.nOperand = n + CDorvaCoreRule::kFirstBlockNumber;
            item.nParamIndex = b >> 12;
            item.strName = QStringLiteral("B%1").arg(n) + TypeName(*type);
            item.strParam = LoggedParameterName(*type, item.nParamIndex);
            break;
        }
        case AREA_ANALOG_IN:
            item.nOperand = b + 4000;
            item.strName = QString::asprintf("AI%d%02d", b / 8, b % 8) + TypeName(608);
            break;
        case AREA_ANALOG_OUT:
            item.nOperand = b + 4230;
            item.strName = QString::asprintf("AQ%d%02d", b / 4, b % 4) + TypeName(609);
            break;
        case AREA_ANALOG_FLAG:
            item.nOperand = b + 4288;
            item.strName = QStringLiteral("AM%1").arg(b) + TypeName(610);
            break;
        default:  // an area without items: the item stays empty
            break;
    }
}

}  // namespace

void CDorvaCoreRule::ReadDataLogRegion(IImageReaderView& view, const uint8_t* pRegion) {
    if (!pRegion || !m_pDoc) return;
    if (pRegion[2] == 0xFF && pRegion[3] == 0xFF) return;  // no data log
    std::unique_ptr<CBlockObj> pNew = view.CreateBlockByType(kDataLogType);
    auto* pLog = dynamic_cast<CBlockDataLog*>(pNew.get());
    if (!pLog) return;
    pLog->m_nNumber = kDataLogNumber;
    AppendRebuilt(std::move(pNew));
    InsertObjectByNumber(*pLog);

    // The trigger input.
    const uint8_t b0 = pRegion[0];
    const uint8_t b1 = pRegion[1];
    if (b0 == 0 && b1 == 0xF4) {
        pLog->m_bInvert[0] = 1;
    } else if ((b0 & b1) != 0xFF) {
        if (b1 >> 4 == AREA_BLOCK) {
            pLog->m_nSource[0] = kFirstBlockNumber + ((b1 & 3) << 8 | b0);
            if (TestByteBit(b1, 2)) pLog->m_bInvert[0] = 1;
            if (pLog->m_nFirstLinkedInput == -1) pLog->m_nFirstLinkedInput = 0;
        } else {
            DecodeInputOperand(b1, 0, *pLog, uint16_t(b0 | b1 << 8));
        }
    }
    pLog->m_nPar1 = Word(pRegion + 2);
    // One byte counts the items, but the region holds at most 32 of them.
    const int nItems = std::min<int>(pRegion[4], kMaxDataLogItems);
    pLog->m_arrItems.resize(size_t(nItems));
    pLog->m_nPar9 = nItems;
    for (int i = 0; i < nItems; ++i) {
        const uint8_t* p = pRegion + 16 + 4 * i;
        ReadDataLogItem(pLog->m_arrItems[size_t(i)], p[0], Word(p + 2), p[1]);
    }
}
