#pragma once

#include <cstdint>

#include "blocks/blocktypetable.h"
#include "model/blockobj.h"

// Small routines that the block families share: the construction constants of
// the type table, reading a source block's output, setting an output with the
// ladder notification, and starting a timing.
namespace BlockSupport {

// The type table row of a type code; throws std::invalid_argument for a code
// that has none (a type-code constructor was handed a code outside the table).
const BlockTypeInfo& TypeRow(int nType);

// The input count of a type code (for the base constructor).
inline int InputCountOf(int nType) { return TypeRow(nType).nInputCount; }

// Writes the row's device record size (the size at construction), slot count,
// slot codes, output count, capability mask and value range into the block.
void ApplyTypeConstants(CBlockObj& block);

// The capability mask of a type code; a loaded block takes it from its class.
inline uint8_t CapabilityOf(int nType) { return TypeRow(nType).byCapability; }

// The output value of the block that drives input nSlot; 0 when the input is
// open or its source names no block. The input's inversion is not applied.
int SourceOutput(const ViewContext& view, const CBlockObj& block, int nSlot);

// The input changed in the last ReadInputs and is now 1 (a rising edge).
inline bool RisingEdge(const CBlockObj& block, int nSlot) {
    return block.m_bChanged[nSlot] != 0 && block.m_nValue[nSlot] != 0;
}
// The input changed in the last ReadInputs and is now 0 (a falling edge).
inline bool FallingEdge(const CBlockObj& block, int nSlot) {
    return block.m_bChanged[nSlot] != 0 && block.m_nValue[nSlot] == 0;
}

// Sets the first output. In a ladder document a change marks the output, so
// that NotifyLinkedContacts pushes it into the contacts that name the block.
void SetOutput(CBlockObj& block, const ViewContext& view, int nValue);

// When the output is marked: UpdateLinkedContacts, then the mark is cleared.
void NotifyLinkedContacts(CBlockObj& block, const ViewContext& view);

// Starts timing 1 at the scan's time; the scan re-stamps it at its end.
inline void StartTiming(CBlockObj& block, const ViewContext& view) {
    block.m_stStart1 = view.stSimNow;
    block.m_bRestart1 = 1;
}

// Milliseconds from the stamp to the scan's time.
double MsSince(const ViewContext& view, const SYSTEMTIME& stStamp);

// Clears the input values and change marks of the real inputs that are not
// parameter slots.
void ClearInputs(CBlockObj& block);

}  // namespace BlockSupport
