#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "comm/devicesettings.h"

// The device records of the settings exchange, built from the dialogs' fields
// and read back into them. Pure byte work: no port, no log.

// The clock record of function 220 for a device type: 14 bytes (day of week,
// year, month, day, hour, minute, second) from series 0x51 on, 12 bytes
// without the day of week from 0x11 to 0x50, nothing below 0x11. Each value is
// 16-bit, high byte first; the day of week is the one of the date sent.
std::vector<uint8_t> BuildClockRecord(const ClockSettings& clock, uint8_t byDeviceType);
// The day of week (0 = Sunday) of a date; `nFallback` when the date does not exist.
int DayOfWeekOf(int nYear, int nMonth, int nDay, int nFallback);
// Registers 301..306 (12 bytes, high byte first) into the date and time
// fields; the day of week follows the date read when it exists.
void ApplyClockRead(std::span<const uint8_t> data, ClockSettings& clock);

// The calibration record of function 234: 0, sign (1 negative), magnitude high, low.
std::array<uint8_t, 4> BuildCalibrationRecord(int nCalibration);
// Registers 262 and 263 (4 bytes): the low byte of 262 the sign, 263 the magnitude.
int ParseCalibrationRead(std::span<const uint8_t> data);

// The summer/winter record of function 233 (12 bytes).
std::array<uint8_t, 12> BuildSummerWinterRecord(const SummerWinterSettings& dst);
// The device mode byte of the rule: 0 off, 1 freely adjustable, region + 2 a preset.
uint8_t DstModeOf(const SummerWinterSettings& dst);
// The 12 bytes of device memory at 0x200004B8: one field every second byte.
void ApplySummerWinterRead(std::span<const uint8_t> data, SummerWinterSettings& dst);

// The WiFi module's registers: 9160..9272 are written, 9160..9278 read.
constexpr uint16_t kWifiFirstRegister = 9160;
constexpr int kWifiWriteRegisters = 113;
constexpr int kWifiReadRegisters = 119;
std::vector<uint16_t> BuildWifiRegisters(const WifiSettings& wifi);
// The 119 registers read (238 bytes, high byte first) into the fields.
void ApplyWifiRead(std::span<const uint8_t> data, WifiSettings& wifi);

// The remote WiFi module's block: 148 bytes from register 0, little-endian
// words in the block, so each byte pair is swapped on the wire.
constexpr int kRemoteWifiBlockBytes = 148;
using RemoteWifiBlock = std::array<uint8_t, kRemoteWifiBlockBytes>;
RemoteWifiBlock BuildRemoteWifiBlock(const RemoteWifiSettings& remote);
void ApplyRemoteWifiBlock(const RemoteWifiBlock& block, RemoteWifiSettings& remote);
// Register order and block order: every byte pair exchanged (either way).
RemoteWifiBlock SwapBytePairs(std::span<const uint8_t> bytes);
// The sleep time in tenths of a second of a sleep list index, and back.
int SleepTimeOf(int nSleepMode);
int SleepModeOf(int nSleepTime);
