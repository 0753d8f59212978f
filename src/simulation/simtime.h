#pragma once

#include <cstdint>

#include "platform/datetime.h"

// Adds a signed number of milliseconds of any size to a time: spans beyond
// the 32-bit range of AddMsToSystemTime (a clock set years away, a long
// elapsed time) go in steps that stay inside it.
inline void AddLongMsToSystemTime(SYSTEMTIME& st, int64_t nMs) {
    constexpr int64_t kStep = 1'000'000'000;
    while (nMs > kStep || nMs < -kStep) {
        const int64_t nPart = nMs > 0 ? kStep : -kStep;
        AddMsToSystemTime(st, static_cast<int32_t>(nPart), st);
        nMs -= nPart;
    }
    AddMsToSystemTime(st, static_cast<int32_t>(nMs), st);
}
