#include "image/dorvacorerule.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "blocks/blockio.h"
#include "blocks/msgtextblock.h"
#include "image/imagebytes.h"
#include "image/imageregions.h"
#include "image/lcdcharmaps.h"
#include "image/msgtextrecord.h"
#include "image/operandmaps.h"
#include "image/recordemitter.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/pairsource.h"

namespace {

constexpr int kCodeGranule = 128;
constexpr int kConnectorMale = 900;
constexpr int kConnectorFemale = 901;

// The modifier byte of a function block (byte 1 of its record).
uint8_t ModifierByte(const CBlockObj& block, uint8_t byBase) {
    const int nType = block.m_nType;
    if ((nType >= 300 && nType <= 307) || nType == 813 || nType == 814 || (nType >= 824 && nType <= 827))
        return byBase;
    uint8_t by = 0;
    if (block.m_nPar0 != 0) by |= 0x80;  // retentive
    if (block.m_nPar1 == 0) by |= 0x40;  // protection off
    auto refBit = [&](int k, int nBit) {
        if (block.m_bUseRef[size_t(k)] != 0) by = uint8_t(by | (1u << nBit));
    };
    if (nType >= 849 && nType <= 852) {
        refBit(1, 5);
        refBit(0, 4);
    } else if (nType == 847) {
        refBit(0, 5);
    } else {
        refBit(0, 5);
        refBit(1, 4);
        refBit(2, 3);
        refBit(3, 2);
    }
    return by;
}

}  // namespace

CDorvaCoreRule::CDorvaCoreRule() = default;

CDorvaCoreRule::~CDorvaCoreRule() = default;

void CDorvaCoreRule::AllocBuffers(int nMode, int nMsgTextCount) {
    m_nMode = nMode;
    if (nMode & ALLOC_CLEAR) {
        m_nCodeSize = kClearImageBytes;
        m_pWire[0].assign(size_t(kClearImageBytes), 0xFF);
        return;
    }
    if (nMode & ALLOC_DOWNLOAD) {
        const int nTotal = m_pDoc ? m_pDoc->GetCodeSize() : 0;
        // The next multiple of 128 strictly above the total: the device wants
        // at least one unused granule after the last record.
        m_nCodeSize = std::min(nTotal / kCodeGranule * kCodeGranule + kCodeGranule, kMaxCodeBytes);
    } else if (nMode & ALLOC_UPLOAD) {
        BuildParameterNameTable();
        if (m_nCodeSize < 0 || m_nCodeSize > kMaxCodeBytes)
            throw std::invalid_argument("the announced block code size lies outside the code area");
    }
    m_pSection[0].resize(size_t(kSettingsImageBytes));
    m_pSection[1].resize(size_t(m_nCodeSize));
    m_pWire[0].resize(size_t(kSettingsImageBytes));
    m_pWire[1].resize(size_t(m_nCodeSize));
    FillBuffer(nMode, m_pSection[0].data(), 0, 0xFF, kSettingsImageBytes);
    FillBuffer(nMode, m_pSection[1].data(), 1, 0xFF, m_nCodeSize);
    FillBuffer(nMode, m_pWire[0].data(), 0, 0xFF, kSettingsImageBytes);
    FillBuffer(nMode, m_pWire[1].data(), 1, 0xFF, m_nCodeSize);

    if (nMsgTextCount > 0) {
        const size_t nBytes = size_t(nMsgTextCount) * kMsgTextRecordBytes;
        m_pMsgText.resize(nBytes);
        m_pMsgTextWire.assign(nBytes, 0xFF);
        for (size_t nRecord = 0; nRecord < nBytes; nRecord += kMsgTextRecordBytes)
            PrefillMsgTextRecord(MsgTextRecordSpan(m_pMsgText.data() + nRecord, kMsgTextRecordBytes));
    }
    m_nMsgTextIndex = 0;
}

