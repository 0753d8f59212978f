// The document-wide regions of the settings image: program name, password
// and image size; serial ports, device settings, hardware record and time
// stamp; on the newer generation the message settings, analog output
// settings, display settings and the data log.
#include <QDateTime>
#include <cmath>
#include <cstring>

#include "blocks/datalogblock.h"
#include "image/dorvacorerule.h"
#include "image/imagebytes.h"
#include "image/imageregions.h"
#include "image/operandmaps.h"
#include "image/recordemitter.h"
#include "model/dorvadoc.h"

namespace {

// The low byte of each character, the rest of the region 0xFF.
void PutLowBytes(uint8_t* p, int nSize, const QString& str, int nMaxChars, bool bZeroAsFF) {
    std::memset(p, 0xFF, size_t(nSize));
    const int n = std::min<int>({int(str.size()), nMaxChars, nSize});
    for (int i = 0; i < n; ++i) {
        const uint8_t by = uint8_t(str[i].unicode() & 0xFF);
        p[i] = bZeroAsFF && by == 0 ? 0xFF : by;
    }
}

// An index outside the list takes the longest time.
int AnalogFilterMs(int nIndex) {
    return nIndex >= 0 && nIndex < int(kAnalogFilterMs.size()) ? kAnalogFilterMs[size_t(nIndex)]
                                                               : kAnalogFilterMs.back();
}

}  // namespace

void CDorvaCoreRule::WriteHeaderRegions(CDorvaDoc& doc) {
    constexpr int kProgramNameBytes = 16;
    constexpr int kPasswordChars = 8;
    PutLowBytes(GetRegion(u"K"), kProgramNameBytes, doc.m_strProgramName, kProgramNameBytes, false);
    PutLowBytes(GetRegion(u"L"), 16, doc.m_strPassword, kPasswordChars, true);
    const int nImageWords = (kSettingsImageBytes + m_nCodeSize) / 2;
    PutWord(GetRegion(u"PS"), nImageWords);
    PutWord(GetRegion(u"LC"), nImageWords);
}

void CDorvaCoreRule::WriteSettingsRegions() {
    if (!m_pDoc) return;
    CDorvaDoc& doc = *m_pDoc;

    uint8_t* pCM = GetRegion(u"CM");
    for (size_t nPort = 0; nPort < doc.m_ports.size(); ++nPort) {
        const ComPortRecord& port = doc.m_ports[nPort];
        uint8_t* p = pCM + 22 * nPort;
        // Mode 2 (ATP) is sent as 0; the parity text index is not sent.
        const int words[11] = {port.nMode == 2 ? 0 : port.nMode,
                               port.nProtocol,
                               port.nAddress,
                               port.nBaudIndex,
                               port.nParity,
                               port.nDataBits,
                               port.nStopBits,
                               port.nTimeout,
                               port.nDelay,
                               port.nRegisterOrder,
                               port.nSpare};
        for (int w = 0; w < 11; ++w) PutWord(p + 2 * w, words[w]);
    }
    PutWord(GetRegion(u"PR"), doc.m_nPR);
    uint8_t* pRD = GetRegion(u"RD");
    PutWord(pRD, doc.m_nRD);
    PutLong(pRD + 2, doc.m_nRDValue);

    // "DL" and the date and time, sent in character order: the pairs are
    // stored exchanged because the wire copy exchanges them again.
    const QDateTime now = m_timeStamp.value_or(QDateTime::currentDateTime());
    const QDate date = now.date();
    const QTime time = now.time();
    const QByteArray stamp = QString::asprintf("DL%04d%02d%02d%02d%02d%02d", date.year(), date.month(),
                                               date.day(), time.hour(), time.minute(), time.second())
                                 .toLatin1()
                                 .left(16);
    uint8_t* pID = GetRegion(u"ID");
    for (int m = 0; m + 1 < stamp.size(); m += 2) {
        pID[m] = uint8_t(stamp[m + 1]);
        pID[m + 1] = uint8_t(stamp[m]);
    }
    PutWord(GetRegion(u"HT"), doc.m_nHT);
    PutWord(GetRegion(u"LT"), doc.m_nLT);
    uint8_t* pM1 = GetRegion(u"M1");  // M1, M2, V1 and V2 follow each other
    PutWord(pM1, doc.m_hardware.wHardwareType);
    PutWord(pM1 + 2, doc.m_hardware.wSpare1);
    PutWord(pM1 + 4, doc.m_hardware.wVersion);
    PutWord(pM1 + 6, doc.m_hardware.wSpare2);

    if (!doc.IsNewerSeries()) return;

    uint8_t* pC = GetRegion(u"C");
    PutWord(pC, AnalogFilterMs(doc.m_nAnalogFilter));
    PutWord(pC + 2, doc.m_nTickerCharMs);
    PutWord(pC + 4, doc.m_nCharSet1);
    PutWord(pC + 6, doc.m_nCharSet2);
    PutWord(pC + 8, doc.m_nLanguage);

    PutWord(GetRegion(u"KV"), doc.m_nKV != 0 ? 1 : 0);
    constexpr size_t kAnalogOutputs = 32;
    uint8_t* pQT = GetRegion(u"QT");
    uint8_t* pFV = GetRegion(u"FV");
    for (size_t i = 0; i < kAnalogOutputs; ++i) {
        pQT[i] = i < doc.m_arrQT.size() ? doc.m_arrQT[i] : 0;
        const double dVolts = i < doc.m_arrFV.size() ? doc.m_arrFV[i] : 0.0;
        PutWord(pFV + 2 * i, RecordEmitter::TruncateHundredths(dVolts));
    }

    uint8_t* pRV = GetRegion(u"RV");
    PutWord(pRV, m_nCapabilityCount[0]);
    PutWord(pRV + 2, m_nCapabilityCount[1]);
    PutWord(pRV + 4, m_nCapabilityCount[2]);
    // The contrast setting is a stored value: computed in 64 bits, its low byte kept.
    const int64_t nContrast = int64_t(doc.m_nSetting3) * 3 + 32;
    pRV[6] = uint8_t(doc.m_nSetting1);   // display language
    pRV[7] = uint8_t(doc.m_nSetting2);   // logo display time
    pRV[8] = uint8_t(nContrast);         // contrast
    pRV[9] = uint8_t(doc.m_nSetting4);   // backlight
    pRV[16] = uint8_t(doc.m_nSetting5);  // value range type of AI0
    pRV[17] = uint8_t(doc.m_nSetting6);  // value range type of AI1

    for (const auto& pObj : doc.m_listObjects)
        if (pObj->IsKindOf(&CBlockDataLog::classInfo())) {
            WriteDataLogRegion(static_cast<const CBlockDataLog&>(*pObj), doc, GetRegion(u"DL"));
            break;
        }
}

