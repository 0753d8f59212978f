#pragma once

// The readers of outside bytes, each behind one entry that takes any bytes:
// the libFuzzer targets call them with the fuzzer's inputs and the replay
// test with the seed corpus and the reproducers of damaged inputs. An entry
// returns normally whatever the bytes are; a bad index, an overflow or a
// leak on the way is for the sanitizers to report, and a broken promise of
// a reader (a refusal without a message, a loaded file that does not save
// again) aborts.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace fuzz {

using Bytes = std::span<const uint8_t>;
using Entry = void (*)(Bytes data);

// A project file opened as File/Open opens it; what loads is saved, saved
// again after a reload (same bytes), compiled, scanned a few times (one scan
// drawn) and drawn by a diagram view and by the painter over the whole base.
void ProjectFile(Bytes data);
// The object archive's reads, chosen by the bytes themselves, with the block
// library's classes registered.
void Archive(Bytes data);
// The message-text record readers of an upload (both generations) and the
// settings words of region "C".
void MessageTextRecord(Bytes data);
// An uploaded program image rebuilt into a new document through a diagram
// view: the settings image (the first 10240 bytes, 0xFF where short), a
// 16-bit little-endian block code size and that many bytes of block code,
// then the message-text records; all in working byte order. The rebuilt
// document saves, reopens and compiles.
void ImageReader(Bytes data);
// Every reply check of the Modbus frame layer.
void ModbusReply(Bytes data);
// The settings file and the places file.
void SettingsFile(Bytes data);
void PlacesFile(Bytes data);

// The entry of a target name ("projectfile", "archive", ...); null when none.
Entry EntryByName(std::string_view name);

}  // namespace fuzz
