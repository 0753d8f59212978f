#pragma once

#include <cstdint>

#include "comm/commresult.h"

// The frames of the program transfer that download and upload share: the
// device registers of the three areas, the frame size, the function codes,
// the reply wait, and how a failed step is judged.
namespace ProgramFrames {

constexpr uint16_t kSettingsRegister = 0x8C00;
constexpr uint16_t kCodeRegister = 0xA000;
constexpr uint16_t kMessageTextRegister = 0;
constexpr int kFrameBytes = 128;
constexpr int kFrameRegisters = kFrameBytes / 2;
constexpr uint8_t kFnRead = 3;
constexpr uint8_t kFnWrite = 16;
constexpr uint8_t kFnWriteTexts = 120;
constexpr uint8_t kFnReadTexts = 121;
constexpr int kReplyTimeoutMs = 3000;
constexpr int kReadReplyBytes = 5 + kFrameBytes;
constexpr uint8_t kNewerSeries = 0x51;

inline int Percent(int nDone, int nTotal) {
    return nTotal > 0 ? static_cast<int>(int64_t{nDone} * 100 / nTotal) : 0;
}

// Codes 1 to 8999 stop the transfer at once; a time-out may be tried again.
inline bool StopsAtOnce(CommResult e) { return e >= 1 && e < COMM_TIMEOUT; }

}  // namespace ProgramFrames
