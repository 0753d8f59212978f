// Reading the newer series' message-text record back into a block: the
// settings bytes, the fields of each set (found by scanning the line
// headers), then the cells of the columns that no field covers.
#include <QDebug>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "blocks/msgtextblock.h"
#include "image/imagechecksum.h"
#include "image/imageregions.h"
#include "image/msgtextrecord.h"
#include "image/msgtextrecordfields.h"
#include "image/msgtextrecordoperands.h"
#include "image/operandmaps.h"
#include "model/dorvadoc.h"
#include "model/paramtables.h"
#include "model/widget.h"
#include "platform/codepage.h"

namespace {

using namespace MsgTextLayout;

constexpr int kLineHeightPx = 37;

int Word(const uint8_t* p) { return p[0] | (p[1] << 8); }

using CoveredColumns = std::array<std::array<bool, kColumns>, kLines>;

// The field scan of one set of one record.
class FieldScan {
public:
    FieldScan(CBlockMSGTEXT& block, CDorvaDoc& doc, int nSet, std::span<const uint8_t> record)
        : m_block(block), m_doc(doc), m_nSet(nSet), m_record(record) {}

    CoveredColumns Run() {
        for (int nLine = 1; nLine <= kLines; ++nLine) {
            int p = 0;
            while (p < kColumns) {
                const int nColumns = std::min(ReadAt(nLine, p), kColumns - p);
                if (nColumns == 0) {  // a character column
                    ++p;
                    continue;
                }
                for (int i = p; i < p + nColumns; ++i) m_covered[size_t(nLine - 1)][size_t(i)] = true;
                p += nColumns;
            }
        }
        return m_covered;
    }

private:
    CBlockMSGTEXT& m_block;
    CDorvaDoc& m_doc;
    const int m_nSet;
    std::span<const uint8_t> m_record;
    CoveredColumns m_covered{};
    int m_nBarGraphs = 0;
    int m_nIoNames = 0;

    const uint8_t* Header(int nLine) const { return m_record.data() + HeaderOffset(m_nSet, nLine); }

    void Drop(int nLine, int p, const char* pszReason) const {
        qWarning().noquote() << QStringLiteral(
                                    "Message text B%1: the field at line %2, column %3 of character set %4 "
                                    "is dropped: %5")
                                    .arg(m_block.m_nNumber - kFirstFunctionBlock)
                                    .arg(nLine)
                                    .arg(p + 1)
                                    .arg(m_nSet + 1)
                                    .arg(QLatin1String(pszReason));
    }

