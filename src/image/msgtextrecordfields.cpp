#include "image/msgtextrecordfields.h"

#include "image/msgtextrecordtables.h"
#include "image/operandmaps.h"
#include "model/paramtables.h"
#include "model/widget.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"

namespace {

constexpr int kColumnWidthPx = 20;

bool ShowsActualValue(int nKind) {
    return nKind == WIDGET_BAR_GRAPH || nKind == WIDGET_SCALE_TIME || nKind == WIDGET_SCOPE ||
           nKind == WIDGET_POINTER;
}

uint32_t ColourOf(int nKind) {
    if (nKind == WIDGET_IO_STATUS_NAME) return WidgetColorRef(192, 192, 192);
    if (ShowsActualValue(nKind) || nKind == WIDGET_GRAPH) return WidgetColorRef(128, 128, 255);
    return WidgetColorRef(128, 128, 128);
}

// Values and parameters take the editor's short forms of a few long names;
// bar graphs, scale times, scopes and pointers the plain parameter name.
QString FieldNameOf(int nKind, int nParamIndex) {
    if (!ShowsActualValue(nKind)) return MsgTextFieldName(nParamIndex);
    return g_arrParameterNames.value(nParamIndex);
}

QString TypeNameOf(int nType) {
    const auto it = g_mapBlockTypeNames.find(nType);
    return it == g_mapBlockTypeNames.end() ? QString() : it->second;
}

int FirstParameterOf(int nType) {
    const auto params = BlockParamLayoutTable::ParameterList(nType, true);
    return params.empty() ? 0 : params[0];
}

// The actual value of the block that the value offset names: the position of
// the offset among the type's value locations (the first when none matches).
const char* DeriveActualValue(int nType, int nValueCode, int& nSelector, int& nParamIndex) {
    const auto locations = ValueLocationsOf(nType);
    int nPosition = 0;
    for (size_t i = 0; i < locations.size(); ++i)
        if (locations[i].byOffset == nValueCode) {
            nPosition = int(i);
            break;
        }
    const auto values = BlockParamLayoutTable::ActualValues(nType);
    if (nPosition >= int(values.size())) return "its block shows no actual value";
    nSelector = nPosition;
    nParamIndex = values[size_t(nPosition)];
    return nullptr;
}

}  // namespace

MsgTextFieldData MsgTextValueField(int nNumber, int nParamIndex, int nKind) {
    MsgTextFieldData field;
    field.nKind = nKind;
    field.nNumber = nNumber;
    field.nParamIndex = nParamIndex;
    field.nWidth = ParamWidthTable::WidthOf(nParamIndex);
    return field;
}

MsgTextFieldData MsgTextIoNameField(int nNumber, const std::array<uint8_t, 16>& nameBytes) {
    MsgTextFieldData field;
    field.nKind = WIDGET_IO_STATUS_NAME;
    field.nNumber = nNumber;
    field.nParamIndex = 0;
    field.nWidth = 8;
    field.nameBytes = nameBytes;
    return field;
}

MsgTextFieldData MsgTextActualValueField(int nKind, int nNumber, uint8_t byValueCode) {
    MsgTextFieldData field;
    field.nKind = nKind;
    field.nNumber = nNumber;
    field.nValueCode = byValueCode;
    return field;
}

MsgTextFieldData MsgTextGraphField(int nPicture) {
    MsgTextFieldData field;
    field.nKind = WIDGET_GRAPH;
    field.nWidth = 12;
    field.nLines = 4;
    field.nOption = nPicture;
    return field;
}

