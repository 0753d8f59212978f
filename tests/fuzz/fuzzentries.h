#pragma once

// The readers of outside bytes, each behind one entry that takes any bytes:
// the libFuzzer programs call them with the fuzzer's inputs and the replay
// test with the seed corpus and the reproducers of damaged inputs. An entry
// returns normally whatever the bytes are; a bad index, an overflow or a
// leak on the way is for the sanitizers to report, and a broken promise of
// a reader (a refusal without a message, a loaded file that does not save
// again) aborts.
//
// A reader's entry stops after the reader, so that it runs a thousand
// inputs a second or more; what the program then does with what was read
// (save, compile, simulate, draw, rebuild) is a follow-on entry that takes
// the reader's seeds and reproducers too (entries.txt).
#include <string_view>

#include "fuzzinput.h"

namespace fuzz {

using Entry = void (*)(Bytes data);

// ---- Project files and the object archive
// A project file opened as File/Open opens it: loaded, or refused with a
// message and an empty document.
void ProjectFile(Bytes data);
// What opened then saves, saves again after a reload (same bytes), compiles,
// simulates (the panels' ranges, the value popups and a few scans, one of
// them drawn) and is drawn by a diagram view and the painter.
void ProjectUse(Bytes data);
// The object archive's reads, chosen by the bytes themselves, with the block
// library's classes registered.
void Archive(Bytes data);
// The message-text record readers of an upload (both generations) and the
// settings words of region "C".
void MessageTextRecord(Bytes data);

// The diagram clipboard's data as Paste reads it: a 16-bit little-endian
// length, that many bytes of the object archive, then the record of the
// project the objects came from.
void Clipboard(Bytes data);
// What was read is pasted into a function block and a ladder diagram, which then save.
void ClipboardPaste(Bytes data);

// ---- Uploaded program images
// An uploaded program image read into a new document through the view's
// factory, up to the layout and the wiring: the settings image (the first
// 10240 bytes, 0xFF where short), a 16-bit little-endian block code size and
// that many bytes of block code, then the message-text records; all in
// working byte order.
void ImageReader(Bytes data);
// The whole rebuild, laid out and wired; the rebuilt document then saves,
// opens again and compiles.
void ImageUse(Bytes data);

// ---- Device replies (a device emulated in memory, scripted by the input)
// Every reply check of the Modbus frame layer.
void ModbusReply(Bytes data);
// The settings reads of the device dialogs (clock, calibration,
// summer/winter time, WiFi, remote WiFi) as the request dispatcher runs
// them, then what the dialogs make of the fields read.
void DeviceRecords(Bytes data);
// The dialogs show the fields read: the clock dialog open during the reads
// (its Write and calibration set after them), the others opened after them,
// each then OK'd.
void DeviceDialogs(Bytes data);
// A poll of the I/O status overview in one of its three views, shown in
// the view's table.
void IoStatus(Bytes data);
// The upload from its first reply: identification, sizes and password
// state, the password, the frame assembly of the program reads and the end
// frame, up to the image that the rebuild would get. The input is an image
// as ImageReader takes it, optionally preceded by a script of the device's
// lies (fuzzcomm.cpp), so that every image input is also an honest upload.
void Upload(Bytes data);
// The whole upload, rebuild included, as the program runs it.
void UploadRebuild(Bytes data);

// ---- Editing input
// "Widget" blocks and texts dropped on a message-text grid, and text pasted into it.
void GridDrop(Bytes data);
// Text pasted, dropped, set and typed into the validating edits and a
// block-name field.
void ValidEdit(Bytes data);

// ---- Files of the user
// The settings file, the places file and the user's profile.
void SettingsFile(Bytes data);
void PlacesFile(Bytes data);
void Profile(Bytes data);
// A text written into the profile as the program writes it reads back the
// same (the text: a length byte and UTF-16 units).
void ProfileWrite(Bytes data);

// The entry of a name of entries.txt; null when none.
Entry EntryByName(std::string_view name);

}  // namespace fuzz