    // The columns a field code at position p of a line covers (0 for a
    // character column); the field is appended to the line's list, or dropped
    // with a log line when it does not fit.
    int ReadAt(int nLine, int p) {
        const uint8_t* h = Header(nLine) + p;
        const int nRoom = kColumns - p;
        const auto tooWide = [&] {
            Drop(nLine, p, "it passes column 24");
            return nRoom;
        };
        switch (h[0]) {
            case MSGFIELD_VALUE: {
                if (nRoom < 4) return tooWide();
                const int nWord = Word(h + 2);
                const int nPosition = nWord >> 12;
                const std::optional<int> nType = TypeOfMsgTextOpcode(h[1]);
                const auto params =
                    nType ? BlockParamLayoutTable::ParameterList(*nType, true) : std::span<const int>{};
                if (nPosition >= int(params.size())) {
                    Drop(nLine, p, "its block type or parameter is unknown");
                    return 4;
                }
                const int nParam = params[size_t(nPosition)];
                const int nNumber = (nWord & 0x0FFF) + kFirstFunctionBlock;
                return Add(nLine, p, MsgTextValueField(nNumber, nParam, nPosition),
                           std::max(4, ParamWidthTable::WidthOf(nParam)));
            }
            case MSGFIELD_OWN_TIME:
            case MSGFIELD_OWN_DATE:
            case MSGFIELD_ENABLE_TIME:
            case MSGFIELD_ENABLE_DATE: {
                const auto params = BlockParamLayoutTable::ParameterList(CBlockMSGTEXT::kType, true);
                const int nPosition = h[0] - MSGFIELD_OWN_TIME;
                if (nPosition >= int(params.size())) {
                    Drop(nLine, p, "the message-text block has no such parameter");
                    return 1;
                }
                auto field = MsgTextValueField(m_block.m_nNumber, params[size_t(nPosition)], -1);
                field.pBlock = &m_block;
                return Add(nLine, p, field, field.nWidth);
            }
            case MSGFIELD_ANALOG_IN:
            case MSGFIELD_ANALOG_FLAG: {
                const bool bInput = h[0] == MSGFIELD_ANALOG_IN;
                if (nRoom < (bInput ? 4 : 3)) return tooWide();
                const int nWord = bInput ? Word(h + 2) : Word(h + 1);
                const int nArea = bInput ? AREA_ANALOG_IN : AREA_ANALOG_FLAG;
                if ((nWord >> 12) != nArea) {
                    Drop(nLine, p, "its operand is not an analog operand");
                    return bInput ? 4 : 3;
                }
                const int nNumber = (nWord & 0x0FFF) + (bInput ? 4000 : 4288);
                const auto params = BlockParamLayoutTable::ParameterList(bInput ? 608 : 610, true);
                auto field = MsgTextValueField(nNumber, params.empty() ? 0 : params[0], -1);
                return Add(nLine, p, field, field.nWidth);
            }
            case MSGFIELD_IO_NAME: {
                if (nRoom < 8) return tooWide();
                if (m_nIoNames >= kMaxIoNames) {
                    Drop(nLine, p, "more I/O status names than entries");
                    return 8;
                }
                const uint8_t* e = m_record.data() + IoNameOffset(m_nSet, m_nIoNames++);
                std::array<uint8_t, 16> nameBytes{};
                std::copy(e, e + 16, nameBytes.begin());
                return Add(nLine, p,
                           MsgTextIoNameField(NumberOfIoNameOperandWord(uint16_t(Word(h + 2))), nameBytes),
                           8);
            }
            case MSGFIELD_SCALE_TIME:
                if (nRoom < 11) return tooWide();
                return AddActualValueField(nLine, p, WIDGET_SCALE_TIME, h, 11, 1);
            case MSGFIELD_SCOPE:
            case MSGFIELD_POINTER:
                if (nRoom < 12) return tooWide();
                if (nLine > 2) {
                    Drop(nLine, p, "it passes line 4");
                    return 12;
                }
                return AddActualValueField(nLine, p, h[0] == MSGFIELD_SCOPE ? WIDGET_SCOPE : WIDGET_POINTER,
                                           h, 12, 3);
            case MSGFIELD_BAR_GRAPH: {
                if (m_nBarGraphs >= kMaxBarGraphs) {
                    Drop(nLine, p, "more bar graphs than records");
                    return std::min(2, nRoom);
                }
                const uint8_t* d = m_record.data() + BarGraphOffset(m_nSet, m_nBarGraphs++);
                const int nWidth = d[9] + 1;
                if (nRoom < std::max(2, nWidth)) return tooWide();
                auto field = MsgTextActualValueField(WIDGET_BAR_GRAPH, Word(d) + kFirstFunctionBlock, d[2]);
                field.nMaximum = int16_t(Word(d + 4));
                field.nMinimum = int16_t(Word(d + 6));
                field.nWidth = nWidth;
                field.nOption = nWidth;
                return Add(nLine, p, field, nWidth);
            }
            case MSGFIELD_GRAPH:
                if (nRoom < 12) return tooWide();
                if (h[1] != 0) return 12;  // a further row of a graph
                if (nLine != 1) {
                    Drop(nLine, p, "a graph starts on line 1 only");
                    return 12;
                }
                return Add(nLine, p, MsgTextGraphField(h[2]), 12);
            case MSGFIELD_SCOPE + 0x10:
            case MSGFIELD_SCOPE + 0x20:
            case MSGFIELD_POINTER + 0x10:
            case MSGFIELD_POINTER + 0x20:
                return std::min(12, nRoom);
            default:
                return 0;
        }
    }

