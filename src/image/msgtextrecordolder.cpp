// The older series' message texts: a 64-byte slot per text in region "C",
// four lines of 16 bytes, each 12 characters in the display's own codes with
// at most one field (the first of the line's list).
#include <QDebug>
#include <algorithm>
#include <array>
#include <cstring>

#include "blocks/msgtextblock.h"
#include "blocks/pulsetimers.h"
#include "image/dorvacorerule.h"
#include "image/lcdcharmaps.h"
#include "image/msgtextrecord.h"
#include "image/msgtextrecordfields.h"
#include "image/msgtextrecordoperands.h"
#include "image/operandmaps.h"
#include "model/paramtables.h"
#include "model/widget.h"
#include "model/dorvadoc.h"

namespace {

using namespace MsgTextLayout;

constexpr int kOlderLineHeightPx = 36;
constexpr int kRandomGeneratorType = 407;

// Line kinds (byte 0 of a line); the time and date lines share the newer
// record's field codes 3..6.
enum OlderLineKind : uint8_t {
    OLDLINE_TEXT = 1,
    OLDLINE_VALUE = 2,
    OLDLINE_OWN_TIME = MSGFIELD_OWN_TIME,
    OLDLINE_OWN_DATE = MSGFIELD_OWN_DATE,
    OLDLINE_ENABLE_TIME = MSGFIELD_ENABLE_TIME,
    OLDLINE_ENABLE_DATE = MSGFIELD_ENABLE_DATE,
};

uint8_t DisplayCodeOf(const QString& strCell) {
    if (strCell.isEmpty() || strCell == QStringLiteral(" ")) return kOlderBlankCode;
    return LcdCodeOfChar(strCell[0].unicode());
}

// Codes copied as a string: a code 0 ends the copy, the rest stays 0.
void CopyCodes(const uint8_t* pFrom, int nCount, uint8_t* pTo) {
    for (int i = 0; i < nCount && pFrom[i] != 0; ++i) pTo[i] = pFrom[i];
}

uint8_t LineKindOf(int nParamIndex) {
    if (nParamIndex == -1) return OLDLINE_TEXT;
    return OwnTimeDateFieldCode(nParamIndex).value_or(OLDLINE_VALUE);
}

// Why the line's field cannot be written, or null.
const char* OlderMisfit(const CWidget& field, uint8_t byKind) {
    const int c = field.m_nColumn - 1;
    const int w = field.m_nWidth;
    if (c < 0 || w < 1 || c + w > kOlderColumns) return "it does not fit into the 12 columns";
    if (byKind != OLDLINE_VALUE) return nullptr;
    // The characters outside the field follow its five data bytes.
    if (7 + kOlderColumns - w > kOlderLineBytes) return "it is too narrow for its data";
    // A 16-bit block index and a one-byte value index (one higher for a
    // random generator).
    return ValueFieldMisfit(field, 0xFFFF, 0xFE);
}

void WriteOlderLine(const CBlockMSGTEXT& block, int nLine, uint8_t* pLine) {
    std::array<uint8_t, kOlderColumns> codes{};
    for (int j = 1; j <= kOlderColumns; ++j)
        codes[size_t(j - 1)] = DisplayCodeOf(block.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(nLine, j))]);

    const CWidget* pField = nullptr;
    for (size_t j = 0; j < block.m_arrFields1[size_t(nLine - 1)].size() && !pField; ++j)
        pField = block.FieldAt(nLine - 1, j);
    const uint8_t byKind = pField ? LineKindOf(pField->m_nParamIndex) : uint8_t(OLDLINE_TEXT);
    if (pField) {
        if (const char* pszReason = OlderMisfit(*pField, byKind)) {
            qWarning().noquote()
                << QStringLiteral(
                       "Message text B%1: the field of number %2 on line %3, column %4 is left "
                       "out: %5")
                       .arg(block.m_nNumber - CDorvaCoreRule::kFirstBlockNumber)
                       .arg(pField->m_nNumber)
                       .arg(nLine)
                       .arg(pField->m_nColumn)
                       .arg(QLatin1String(pszReason));
            pField = nullptr;
        }
    }
    if (!pField) {
        pLine[0] = OLDLINE_TEXT;
        CopyCodes(codes.data(), kOlderColumns, pLine + 2);
        return;
    }

    const int c = pField->m_nColumn - 1;
    const int w = pField->m_nWidth;
    pLine[0] = byKind;
    pLine[1] = uint8_t(c);
    if (byKind == OLDLINE_TEXT) return;  // a field without a parameter: no characters
    // The codes of the cells outside the field, in column order.
    std::array<uint8_t, kOlderColumns> outside{};
    int nOutside = 0;
    for (int j = 0; j < kOlderColumns; ++j)
        if (j < c || j >= c + w) outside[size_t(nOutside++)] = codes[size_t(j)];
    switch (byKind) {
        case OLDLINE_VALUE: {
            const CBlockObj& shown = *pField->m_pBlock;
            const int nIndex = shown.m_nNumber - CDorvaCoreRule::kFirstBlockNumber;
            uint16_t wOpcode = 0;
            CDorvaCoreRule::GetBlockOpcode(wOpcode, shown);
            pLine[2] = uint8_t(nIndex);
            pLine[3] = uint8_t(nIndex >> 8);
            pLine[4] = uint8_t(wOpcode >> 8);
            // The random generator's value index is stored one higher.
            pLine[5] = uint8_t(pField->m_nKind + (RuntimeCast<CBlockRG>(&shown) ? 1 : 0));
            CopyCodes(outside.data(), nOutside, pLine + 7);
            break;
        }
        case OLDLINE_OWN_TIME:
        case OLDLINE_OWN_DATE:
            CopyCodes(outside.data(), nOutside, pLine + 2);
            break;
        default:
            CopyCodes(outside.data(), nOutside, pLine + 2 + w);
            break;
    }
}

