#pragma once

#include <cstdint>
#include <optional>

// The operand and operation-code maps shared by the image builder and the
// upload reader. They hold constants of the device format and are built once,
// on first use; BuildOperandMaps only builds them ahead of that.

// Area codes of an operand word (bits 15..12).
enum OperandArea : int {
    AREA_INPUT = 0,         // I (600), base 100
    AREA_CURSOR_KEY = 1,    // 601, base 1280
    AREA_SHIFT_BIT = 2,     // S (602), base 1000
    AREA_STATUS_LOW = 3,    // 603, base 1870
    AREA_STATUS_HIGH = 4,   // 604, base 2900
    AREA_OUTPUT = 5,        // Q (605), base 600
    AREA_FLAG = 6,          // M (607), base 1316
    AREA_BLOCK = 7,         // function blocks, base 9000
    AREA_ANALOG_IN = 8,     // AI (608), base 4000
    AREA_ANALOG_OUT = 9,    // AQ (609), base 4230
    AREA_ANALOG_FLAG = 10,  // AM (610), base 4288
    AREA_FUNCTION_KEY = 11  // F (611), base 1300
};

// Operand word bits: 15..12 area, 10 inversion, 9..0 index.
constexpr uint16_t kOperandInverted = 0x0400;
constexpr uint16_t kOperandIndexMask = 0x03FF;
// An input that is not connected, plain and inverted.
constexpr uint16_t kOpenInputWord = 0xFFFF;
constexpr uint16_t kOpenInvertedInputWord = 0xF400;

void BuildOperandMaps();

// A function-block type code that has an operation code (and so a record in the image).
bool IsFunctionBlockType(int nType);

// The operation-code map value of a type code: for a function block
// (operation code << 8) | base modifier; for an element its area << 4
// (0xFFFF for the open connector 606). Empty for a code without an entry.
std::optional<uint16_t> OpcodeMapValue(int nType);

// The element operand map of an element type at an index: the operand
// word's two bytes exchanged. Empty when the type has no map or the index
// lies outside it; the open connector's map gives 0xFFFF throughout.
std::optional<uint16_t> ElementOperandMapValue(int nType, int nIndex);

// The function-block type whose operation-code map value this is; empty when none.
std::optional<int> TypeOfOpcodeMapValue(uint16_t wValue);

// Area and base of an element type (600..611 but 606); false for others.
bool ElementAreaOf(int nType, int& nArea, int& nBase);
