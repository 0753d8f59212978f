// The newer series' message-text record: the cell pass writes the column
// bytes, cells and settings bytes of both character sets; the field pass of
// each set then puts its fields over the column bytes of the columns they
// cover, and their entries into the set's I/O status name and bar-graph areas.
#include <QDebug>
#include <algorithm>
#include <cstring>
#include <optional>

#include "blocks/blockio.h"
#include "blocks/msgtextblock.h"
#include "image/dorvacorerule.h"
#include "image/imagebytes.h"
#include "image/msgtextrecord.h"
#include "image/msgtextrecordoperands.h"
#include "image/operandmaps.h"
#include "model/widget.h"
#include "model/dorvadoc.h"
#include "platform/codepage.h"

namespace {

using namespace MsgTextLayout;

int SetLanguage(const CDorvaDoc& doc, int nSet) { return nSet == 0 ? doc.m_nCharSet1 : doc.m_nCharSet2; }

// Column byte of a double-width character of a set, or MSGCOL_SINGLE for a
// set whose language has no double-width characters.
uint8_t WideColumnByte(int nLanguage) {
    if (nLanguage == 0) return MSGCOL_WIDE_SC;
    if (nLanguage == 1) return MSGCOL_WIDE_TC;
    return MSGCOL_SINGLE;
}

void WriteSetCells(const CBlockMSGTEXT& block, int nSet, int nLanguage, MsgTextRecordSpan record) {
    const auto& cells = nSet == 0 ? block.m_strCells1 : block.m_strCells2;
    const uint8_t bySetCode = WideColumnByte(nLanguage);
    const CodePage codePage = bySetCode == MSGCOL_WIDE_TC ? CodePage::Big5 : CodePage::Gbk;
    for (int nLine = 1; nLine <= kLines; ++nLine) {
        uint8_t* pHeader = record.data() + HeaderOffset(nSet, nLine);
        for (int j = 1; j <= kColumns; ++j) {
            const QString& strCell = cells[size_t(CBlockMSGTEXT::CellIndex(nLine, j))];
            const char16_t ch = strCell.isEmpty() ? u' ' : strCell[0].unicode();
            uint8_t* pCell = record.data() + CellOffset(nSet, nLine, j);
            const std::optional<uint8_t> bySymbol = DeviceSymbolCode(ch);
            if (bySetCode == MSGCOL_SINGLE || ch < 0x80 || bySymbol) {
                pHeader[j - 1] = MSGCOL_SINGLE;
                PutWord(pCell, bySymbol ? *bySymbol : ch);
                continue;
            }
            if (j == kColumns) {
                // The second half would fall on the next line: a blank instead.
                qWarning().noquote()
                    << QStringLiteral(
                           "Message text B%1: the double-width character in column 24 of "
                           "line %2 of character set %3 has no room and is written as a blank")
                           .arg(block.m_nNumber - CDorvaCoreRule::kFirstBlockNumber)
                           .arg(nLine)
                           .arg(nSet + 1);
                pHeader[j - 1] = MSGCOL_SINGLE;
                PutWord(pCell, u' ');
                continue;
            }
            // A character the code page lacks converts to its default
            // character, one byte; the trail byte is then 0.
            const QByteArray bytes = UnicodeToCodePage(QString(QChar(ch)), codePage);
            const uint8_t byLead = bytes.isEmpty() ? uint8_t('?') : uint8_t(bytes[0]);
            const uint8_t byTrail = bytes.size() > 1 ? uint8_t(bytes[1]) : 0;
            pHeader[j - 1] = bySetCode;
            PutWord(pCell, byLead * 256 + byTrail);
            PutWord(pCell + 2, u' ');
            ++j;  // the second column keeps its pre-filled column byte
        }
        pHeader[24] = pHeader[25] = pHeader[26] = pHeader[31] = 0xFF;
        const int nTickerMode = nSet == 0 ? block.m_nTickerMode1 : block.m_nTickerMode2;
        pHeader[kTickerModeByte] = nLine == 1 ? uint8_t(nTickerMode) : 0xFF;
        pHeader[kTickerLineByte] = uint8_t(block.m_bTickerLine[size_t(2 * (nLine - 1) + nSet)]);
        const bool bFirstHeader = nSet == 0 && nLine == 1;
        pHeader[kSet1EnabledByte] = bFirstHeader ? uint8_t(block.m_bSet1Enabled) : 0xFF;
        pHeader[kSet2EnabledByte] = bFirstHeader ? uint8_t(block.m_bSet2Enabled) : 0xFF;
    }
}

// How a field is written: its field code rule, the lines it spans, the
// header bytes its data takes from its first column, and the entry of its
// kind it uses.
enum class FieldRule {
    Graph,
    OwnBlock,
    AnalogIn,
    AnalogFlag,
    BarGraph,
    ScaleTime,
    IoName,
    Scope,
    Pointer,
    Value
};

struct FieldPlan {
    FieldRule rule;
    int nLines;
    int nDataBytes;
};

FieldPlan PlanOf(const CWidget& field, const CBlockMSGTEXT& block) {
    const CBlockObj* pBlock = field.m_pBlock;
    const int nKind = field.m_nKind;
    if (nKind == WIDGET_GRAPH && !pBlock) return {FieldRule::Graph, 4, 3};
    // A field of another message text is a value of that block.
    if (pBlock == &block && nKind != WIDGET_IO_STATUS_NAME) return {FieldRule::OwnBlock, 1, 1};
    const bool bOperandKind = nKind > WIDGET_BAR_GRAPH || nKind < WIDGET_GRAPH;
    // An analog operand that no block carries is known by its number.
    if (RuntimeCast<CBlockAnalogIn>(pBlock) ||
        (!pBlock && bOperandKind && IsOperandOfArea(field.m_nNumber, AREA_ANALOG_IN)))
        return {FieldRule::AnalogIn, 1, 4};
    if (RuntimeCast<CBlockAnalogFlag>(pBlock) ||
        (!pBlock && bOperandKind && IsOperandOfArea(field.m_nNumber, AREA_ANALOG_FLAG)))
        return {FieldRule::AnalogFlag, 1, 3};
    switch (nKind) {
        case WIDGET_BAR_GRAPH:
            return {FieldRule::BarGraph, 1, 2};
        case WIDGET_SCALE_TIME:
            return {FieldRule::ScaleTime, 1, 7};
        case WIDGET_IO_STATUS_NAME:
            return {FieldRule::IoName, 1, 4};
        case WIDGET_SCOPE:
            return {FieldRule::Scope, 3, 12};
        case WIDGET_POINTER:
            return {FieldRule::Pointer, 3, 10};
        default:
            return {FieldRule::Value, 1, 4};
    }
}

// The field pass of one set, with its running entry counters.
class FieldPass {
public:
    FieldPass(const CBlockMSGTEXT& block, const CDorvaDoc& doc, int nSet, MsgTextRecordSpan record)
        : m_block(block), m_doc(doc), m_nSet(nSet), m_record(record) {}