QString CellOfDisplayCode(uint8_t byCode) {
    if (byCode == kOlderBlankCode) return {};
    const char16_t ch = CharOfLcdCode(byCode);
    return ch ? QString(QChar(ch)) : QString();
}

// The field of a line of kind 2..6, or the reason it is bad.
const char* OlderLineField(CBlockMSGTEXT& block, uint8_t byKind, const uint8_t* pLine,
                           MsgTextFieldData& field) {
    if (byKind == OLDLINE_VALUE) {
        const std::optional<int> nType = TypeOfMsgTextOpcode(pLine[4]);
        if (!nType) return "its block type is unknown";
        const int nStored = pLine[5];
        const int nKind = *nType == kRandomGeneratorType ? nStored - 1 : nStored;
        const auto params = BlockParamLayoutTable::ParameterList(*nType, false);
        if (nKind < 0 || nKind >= int(params.size())) return "its parameter is unknown";
        field = MsgTextValueField(pLine[2] + 256 * pLine[3] + CDorvaCoreRule::kFirstBlockNumber,
                                  params[size_t(nKind)], nKind);
        return nullptr;
    }
    const auto params = BlockParamLayoutTable::ParameterList(CBlockMSGTEXT::kType, false);
    const int nPosition = byKind - OLDLINE_OWN_TIME;
    if (nPosition >= int(params.size())) return "the message-text block has no such parameter";
    field = MsgTextValueField(block.m_nNumber, params[size_t(nPosition)], -1);
    field.pBlock = &block;
    return nullptr;
}

void ReadOlderLine(CBlockMSGTEXT& block, CDorvaDoc& doc, int nLine, const uint8_t* pLine) {
    auto cell = [&block, nLine](int j) -> QString& {
        return block.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(nLine, j))];
    };
    const uint8_t byKind = pLine[0];
    if (byKind == OLDLINE_TEXT) {
        for (int j = 1; j <= kOlderColumns; ++j) cell(j) = CellOfDisplayCode(pLine[1 + j]);
        return;
    }
    if (byKind < OLDLINE_VALUE || byKind > OLDLINE_ENABLE_DATE) return;

    MsgTextFieldData field;
    const char* pszReason = OlderLineField(block, byKind, pLine, field);
    const int c = pLine[1];
    const int w = field.nWidth;
    if (!pszReason && c + w > kOlderColumns) pszReason = "it does not fit into the 12 columns";
    field.nLine = nLine;
    field.nColumn = c + 1;
    if (!pszReason) pszReason = CompleteMsgTextField(field, doc);
    if (pszReason) {
        qWarning().noquote() << QStringLiteral("Message text B%1: the field on line %2 is dropped: %3")
                                    .arg(block.m_nNumber - CDorvaCoreRule::kFirstBlockNumber)
                                    .arg(nLine)
                                    .arg(QLatin1String(pszReason));
        return;
    }

    // The non-zero codes of the characters outside the field, within the line.
    const int nFirst = byKind == OLDLINE_VALUE ? 7 : 2;
    const int nLast =
        std::min(kOlderLineBytes, nFirst + (byKind == OLDLINE_VALUE ? kOlderColumns - w : kOlderColumns));
    int j = 1;
    for (int i = nFirst; i < nLast && j <= kOlderColumns; ++i) {
        if (pLine[i] == 0) continue;
        if (j == c + 1) j += w;  // the columns under the field stay empty
        if (j > kOlderColumns) break;
        cell(j++) = CellOfDisplayCode(pLine[i]);
    }
    if (!field.pBlock) block.m_bSelected = 1;
    block.AddField(nLine - 1, MakeMsgTextField(field, kOlderLineHeightPx));
}

}  // namespace

void WriteOlderMsgTextSlot(const CBlockMSGTEXT& block, MsgTextSlotSpan slot) {
    std::memset(slot.data(), 0, slot.size());
    for (int nLine = 1; nLine <= kLines; ++nLine)
        WriteOlderLine(block, nLine, slot.data() + kOlderLineBytes * (nLine - 1));
}

bool ReadOlderMsgTextSlot(CBlockMSGTEXT& block, CDorvaDoc& doc, std::span<const uint8_t> regionC, int n) {
    if (n < 1 || n > kOlderMaxTexts || size_t(kOlderSlotBytes) * size_t(n) > regionC.size()) {
        qWarning().noquote() << QStringLiteral(
                                    "Message text B%1: no text slot %2 in region C; the text stays empty")
                                    .arg(block.m_nNumber - CDorvaCoreRule::kFirstBlockNumber)
                                    .arg(n);
        return false;
    }
    CBlockMSGTEXT::ResetGrid(block.m_strCells1);
    for (auto& fields : block.m_arrFields1) fields.clear();
    const uint8_t* pSlot = regionC.data() + kOlderSlotBytes * (n - 1);
    for (int nLine = 1; nLine <= kLines; ++nLine)
        ReadOlderLine(block, doc, nLine, pSlot + kOlderLineBytes * (nLine - 1));
    return true;
}
