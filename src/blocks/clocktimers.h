#pragma once

#include "blocks/blocktime.h"

// The time blocks that follow the calendar: the weekly timer with three cams
// (410), the yearly timer (411), and two blocks that the simulation does not
// evaluate, the astronomical clock (412) and the stopwatch (413). The weekly
// and yearly timers keep no timing state: their output follows the simulated
// clock every scan.

// 410: three week cams (the cam fields of CBlockTime), each with its days, an
// on and an off time (hour, minute) and whether each point is in use.
class CBlockWT : public CBlockTime {
    DECLARE_SERIAL(CBlockWT)

public:
    static constexpr int kType = 410;
    CBlockWT();
    explicit CBlockWT(int nType, const ViewContext* pView = nullptr);

    // The output of the most recent switching point of the last seven days.
    bool Simulate(const ViewContext& view) override;
    // The base copy, then all cam fields.
    void CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType) override;

    // The output the cams give at day of week nDayOfWeek (0 Sunday) and minute of the day.
    int CamOutputAt(int nDayOfWeek, int nMinuteOfDay) const;
};

// 411: on from month m_nPar9 day m_nPar8, off from month m_nPar14 day
// m_nPar13; with m_nPar2 set only the day of the month counts.
class CBlockYT : public CBlockTime {
    DECLARE_SERIAL(CBlockYT)

public:
    static constexpr int kType = 411;
    CBlockYT();
    explicit CBlockYT(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    // The output on a date (month 1..12, day of month).
    int OutputOn(int nMonth, int nDay) const;
};

// 412: the device computes sunrise and sunset; the simulation keeps the output at 0.
class CBlockAC : public CBlockTime {
    DECLARE_SERIAL(CBlockAC)

public:
    static constexpr int kType = 412;
    CBlockAC();
    explicit CBlockAC(int nType, const ViewContext* pView = nullptr);
};

// 413: the device measures; the simulation keeps the output at 0.
class CBlockSW : public CBlockTime {
    DECLARE_SERIAL(CBlockSW)

public:
    static constexpr int kType = 413;
    CBlockSW();
    explicit CBlockSW(int nType, const ViewContext* pView = nullptr);
};

// Registers the clock timers with the archive and the type-code factory.
void RegisterClockTimerBlocks();
