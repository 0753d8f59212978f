#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class CBlockObj;
class CDorvaDoc;
class CWidget;

// What a message-text reader takes from the bytes for one field, before the
// field object is made: the readers of both series fill it, complete it from
// the document and make the CWidget of it.
struct MsgTextFieldData {
    int nKind = 0;  // WidgetKind, the value index of a block, or -1
    int nLine = 1;
    int nColumn = 1;
    int nWidth = 0;
    int nLines = 1;  // display lines the field spans
    int nNumber = -1;
    CBlockObj* pBlock = nullptr;
    int nParamIndex = -1;
    int nValueCode = -1;  // bar graph, scale time, scope, pointer: the stored value offset
    int nValueSelector = 0;
    int nMinimum = 0;
    int nMaximum = 0;
    int nOption = 0;
    std::optional<std::array<uint8_t, 16>> nameBytes;  // I/O status name: the two state texts
};

// A parameter or value of a block (kind 0 and up, or -1 for the text block
// itself and analog operands), with the width of its parameter.
MsgTextFieldData MsgTextValueField(int nNumber, int nParamIndex, int nKind);
MsgTextFieldData MsgTextIoNameField(int nNumber, const std::array<uint8_t, 16>& nameBytes);
// A bar graph, scale time, scope or pointer of the value at the offset.
MsgTextFieldData MsgTextActualValueField(int nKind, int nNumber, uint8_t byValueCode);
MsgTextFieldData MsgTextGraphField(int nPicture);

// Looks the block up by number when the field has none and derives what
// depends on its type (parameter index and value selector of an actual
// value, the name of an I/O status name). A block that does not exist yet is
// left out. Null when the field is sound, else why it is not.
const char* CompleteMsgTextField(MsgTextFieldData& field, const CDorvaDoc& doc);

// The field object, with the geometry of a grid of the line height and the
// colour of its kind.
std::unique_ptr<CWidget> MakeMsgTextField(const MsgTextFieldData& field, int nLineHeightPx);

// A field object that had no block: its block when it exists now, with what
// depends on it. Null when the field is sound (found or still missing), else
// why it is not.
const char* ResolveMsgTextField(CWidget& field, const CDorvaDoc& doc);

// The block type of an operation code byte of a record, with the modifier bits
// the types of that code are listed under.
std::optional<int> TypeOfMsgTextOpcode(uint8_t byOpcode);