const char* CompleteMsgTextField(MsgTextFieldData& field, const CDorvaDoc& doc) {
    if (field.nKind == WIDGET_GRAPH) return nullptr;
    if (!field.pBlock) field.pBlock = doc.FindObjectByNumber(field.nNumber);
    if (field.nKind == WIDGET_IO_STATUS_NAME) {
        if (field.pBlock) field.nParamIndex = FirstParameterOf(field.pBlock->m_nType);
        return nullptr;
    }
    if (ShowsActualValue(field.nKind)) {
        if (field.pBlock)
            return DeriveActualValue(field.pBlock->m_nType, field.nValueCode, field.nValueSelector,
                                     field.nParamIndex);
        // Until the block exists the parameter index holds the value offset.
        field.nParamIndex = field.nValueCode;
    }
    if (!ParamWidthTable::IsValidIndex(field.nParamIndex)) return "its parameter is unknown";
    if (field.nWidth < 1) return "it has no width";
    return nullptr;
}

std::unique_ptr<CWidget> MakeMsgTextField(const MsgTextFieldData& field, int nLineHeightPx) {
    auto pField = std::make_unique<CWidget>(kColumnWidthPx * (field.nColumn - 1),
                                            nLineHeightPx * (field.nLine - 1), kColumnWidthPx * field.nWidth,
                                            nLineHeightPx * field.nLines, ColourOf(field.nKind));
    pField->m_nLine = field.nLine;
    pField->m_nColumn = field.nColumn;
    pField->m_pBlock = field.pBlock;
    pField->m_nNumber = field.nNumber;
    pField->m_nParamIndex = field.nParamIndex;
    pField->m_nKind = field.nKind;
    pField->m_nWidth = field.nWidth;
    pField->m_nValueSelector = field.nValueSelector;
    pField->m_nMinimum = field.nMinimum;
    pField->m_nMaximum = field.nMaximum;
    pField->m_nOption = field.nOption;
    if (field.nKind == WIDGET_IO_STATUS_NAME) {
        pField->m_strName = field.pBlock ? TypeNameOf(field.pBlock->m_nType) : QString();
    } else if (field.nKind != WIDGET_GRAPH && (field.pBlock || !ShowsActualValue(field.nKind))) {
        pField->m_strName = FieldNameOf(field.nKind, field.nParamIndex);
    }
    if (field.nameBytes)
        for (int i = 0; i < 16; ++i) {
            const uint8_t by = (*field.nameBytes)[size_t(i)];
            pField->TextCell(1 + i / 8, 1 + i % 8) = by ? QString(QChar(char16_t(by))) : QString();
        }
    return pField;
}

const char* ResolveMsgTextField(CWidget& field, const CDorvaDoc& doc) {
    if (field.m_pBlock || field.m_nKind == WIDGET_GRAPH) return nullptr;
    CBlockObj* pBlock = doc.FindObjectByNumber(field.m_nNumber);
    if (!pBlock) return nullptr;
    if (ShowsActualValue(field.m_nKind)) {
        int nSelector = 0;
        int nParamIndex = 0;
        if (const char* pszReason =
                DeriveActualValue(pBlock->m_nType, field.m_nParamIndex, nSelector, nParamIndex))
            return pszReason;
        field.m_nValueSelector = nSelector;
        field.m_nParamIndex = nParamIndex;
        field.m_strName = FieldNameOf(field.m_nKind, nParamIndex);
    } else if (field.m_nKind == WIDGET_IO_STATUS_NAME) {
        field.m_nParamIndex = FirstParameterOf(pBlock->m_nType);
        field.m_strName = TypeNameOf(pBlock->m_nType);
    }
    field.m_pBlock = pBlock;
    return nullptr;
}

std::optional<int> TypeOfMsgTextOpcode(uint8_t byOpcode) {
    uint8_t byModifier = 0x40;
    switch (byOpcode) {
        case 0x23:
        case 0x25:
        case 0x38:
        case 0x47:
            byModifier = 0x00;
            break;
        case 0x29:
        case 0x43:
            byModifier = 0xC0;
            break;
        default:
            break;
    }
    return TypeOfOpcodeMapValue(uint16_t((byOpcode << 8) | byModifier));
}
