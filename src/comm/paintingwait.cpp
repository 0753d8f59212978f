#include "comm/paintingwait.h"

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <thread>

namespace {
// Between two rounds of events the wait sleeps at most this long.
constexpr auto kPaintSlice = std::chrono::milliseconds(10);
}  // namespace

void KeepPainting() {
    if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void PaintingPause(int nMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(nMs);
    for (Clock::time_point now = Clock::now(); now < end; now = Clock::now()) {
        KeepPainting();
        std::this_thread::sleep_for(std::min<Clock::duration>(end - Clock::now(), kPaintSlice));
    }
}