    void Run() {
        for (int nLine = 1; nLine <= kLines; ++nLine) {
            const int nArray = m_nSet * kLines + nLine - 1;
            const size_t nFields = m_block.FieldArray(nArray).size();
            for (size_t j = 0; j < nFields; ++j)
                if (const CWidget* pField = m_block.FieldAt(nArray, j)) Write(*pField, nLine);
        }
    }

private:
    const CBlockMSGTEXT& m_block;
    const CDorvaDoc& m_doc;
    const int m_nSet;
    MsgTextRecordSpan m_record;
    int m_nBarGraphs = 0;
    int m_nScopes = 0;
    int m_nPointers = 0;
    int m_nIoNames = 0;

    uint8_t* Header(int nLine) { return m_record.data() + HeaderOffset(m_nSet, nLine); }

    void LeaveOut(const CWidget& field, int nLine, const char* pszReason) const {
        qWarning().noquote() << QStringLiteral(
                                    "Message text B%1: the field of number %2 on line %3, column %4 of "
                                    "character set %5 is left out: %6")
                                    .arg(m_block.m_nNumber - CDorvaCoreRule::kFirstBlockNumber)
                                    .arg(field.m_nNumber)
                                    .arg(nLine)
                                    .arg(field.m_nColumn)
                                    .arg(m_nSet + 1)
                                    .arg(QLatin1String(pszReason));
    }