void CDorvaCoreRule::WriteDataLogRegion(const CBlockDataLog& block, CDorvaDoc& doc, uint8_t* pRegion) {
    const ImageRegion* pDL = FindImageRegion(u"DL");
    // The inputs but the last (the trigger), the protection word and the count.
    uint8_t* p = pRegion;
    for (int i = 0; i + 1 < block.m_nInputCount; ++i, p += 2) PutWord(p, InputOperandWord(block, i, doc));
    PutWord(p, block.m_nPar1);
    const int nMaxItems = (pDL->nSize - 16) / 4;
    const int nItems = std::min<int>(int(block.m_arrItems.size()), nMaxItems);
    PutWord(p + 2, nItems);
    uint8_t* pItem = p + 4 + 10;
    for (int i = 0; i < nItems; ++i, pItem += 4) {
        const DataLogItem& item = block.m_arrItems[size_t(i)];
        const CBlockObj* pBlock = item.pBlock ? item.pBlock : doc.FindObjectByNumber(item.nOperand);
        if (pBlock && CDorvaDoc::ClassifyTypeCode(pBlock->m_nType) == TYPE_FUNCTION_BLOCK) {
            uint16_t wOpcode = 0;
            GetBlockOpcode(wOpcode, *pBlock);
            pItem[0] = AREA_BLOCK;
            pItem[1] = uint8_t(wOpcode >> 8);
            PutWord(pItem + 2,
                    int(unsigned(pBlock->m_nNumber - kFirstBlockNumber) | unsigned(item.nParamIndex) << 12));
            continue;
        }
        // An element, from its operand number; I, Q and M stand for eight
        // consecutive elements from that index.
        const int n = item.nOperand;
        int nArea = 0;
        int nIndex = 0;
        if (n >= 4288)
            nArea = AREA_ANALOG_FLAG, nIndex = n - 4288;
        else if (n >= 4230)
            nArea = AREA_ANALOG_OUT, nIndex = n - 4230;
        else if (n >= 4000)
            nArea = AREA_ANALOG_IN, nIndex = n - 4000;
        else if (n >= 1316)
            nArea = AREA_FLAG, nIndex = n - 1316;
        else if (n >= 600)
            nArea = AREA_OUTPUT, nIndex = n - 600;
        else if (n >= 100)
            nArea = AREA_INPUT, nIndex = n - 100;
        pItem[0] = uint8_t(nArea);
        pItem[1] = 0xFF;
        PutWord(pItem + 2, nIndex);
    }
}