    int AddActualValueField(int nLine, int p, int nKind, const uint8_t* h, int nWidth, int nLines) {
        auto field = MsgTextActualValueField(nKind, Word(h + 2) + kFirstFunctionBlock, h[4]);
        field.nWidth = nWidth;
        field.nLines = nLines;
        if (nKind == WIDGET_SCALE_TIME) {
            field.nOption = h[6];
        } else {
            field.nMaximum = int16_t(Word(h + 6));
            field.nMinimum = int16_t(Word(h + 8));
            if (nKind == WIDGET_SCOPE) {
                field.nOption = Word(h + 10);
                m_doc.m_nScopeTime = field.nOption;
            }
        }
        return Add(nLine, p, field, nWidth);
    }

    // Makes the field (when it is sound) and returns the columns it covers.
    int Add(int nLine, int p, MsgTextFieldData field, int nColumns) {
        nColumns = std::clamp(nColumns, 1, kColumns - p);
        field.nLine = nLine;
        field.nColumn = p + 1;
        if (field.nWidth > kColumns - p) {
            Drop(nLine, p, "it passes column 24");
            return nColumns;
        }
        if (const char* pszReason = CompleteMsgTextField(field, m_doc)) {
            Drop(nLine, p, pszReason);
            return nColumns;
        }
        if (!field.pBlock && field.nKind != WIDGET_GRAPH) m_block.m_bSelected = 1;
        m_block.AddField(m_nSet * kLines + nLine - 1, MakeMsgTextField(field, kLineHeightPx));
        return nColumns;
    }
};

void ReadSetCells(CBlockMSGTEXT& block, int nSet, int nLanguage, std::span<const uint8_t> record,
                  const CoveredColumns& covered) {
    auto& cells = nSet == 0 ? block.m_strCells1 : block.m_strCells2;
    // One converter serves every double-width character of the set.
    std::optional<CCodePageDecoder> decoder;
    for (int nLine = 1; nLine <= kLines; ++nLine) {
        const uint8_t* pHeader = record.data() + HeaderOffset(nSet, nLine);
        for (int j = 1; j <= kColumns; ++j) {
            QString& strCell = cells[size_t(CBlockMSGTEXT::CellIndex(nLine, j))];
            strCell.clear();
            if (covered[size_t(nLine - 1)][size_t(j - 1)]) continue;  // hidden under a field
            const uint8_t byColumn = pHeader[j - 1];
            const int nCode = Word(record.data() + CellOffset(nSet, nLine, j));
            if (byColumn == MSGCOL_UNWRITTEN) {
                strCell = QString(QChar(char16_t(nCode)));
            } else if (byColumn < MSGCOL_WIDE_TC) {
                strCell = QString(QChar(DeviceSymbolOfCode(uint16_t(nCode)).value_or(char16_t(nCode))));
            } else {
                // A double-width character: lead byte high, trail byte low.
                if (nLanguage == 0 || nLanguage == 1) {
                    const char bytes[2] = {char(nCode >> 8), char(nCode & 0xFF)};
                    if (!decoder) decoder.emplace(nLanguage == 0 ? CodePage::Gbk : CodePage::Big5);
                    strCell = decoder->Decode(bytes, nCode & 0xFF ? 2 : 1).left(1);
                }
                if (j < kColumns && !covered[size_t(nLine - 1)][size_t(j)]) {
                    ++j;  // its second column
                    cells[size_t(CBlockMSGTEXT::CellIndex(nLine, j))].clear();
                }
            }
        }
    }
}

}  // namespace