void CDorvaCoreRule::FillBuffer(int nMode, uint8_t* pBuffer, int nSection, uint8_t byFill, int nSize) {
    if (pBuffer && nSize > 0) std::memset(pBuffer, byFill, size_t(nSize));
    if (!(nMode & ALLOC_DOWNLOAD) || nSection > 0) return;
    // The zero regions always land in the working settings image, whatever
    // buffer was passed: the wire copy of a download starts all 0xFF.
    const auto zero = [this](const char16_t* pszName) {
        const ImageRegion* pRegion = FindImageRegion(pszName);
        if (uint8_t* p = GetRegion(pszName)) std::memset(p, 0, pRegion->nSize);
        return pRegion;
    };
    zero(u"LC");
    zero(u"PW");
    if (const ImageRegion* pC = zero(u"C")) {
        uint8_t* p = GetRegion(u"C");
        for (int i = 0; p && i < pC->nSize; i += 16) p[i] = byFill;
    }
}

uint8_t* CDorvaCoreRule::GetRegion(const char16_t* pszName) {
    const ImageRegion* pRegion = FindImageRegion(pszName);
    if (!pRegion) return nullptr;
    std::vector<uint8_t>& section = m_pSection[pRegion->nSection];
    if (section.size() <= pRegion->nOffset) return nullptr;
    return section.data() + pRegion->nOffset;
}

int CDorvaCoreRule::CompileObject(CBlockObj& obj, CDorvaDoc& doc) {
    const int nType = obj.m_nType;
    if ((nType >= 300 && nType <= 599) || (nType >= 800 && nType <= 899)) {
        if (!IsFunctionBlockType(nType)) return Fail(ImageFailure::NoCompileRule, -1);
        return CompileBlock(obj, doc);
    }
    switch (nType) {
        case 600:
            return CompileInputElement(obj);
        case 605:
        case 606:
        case 607:
        case 609:
        case 610:
            return WriteOutputSource(obj, doc);
        default:
            return Fail(ImageFailure::NoCompileRule, -1);
    }
}

int CDorvaCoreRule::CompileBlock(CBlockObj& block, CDorvaDoc& doc) {
    if (block.m_nNumber < kFirstBlockNumber || block.m_nNumber > kLastBlockNumber)
        return Fail(ImageFailure::BlockNumberOutOfRange, 0);
    const bool bNewer = doc.IsNewerSeries();
    if (!block.m_strName.isEmpty() && !WriteBlockName(block, bNewer))
        return Fail(ImageFailure::TooManyNamedBlocks, 0);

    if (auto* pText = RuntimeCast<CBlockMSGTEXT>(&block)) {
        if (bNewer)
            WriteMessageTexts(*pText);
        else
            WriteMessageTextRegion(*pText, GetRegion(u"C"));
        pText->m_nPar25 = m_nMsgTextIndex++;
    }

    m_nRecordOffset = block.m_nNumber == kFirstBlockNumber ? 0 : m_nCodeOffset;
    SetHardwareCodeSize(block, doc);
    m_nCodeOffset = m_nRecordOffset + block.m_nRecordSize;
    return EmitBlockCode(block, doc);
}

void CDorvaCoreRule::SetHardwareCodeSize(CBlockObj& block, const CDorvaDoc& doc) {
    const bool bNewer = doc.IsNewerSeries();
    switch (block.m_nType) {
        case 411:
            block.m_nRecordSize = bNewer ? 14 : 8;
            break;
        case 812:
            block.m_nRecordSize = bNewer ? 16 : 12;
            break;
        case 814:
            block.m_nRecordSize = bNewer ? 22 : 18;
            break;
        default:
            break;
    }
}

