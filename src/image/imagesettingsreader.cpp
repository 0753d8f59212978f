// The upload reader's settings part: the settings regions, the output
// regions with the elements they name, program name and password, the input
// settings, the operand words and the data-log region.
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
#include "model/paramtables.h"
#include "model/nametables.h"
#include "model/shellservices.h"

namespace {

constexpr int kFirstOutputRegion = 4;  // E
constexpr int kLastOutputRegion = 8;   // H
constexpr int kProgramNameRegion = 10;
constexpr int kPasswordRegion = 11;
constexpr int kMaxDataLogItems = 32;
constexpr int kDataLogNumber = 8950;
constexpr int kDataLogType = 911;

int Word(const uint8_t* p) { return p[0] | p[1] << 8; }

// The output element type and first number of each output region.
struct OutputRegion {
    int nType;
    int nFirstNumber;
};
constexpr OutputRegion kOutputRegions[] = {{605, 600}, {607, 1316}, {609, 4230}, {610, 4288}, {606, 4800}};

// Element type and number base of an operand area (0..11 but 7).
struct AreaElement {
    int nType;
    int nBase;
};
constexpr AreaElement kAreaElements[] = {
    {600, 100},  {601, 1280}, {602, 1000}, {603, 1870}, {604, 2900}, {605, 600},
    {607, 1316}, {0, 9000},   {608, 4000}, {609, 4230}, {610, 4288}, {611, 1300},
};

bool IsListedSink(int nType) { return nType == 605 || nType == 607 || nType == 609 || nType == 610; }

}  // namespace

// ---- The objects of the rebuilt document.

CBlockObj* CDorvaCoreRule::FindRebuilt(int nNumber) const {
    const auto it = m_mapRebuilt.find(nNumber);
    return it == m_mapRebuilt.end() ? nullptr : it->second;
}

CBlockObj* CDorvaCoreRule::AppendRebuilt(std::unique_ptr<CBlockObj> pObj) {
    if (!pObj || !m_pDoc) return nullptr;
    CBlockObj* p = pObj.get();
    m_pDoc->m_listObjects.push_back(std::move(pObj));
    m_mapRebuilt.try_emplace(p->m_nNumber, p);
    return p;
}

void CDorvaCoreRule::InsertObjectByNumber(CBlockObj& obj) {
    const auto it = std::upper_bound(m_listObjects.begin(), m_listObjects.end(), obj.m_nNumber,
                                     [](int nNumber, const CBlockObj* p) { return nNumber < p->m_nNumber; });
    m_listObjects.insert(it, &obj);
}

// ---- Operand words.

int CDorvaCoreRule::DecodeOperand(uint16_t wOperand, CBlockObj& obj, int nSlot) {
    const int nArea = wOperand >> 12;
    const int nIndex = wOperand & kOperandIndexMask;
    if (nArea == AREA_BLOCK || nArea >= int(std::size(kAreaElements))) return -1;
    if (nSlot < 0 || nSlot >= kPinSlots) return -1;
    const AreaElement& element = kAreaElements[size_t(nArea)];
    // Low and High are one element each, whatever the index; any other
    // index must name an element of its area, not one of the next area.
    const bool bStatus = element.nType == 603 || element.nType == 604;
    if (!bStatus && !ElementOperandMapValue(element.nType, nIndex)) return -1;
    obj.m_nSource[size_t(nSlot)] = element.nBase + (bStatus ? 0 : nIndex);
    return element.nType;
}

void CDorvaCoreRule::MakeSourceElement(IImageReaderView& view, CBlockObj& sink, int nNumber, int nType) {
    if (FindRebuilt(nNumber)) return;
    int nArea = 0;
    int nBase = 0;
    if (!ElementAreaOf(nType, nArea, nBase)) return;
    std::unique_ptr<CBlockObj> pElement = view.CreateBlockByType(nType);
    if (!pElement) return;
    pElement->m_nSource[kFirstOutputSlot] = sink.m_nNumber;
    pElement->m_nNumber = nNumber;
    pElement->m_nOperand = nNumber - nBase;
    CBlockObj* p = AppendRebuilt(std::move(pElement));
    if (p && IsListedSink(nType)) InsertObjectByNumber(*p);
}

void CDorvaCoreRule::DecodeInputOperand(IImageReaderView& view, uint8_t byHigh, int nSlot, CBlockObj& obj,
                                        uint16_t wOperand) {
    if (nSlot < 0 || nSlot >= kFirstOutputSlot) return;
    if (TestByteBit(byHigh, 2)) obj.m_bInvert[size_t(nSlot)] = 1;
    const int nType = DecodeOperand(wOperand, obj, nSlot);
    if (nType > 0) MakeSourceElement(view, obj, obj.m_nSource[size_t(nSlot)], nType);
    if (obj.m_nFirstLinkedInput == -1) obj.m_nFirstLinkedInput = nSlot;
}

// ---- Regions.

int CDorvaCoreRule::ReadOutputRegion(IImageReaderView& view, int nRegion) {
    if (nRegion < kFirstOutputRegion || nRegion > kLastOutputRegion) return 1;
    const ImageRegion& region = ImageRegions()[size_t(nRegion)];
    const uint8_t* p = GetRegion(region.szName);
    if (!p) return 1;
    const OutputRegion& output = kOutputRegions[size_t(nRegion - kFirstOutputRegion)];
    for (int i = 0; i < region.nSize / 2; ++i, p += 2) {
        const uint8_t b0 = p[0];
        const uint8_t b1 = p[1];
        if ((b0 & b1) == 0xFF) continue;  // no such element in the program
        const int nNumber = output.nFirstNumber + i;
        CBlockObj* pElement = FindRebuilt(nNumber);
        if (!pElement) {
            std::unique_ptr<CBlockObj> pNew = view.CreateBlockByType(output.nType);
            if (!pNew) continue;
            pNew->m_nNumber = nNumber;
            pNew->m_nOperand = i;
            pElement = AppendRebuilt(std::move(pNew));
            InsertObjectByNumber(*pElement);
        }
        if (b1 >> 4 == AREA_BLOCK) {
            pElement->m_nSource[0] = kFirstBlockNumber + (b1 & 3) * 256 + b0;
        } else {
            const int nType = DecodeOperand(uint16_t(b0 | b1 << 8), *pElement, 0);
            if (nType < 0) continue;
            MakeSourceElement(view, *pElement, pElement->m_nSource[0], nType);
        }
        if (pElement->m_nFirstLinkedInput == -1) pElement->m_nFirstLinkedInput = 0;
    }
    return 1;
}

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
        auto* pInput = dynamic_cast<CBlockIn*>(pObj.get());
        const int nIndex = pObj->m_nNumber - 100;
        if (pInput && pObj->m_nType == 600 && nIndex >= 0 && nIndex < nSize)
            pInput->m_nInputSetting = pPW[nIndex];
    }
    return 1;
}

void CDorvaCoreRule::ReadSettingsRegions(IImageReaderView& view) {
    if (!m_pDoc || m_pSection[0].size() < size_t(kSettingsImageBytes)) return;
    CDorvaDoc& doc = *m_pDoc;
    m_mapRebuilt.clear();
    for (const auto& pObj : doc.m_listObjects) m_mapRebuilt.try_emplace(pObj->m_nNumber, pObj.get());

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
            DecodeInputOperand(view, b1, 0, *pLog, uint16_t(b0 | b1 << 8));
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
