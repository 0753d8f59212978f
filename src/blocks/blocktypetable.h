#pragma once

#include <cstdint>
#include <span>

// The construction constants of every block type code: the one table from
// which the type-code constructors take their input count, device record size,
// slot count, slot codes, capability mask and value range, and from which the
// factory knows which class a code belongs to.

// The block family a type belongs to; each family lives in one source file and
// registers its classes with one call.
enum class BlockFamily {
    Base,  // 601 and 811: plain CBlockObj elements without a class of their own
    Logic,
    Timer,
    PulseTimer,
    ClockTimer,
    InputOutput,
    Ladder,
    CounterRelay,
    Analog,
    MessageTextDataLog,
    Communication,
    WordBit,
    Mathematics,
    Motion,
};

// One marker value written by a constructor into a source slot: slots 0-9 and,
// past slot 10 (which never carries one), 11-19.
struct SlotCodeEntry {
    uint8_t nSlot = 0;
    uint8_t nCode = 0;  // 0 ends the list; real codes are 52 and above
};

struct BlockTypeInfo {
    static constexpr int kMaxSlotCodes = 16;

    int nType;
    const char* pszClassName;  // exact run-time class name, part of the file format
    const char* pszDisplayName;
    int nInputCount;
    int nOutputCount;
    uint16_t nRecordSizeOlder;  // device code bytes below series byte 0x51 (also the size at construction)
    uint16_t nRecordSizeNewer;  // from series byte 0x51 on
    int nSlotCount;             // 0 where the type gives none
    SlotCodeEntry arrSlotCodes[kMaxSlotCodes];
    uint8_t byCapability;
    int nMinValue;
    int nMaxValue;
    BlockFamily family;

    // The slot codes in table order.
    std::span<const SlotCodeEntry> SlotCodes() const;
    // The device record size for a hardware code (series byte = high byte).
    uint16_t RecordSizeFor(uint16_t wHardwareType) const;
};

// Every type code of the table, ascending.
std::span<const BlockTypeInfo> AllBlockTypes();

// The row of a type code, or null for a code without one (power rail,
// connectors, unused codes).
const BlockTypeInfo* FindBlockType(int nType);