int CDorvaCoreRule::EmitBlockCode(CBlockObj& block, CDorvaDoc& doc) {
    // The record's place must lie inside the code area; a document whose
    // records add up to more than the area is refused here.
    const int nEnd = m_nRecordOffset + block.m_nRecordSize;
    if (m_nRecordOffset < 0 || nEnd > m_nCodeSize || size_t(m_nCodeSize) > m_pSection[1].size())
        return Fail(ImageFailure::CodeAreaExceeded, 0);
    uint8_t* pRecord = m_pSection[1].data() + m_nRecordOffset;
    RecordEmitter out(*this, doc, block, pRecord, pRecord + block.m_nRecordSize);
    uint16_t wOpcode = 0;
    GetBlockOpcode(wOpcode, block);
    out.B(wOpcode >> 8);
    out.B(wOpcode);
    WriteBlockRecord(out);
    // A record size that does not match its layout (possible in a loaded
    // file) would make records overlap.
    if (out.Overflowed()) return Fail(ImageFailure::RecordSizeMismatch, 0);
    return 1;
}

bool CDorvaCoreRule::WriteBlockName(const CBlockObj& block, bool bNewer) {
    const int k = m_nNamedBlocks;
    uint8_t* pA = GetRegion(u"A");
    uint8_t* pB = GetRegion(u"B");
    if (k >= kMaxNamedBlocks || !pA || !pB) return false;
    PutWord(pA + 2 * k, block.m_nNumber - kFirstBlockNumber);
    uint8_t* pName = pB + kNameBytes * k;
    const QString& strName = block.m_strName;
    for (int i = 0; i < kNameBytes; ++i) {
        if (i < strName.size()) {
            const uint8_t byLow = uint8_t(strName[i].unicode() & 0xFF);
            pName[i] = bNewer ? byLow : LcdCodeOfChar(byLow);
        } else {
            pName[i] = bNewer ? uint8_t(' ') : MsgTextLayout::kOlderBlankCode;  // blank of the display
        }
    }
    ++m_nNamedBlocks;
    return true;
}

int CDorvaCoreRule::WriteOutputSource(CBlockObj& element, CDorvaDoc& doc) {
    // The region of each output element type and the number of its elements.
    static constexpr struct {
        int nType;
        const char16_t* pszRegion;
        int nCount;
    } kOutputRegions[] = {
        {605, u"E", 128}, {607, u"F", 512}, {609, u"G1", 32}, {610, u"G2", 512}, {606, u"H", 128},
    };
    const auto* pEntry = std::find_if(std::begin(kOutputRegions), std::end(kOutputRegions),
                                      [&](const auto& entry) { return entry.nType == element.m_nType; });
    if (pEntry == std::end(kOutputRegions)) return Fail(ImageFailure::NoCompileRule, -1);
    const int nIndex = element.m_nOperand;
    uint8_t* pRegion = GetRegion(pEntry->pszRegion);
    if (nIndex < 0 || nIndex >= pEntry->nCount || !pRegion) return Fail(ImageFailure::OperandOutOfRange, -1);
    const int nSource = element.m_nSource[0];
    if (const CBlockObj* pSource = nSource == SLOT_OPEN ? nullptr : ResolveSource(nSource, doc)) {
        uint16_t wOperand = 0;
        PutWord(pRegion + 2 * nIndex, EncodeOperand(wOperand, pSource, false));
    }
    return 1;
}

int CDorvaCoreRule::CompileInputElement(CBlockObj& element) {
    const auto* pInput = RuntimeCast<CBlockIn>(&element);
    if (!pInput) return 1;
    constexpr int kInputBase = 100;
    constexpr int kInputCount = 256;
    const int nIndex = element.m_nNumber - kInputBase;
    uint8_t* pRegion = GetRegion(u"PW");
    if (nIndex < 0 || nIndex >= kInputCount || !pRegion) return Fail(ImageFailure::OperandOutOfRange, -1);
    if (const uint8_t bySetting = uint8_t(pInput->m_nInputSetting)) pRegion[nIndex] = bySetting;
    return 1;
}

