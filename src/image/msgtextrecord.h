#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "image/msgtextrecordtables.h"

class CBlockMSGTEXT;
class CDorvaDoc;

// The text of a message-text block as the device keeps it, written for a
// download and read back after an upload.
//
// Newer series (series byte 0x51 and above): one 1280-byte record per block,
// both character sets with their line headers, 16-bit cells, I/O status name
// entries and bar-graph records, every value little-endian. Older series: a
// 64-byte slot of four 12-character lines in region "C" with at most one
// field per line.
//
// The writers check every field against the room it needs (its columns and
// lines, the data bytes of its header and the entries of its kind) and leave
// out, with one log line, a field that does not fit. The readers check every
// index and field they take from the bytes in the same way and drop what
// does not fit with a log line.

using MsgTextRecordSpan = std::span<uint8_t, MsgTextLayout::kRecordBytes>;
using MsgTextSlotSpan = std::span<uint8_t, MsgTextLayout::kOlderSlotBytes>;

// ---- Newer series, writing.

// The record as allocated before any text is written: 0xFF, but for the
// ticker byte of every line header (0) and the cells (blanks, 20 00).
void PrefillMsgTextRecord(MsgTextRecordSpan record);
// The whole record of the block into a pre-filled record: the cells and
// settings bytes of both sets, then the fields of set 1 and of set 2.
void WriteMsgTextRecord(const CBlockMSGTEXT& block, const CDorvaDoc& doc, MsgTextRecordSpan record);
// The cell pass over both sets (column bytes, cells, settings bytes).
void WriteMsgTextRecordCells(const CBlockMSGTEXT& block, const CDorvaDoc& doc, MsgTextRecordSpan record);
// The field pass of one set (0 set 1, 1 set 2); runs after the cell pass.
void WriteMsgTextRecordFields(const CBlockMSGTEXT& block, const CDorvaDoc& doc, int nSet,
                              MsgTextRecordSpan record);

// ---- Newer series, reading.

// Rebuilds the block from record n (counted from 1) of the uploaded record
// area (working byte order): the settings, the cells of both sets and their
// fields, which replace what the block held. The set languages come from the
// document (read from region "C" before). A field whose block does not exist
// yet is kept without it and marks the block (m_bSelected) for
// ResolveMsgTextFields. False, with a log line and the block untouched, when
// the area holds no record n.
bool ReadMsgTextRecord(CBlockMSGTEXT& block, CDorvaDoc& doc, std::span<const uint8_t> records, int n);

// ---- Older series.

// Text slot of the block (64 bytes of region "C"): lines 1..4 of set 1.
void WriteOlderMsgTextSlot(const CBlockMSGTEXT& block, MsgTextSlotSpan slot);
// Rebuilds set 1 of the block from text n (counted from 1) of region "C".
// False, with a log line and the block untouched, when the region holds no
// slot n.
bool ReadOlderMsgTextSlot(CBlockMSGTEXT& block, CDorvaDoc& doc, std::span<const uint8_t> regionC, int n);

// ---- After the upload.

// Completes the fields of a marked block that still lack their block, now
// that every block of the upload exists, and clears the mark. A field whose
// block is still missing keeps its number; one whose block cannot show the
// stored value is dropped with a log line.
void ResolveMsgTextFields(CBlockMSGTEXT& block, CDorvaDoc& doc);

// The message-text settings in the first five words of region "C" (newer
// series): analog input filter, ticker character time, the languages of the
// two sets and the default set. The ticker line time becomes ten times the
// character time.
void ReadMsgTextSettingsWords(std::span<const uint8_t> regionC, CDorvaDoc& doc);

// The working records of the message-text bytes an upload received (wire
// order, byte pairs exchanged): as many whole records as the bytes hold. A
// partial record at the end is left out with a log line.
std::vector<uint8_t> MsgTextRecordsFromWire(std::span<const uint8_t> wire);