    // The reason a field cannot be written, or null when it fits.
    const char* Misfit(const CWidget& field, int nLine, const FieldPlan& plan) const {
        const int p = field.m_nColumn - 1;
        if (field.m_nColumn < 1 || field.m_nWidth < 1 ||
            p + std::max(field.m_nWidth, plan.nDataBytes) > kColumns)
            return "it does not fit into the 24 columns";
        if (nLine + plan.nLines - 1 > kLines) return "it does not fit into the four lines";
        const CBlockObj* pBlock = field.m_pBlock;
        switch (plan.rule) {
            case FieldRule::Graph:
            case FieldRule::OwnBlock:
            case FieldRule::AnalogIn:
            case FieldRule::AnalogFlag:
                return nullptr;
            case FieldRule::IoName:
                if (m_nIoNames >= kMaxIoNames) return "the I/O status name entries are full";
                if (!pBlock && !OperandWordOfNumber(field.m_nNumber)) return "its operand is unknown";
                return nullptr;
            case FieldRule::Value:  // the word holds a 12-bit block index and a 4-bit value index
                return ValueFieldMisfit(field, 0x0FFF, 15);
            default:
                break;
        }
        // Bar graphs, scale times, scopes and pointers show an actual value.
        if (!pBlock) return "its block is missing";
        const auto locations = ValueLocationsOf(pBlock->m_nType);
        if (field.m_nValueSelector < 0 || field.m_nValueSelector >= int(locations.size()))
            return "its block has no such actual value";
        if (plan.rule == FieldRule::BarGraph && m_nBarGraphs >= kMaxBarGraphs)
            return "the bar-graph records are full";
        if (plan.rule == FieldRule::Scope && m_nScopes >= kMaxScopes) return "the scope entries are full";
        if (plan.rule == FieldRule::Pointer && m_nPointers >= kMaxPointers)
            return "the pointer entries are full";
        return nullptr;
    }

    void Write(const CWidget& field, int nLine) {
        const FieldPlan plan = PlanOf(field, m_block);
        if (const char* pszReason = Misfit(field, nLine, plan)) {
            LeaveOut(field, nLine, pszReason);
            return;
        }
        const int p = field.m_nColumn - 1;
        uint8_t* h = Header(nLine) + p;
        const CBlockObj* pBlock = field.m_pBlock;
        const int nBlockIndex = pBlock ? pBlock->m_nNumber - CDorvaCoreRule::kFirstBlockNumber : 0;
        switch (plan.rule) {
            case FieldRule::Graph:
                for (int i = 0; i < 4; ++i) {
                    uint8_t* r = Header(nLine + i) + p;
                    r[0] = MSGFIELD_GRAPH;
                    r[1] = uint8_t(i);
                    r[2] = uint8_t(field.m_nOption);
                }
                break;
            case FieldRule::OwnBlock:
                h[0] = OwnTimeDateFieldCode(field.m_nParamIndex).value_or(MSGFIELD_OWN_OTHER);
                break;
            case FieldRule::AnalogIn:
                h[0] = MSGFIELD_ANALOG_IN;
                PutWord(h + 2, OperandWord(field));
                break;
            case FieldRule::AnalogFlag:
                h[0] = MSGFIELD_ANALOG_FLAG;
                PutWord(h + 1, OperandWord(field));
                break;
            case FieldRule::BarGraph: {
                h[0] = MSGFIELD_BAR_GRAPH;
                h[1] = uint8_t(m_nBarGraphs * 16);
                uint8_t* d = m_record.data() + BarGraphOffset(m_nSet, m_nBarGraphs);
                const ValueLocation location = Location(field);
                PutWord(d, nBlockIndex);
                d[2] = location.byOffset;
                d[3] = location.byFlag;
                PutWord(d + 4, field.m_nMaximum);
                PutWord(d + 6, field.m_nMinimum);
                d[8] = 0;
                d[9] = uint8_t(field.m_nWidth - 1);
                ++m_nBarGraphs;
                break;
            }
            case FieldRule::ScaleTime: {
                h[0] = MSGFIELD_SCALE_TIME;
                PutWord(h + 2, nBlockIndex);
                const ValueLocation location = Location(field);
                h[4] = location.byOffset;
                h[5] = location.byFlag;
                h[6] = uint8_t(field.m_nOption);
                break;
            }
            case FieldRule::IoName: {
                h[0] = MSGFIELD_IO_NAME;
                h[1] = uint8_t(m_nIoNames);
                PutWord(h + 2, OperandWord(field));
                uint8_t* e = m_record.data() + IoNameOffset(m_nSet, m_nIoNames);
                for (int r = 1; r <= 2; ++r)
                    for (int c = 1; c <= 8; ++c) {
                        const QString& strCell = field.TextCell(r, c);
                        e[8 * (r - 1) + c - 1] = strCell.isEmpty() ? 0 : uint8_t(strCell[0].unicode() & 0xFF);
                    }
                ++m_nIoNames;
                break;
            }
            case FieldRule::Scope:
            case FieldRule::Pointer: {
                const bool bScope = plan.rule == FieldRule::Scope;
                const ValueLocation location = Location(field);
                for (int i = 0; i < 3; ++i) {
                    uint8_t* r = Header(nLine + i) + p;
                    r[0] = uint8_t(i * 16 + (bScope ? MSGFIELD_SCOPE : MSGFIELD_POINTER));
                    r[1] = uint8_t(bScope ? m_nScopes : m_nPointers);
                    PutWord(r + 2, nBlockIndex);
                    r[4] = location.byOffset;
                    r[5] = location.byFlag;
                    PutWord(r + 6, field.m_nMaximum);
                    PutWord(r + 8, field.m_nMinimum);
                    if (bScope) PutWord(r + 10, m_doc.m_nScopeTime);
                }
                ++(bScope ? m_nScopes : m_nPointers);
                break;
            }
            case FieldRule::Value: {
                uint16_t wOpcode = 0;
                CDorvaCoreRule::GetBlockOpcode(wOpcode, *pBlock);
                h[0] = MSGFIELD_VALUE;
                h[1] = uint8_t(wOpcode >> 8);
                PutWord(h + 2, nBlockIndex | (field.m_nKind << 12));
                break;
            }
        }
    }