uint16_t CDorvaCoreRule::EncodeOperand(uint16_t& wOut, const CBlockObj* pSource, bool bInverted) {
    int nArea = 0;
    int nBase = 0;
    if (!pSource) {
        wOut = 0xFFFF;
        return wOut;
    }
    if (CDorvaDoc::ClassifyTypeCode(pSource->m_nType) == TYPE_FUNCTION_BLOCK) {
        nArea = AREA_BLOCK;
        nBase = kFirstBlockNumber;
    } else if (!ElementAreaOf(pSource->m_nType, nArea, nBase)) {
        wOut = 0xFFFF;  // an open connector, or an object that has no operand
        return wOut;
    }
    wOut = uint16_t(wOut | (nArea << 12) | ((pSource->m_nNumber - nBase) & kOperandIndexMask));
    if (bInverted) wOut |= kOperandInverted;
    return wOut;
}

uint16_t CDorvaCoreRule::GetBlockOpcode(uint16_t& wOut, const CBlockObj& obj) {
    const std::optional<uint16_t> value = OpcodeMapValue(obj.m_nType);
    if (!value) return wOut;
    if (CDorvaDoc::ClassifyTypeCode(obj.m_nType) == TYPE_FUNCTION_BLOCK) {
        wOut = uint16_t((*value & 0xFF00) | ModifierByte(obj, uint8_t(*value)));
        return wOut;
    }
    wOut = *value;
    if (obj.m_nType != 603 && obj.m_nType != 604)
        if (const auto operand = ElementOperandMapValue(obj.m_nType, obj.m_nOperand)) wOut = *operand;
    return wOut;
}

uint16_t CDorvaCoreRule::InputOperandWord(const CBlockObj& block, int nSlot, CDorvaDoc& doc) {
    const bool bInverted = block.m_bInvert[size_t(nSlot)] != 0;
    const int nSource = block.m_nSource[size_t(nSlot)];
    const CBlockObj* pSource = nSource == SLOT_OPEN ? nullptr : ResolveSource(nSource, doc);
    if (!pSource) return bInverted ? kOpenInvertedInputWord : kOpenInputWord;
    uint16_t wOperand = 0;
    return EncodeOperand(wOperand, pSource, bInverted);
}

CBlockObj* CDorvaCoreRule::ResolveSource(int nNumber, CDorvaDoc& doc) {
    CBlockObj* pSource = doc.FindObjectByNumber(nNumber);
    if (!pSource) return nullptr;
    if (pSource->m_nType == kConnectorFemale) {
        // The program reads through a pair what the simulation reads.
        struct Links {
            CDorvaCoreRule& rule;
            const CDorvaDoc& doc;
            CBlockObj* Find(int n) const { return doc.FindObjectByNumber(n); }
            const CConnectLineObj* LineInto(const CBlockObj* p) const {
                return rule.LineIntoConnector(p, doc);
            }
        };
        return PairSource::BlockRead(pSource, Links{*this, doc});
    }
    if (pSource->m_nType != kConnectorMale) return pSource;
    // A Male read as a source stands for the object at the far end of the line into its Female.
    const CConnectLineObj* pLine =
        LineIntoConnector(doc.FindObjectByNumber(nNumber + kConnectorPartnerOffset), doc);
    if (!pLine) return nullptr;
    return pLine->m_pSrc ? pLine->m_pSrc : doc.FindObjectByNumber(pLine->m_nSrcNumber);
}

const CConnectLineObj* CDorvaCoreRule::LineIntoConnector(const CBlockObj* pConnector, const CDorvaDoc& doc) {
    if (!pConnector) return nullptr;
    if (m_pConnectorLinesDoc != &doc) {
        m_mapLineIntoConnector = LinesIntoConnectors(doc);
        m_pConnectorLinesDoc = &doc;
    }
    CConnectLineObj* const* ppLine = m_mapLineIntoConnector.Find(pConnector);
    return ppLine ? *ppLine : nullptr;
}
