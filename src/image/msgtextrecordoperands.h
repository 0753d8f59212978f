#pragma once

#include <cstdint>
#include <optional>

class CWidget;

// Operand words of the operands a message-text field can name without a
// block of its own (an analog input or flag, an I/O status name of an
// operand), and the operand numbers of the words a record holds.

// The operand word (area << 12 | index) of an operand number of the inputs,
// shift bits, outputs, flags, function keys, function blocks, analog inputs
// and analog flags; empty for any other number.
std::optional<uint16_t> OperandWordOfNumber(int nNumber);

// True when the number is an operand of that area (OperandArea).
bool IsOperandOfArea(int nNumber, int nArea);

// The operand number of an I/O status name's operand word: by its area for
// inputs, shift bits, outputs, flags, function blocks and function keys; the
// word itself for any other area.
int NumberOfIoNameOperandWord(uint16_t wWord);

// Why a field that shows a value of another block cannot be written, or null:
// its block is missing or has no operation code, or the block's index
// (number - 9000) or the field's value index exceeds what the record holds.
const char* ValueFieldMisfit(const CWidget& field, int nMaxBlockIndex, int nMaxValueIndex);