    static ValueLocation Location(const CWidget& field) {
        return ValueLocationsOf(field.m_pBlock->m_nType)[size_t(field.m_nValueSelector)];
    }

    // The operand word of the field's block, not inverted; from its number
    // when no block carries the operand.
    static uint16_t OperandWord(const CWidget& field) {
        if (field.m_pBlock) {
            uint16_t wOperand = 0;
            return CDorvaCoreRule::EncodeOperand(wOperand, field.m_pBlock, false);
        }
        return OperandWordOfNumber(field.m_nNumber).value_or(0xFFFF);
    }
};

}  // namespace

void PrefillMsgTextRecord(MsgTextRecordSpan record) {
    std::memset(record.data(), 0xFF, record.size());
    for (int nSet = 0; nSet < kSets; ++nSet)
        for (int nLine = 1; nLine <= kLines; ++nLine) {
            record[size_t(HeaderOffset(nSet, nLine) + kTickerLineByte)] = 0;
            for (int j = 1; j <= kColumns; ++j) PutWord(record.data() + CellOffset(nSet, nLine, j), u' ');
        }
}

void WriteMsgTextRecord(const CBlockMSGTEXT& block, const CDorvaDoc& doc, MsgTextRecordSpan record) {
    PrefillMsgTextRecord(record);
    WriteMsgTextRecordCells(block, doc, record);
    WriteMsgTextRecordFields(block, doc, 0, record);
    WriteMsgTextRecordFields(block, doc, 1, record);
}

void WriteMsgTextRecordCells(const CBlockMSGTEXT& block, const CDorvaDoc& doc, MsgTextRecordSpan record) {
    for (int nSet = 0; nSet < kSets; ++nSet) WriteSetCells(block, nSet, SetLanguage(doc, nSet), record);
}

void WriteMsgTextRecordFields(const CBlockMSGTEXT& block, const CDorvaDoc& doc, int nSet,
                              MsgTextRecordSpan record) {
    if (nSet < 0 || nSet >= kSets) return;
    FieldPass(block, doc, nSet, record).Run();
}