bool ReadMsgTextRecord(CBlockMSGTEXT& block, CDorvaDoc& doc, std::span<const uint8_t> records, int n) {
    const int nRecords = int(records.size() / kRecordBytes);
    if (n < 1 || n > nRecords) {
        qWarning().noquote() << QStringLiteral(
                                    "Message text B%1: no message-text record %2 among the %3 received; the "
                                    "text stays empty")
                                    .arg(block.m_nNumber - kFirstFunctionBlock)
                                    .arg(n)
                                    .arg(nRecords);
        return false;
    }
    const std::span<const uint8_t> record =
        records.subspan(size_t(kRecordBytes) * size_t(n - 1), kRecordBytes);

    const uint8_t* pFirst1 = record.data() + HeaderOffset(0, 1);
    block.m_bSet1Enabled = pFirst1[kSet1EnabledByte];
    block.m_bSet2Enabled = pFirst1[kSet2EnabledByte];
    block.m_nTickerMode1 = pFirst1[kTickerModeByte];
    block.m_nTickerMode2 = record[size_t(HeaderOffset(1, 1) + kTickerModeByte)];
    for (int nSet = 0; nSet < kSets; ++nSet)
        for (int nLine = 1; nLine <= kLines; ++nLine)
            block.m_bTickerLine[size_t(2 * (nLine - 1) + nSet)] =
                record[size_t(HeaderOffset(nSet, nLine) + kTickerLineByte)];

    for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i) block.FieldArray(i).clear();
    for (int nSet = 0; nSet < kSets; ++nSet) {
        const CoveredColumns covered = FieldScan(block, doc, nSet, record).Run();
        ReadSetCells(block, nSet, nSet == 0 ? doc.m_nCharSet1 : doc.m_nCharSet2, record, covered);
    }
    return true;
}

void ReadMsgTextSettingsWords(std::span<const uint8_t> regionC, CDorvaDoc& doc) {
    if (regionC.size() < 10) return;
    // A time that is not in the list reads as the longest.
    const auto it = std::find(kAnalogFilterMs.begin(), kAnalogFilterMs.end(), Word(regionC.data()));
    doc.m_nAnalogFilter =
        it == kAnalogFilterMs.end() ? int(kAnalogFilterMs.size()) - 1 : int(it - kAnalogFilterMs.begin());
    doc.m_nTickerCharMs = Word(regionC.data() + 2);
    doc.m_nTickerLineMs = 10 * doc.m_nTickerCharMs;
    doc.m_nCharSet1 = Word(regionC.data() + 4);
    doc.m_nCharSet2 = Word(regionC.data() + 6);
    doc.m_nLanguage = Word(regionC.data() + 8);
}

std::vector<uint8_t> MsgTextRecordsFromWire(std::span<const uint8_t> wire) {
    const size_t nWhole = wire.size() / kRecordBytes * kRecordBytes;
    if (nWhole != wire.size())
        qWarning().noquote() << QStringLiteral(
                                    "Message texts: %1 bytes received, not a whole number of records; the "
                                    "last %2 bytes are left out")
                                    .arg(wire.size())
                                    .arg(wire.size() - nWhole);
    std::vector<uint8_t> records;
    MakeWireCopy(wire.first(nWhole), records);
    return records;
}

void ResolveMsgTextFields(CBlockMSGTEXT& block, CDorvaDoc& doc) {
    if (!block.m_bSelected) return;
    for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i) {
        auto& fields = block.FieldArray(i);
        for (auto it = fields.begin(); it != fields.end();) {
            auto* pField = dynamic_cast<CWidget*>(it->get());
            const char* pszReason = pField ? ResolveMsgTextField(*pField, doc) : nullptr;
            if (!pszReason) {
                ++it;
                continue;
            }
            qWarning().noquote()
                << QStringLiteral(
                       "Message text B%1: the field of B%2 on line %3, column %4 of character "
                       "set %5 is dropped: %6")
                       .arg(block.m_nNumber - kFirstFunctionBlock)
                       .arg(pField->m_nNumber - kFirstFunctionBlock)
                       .arg(pField->m_nLine)
                       .arg(pField->m_nColumn)
                       .arg(i / kLines + 1)
                       .arg(QLatin1String(pszReason));
            it = fields.erase(it);
        }
    }
    block.m_bSelected = 0;
}
