#pragma once

// The scan fixture of the block library with the motion, communication,
// clock and pulse timer, message-text and data-log families registered, and
// the simulated clock set to a chosen date.
#include "blocks/clocktimers.h"
#include "blocks/commblocks.h"
#include "blocks/motionblocks.h"
#include "blocks/msgtextblock.h"
#include "blocks/pulsetimers.h"
#include "blockscanfixture.h"
#include "platform/archive.h"

class Blocks3Fixture : public BlockScanFixture {
protected:
    static void SetUpTestSuite() {
        BlockScanFixture::SetUpTestSuite();
        RegisterMotionBlocks();
        RegisterCommunicationBlocks();
        RegisterClockTimerBlocks();
        RegisterPulseTimerBlocks();
        RegisterMessageTextDataLogBlocks();
    }

    // Sets the simulated clock; the day of week is computed.
    void SetClock(int nYear, int nMonth, int nDay, int nHour, int nMinute, int nSecond = 0, int nMs = 0) {
        SYSTEMTIME st{uint16_t(nYear),   uint16_t(nMonth), 0,
                      uint16_t(nDay),    uint16_t(nHour),  uint16_t(nMinute),
                      uint16_t(nSecond), uint16_t(nMs)};
        AddMsToSystemTime(st, 0, view.stSimNow);
    }

    // Advances the clock by nMs in ticks of 25 ms with a scan after each.
    void RunMs(int nMs) { Tick(nMs / 25); }

    // Stores the object into an archive and loads it back as a new object.
    static std::unique_ptr<CObject> RoundTrip(const CObject& obj, QByteArray* pBytes = nullptr) {
        const QByteArray bytes = Bytes(obj);
        if (pBytes) *pBytes = bytes;
        CArchive in(bytes);
        CArchive::ObjectRef ref = in.ReadObjectRef();
        EXPECT_EQ(in.Remaining(), 0);
        return std::move(ref.owned);
    }

    static QByteArray Bytes(const CObject& obj) {
        CArchive out;
        out.WriteObject(&obj);
        return out.Buffer();
    }
};
