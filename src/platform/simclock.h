#pragma once

#include <QString>

#include "platform/datetime.h"

// The simulated date-and-time clock of one diagram window. The window's
// periodic 25 ms timer calls AdvanceTick; the scan, the time blocks and the
// simulation panels read the time; the clock dialog sets it. Everything runs on
// the UI thread, so nothing here is locked.
class CSimClock {
public:
    // Period of one tick of the simulated clock.
    static constexpr int kTickMs = 25;

    // Both times start at the PC's local time, the step stamp at all zero.
    CSimClock();

    // Restarts the clock from the PC's local time (entering simulation).
    void Start();

    SYSTEMTIME GetSimTime() const { return m_stSimTime; }
    SYSTEMTIME GetPrevSimTime() const { return m_stPrevSimTime; }

    // Sets the simulated time, keeping the old one as the previous time, and
    // raises m_bTimeSet for the next scan.
    void SetSimTime(const SYSTEMTIME& t);

    // Stamps the current simulated time as the start of a stepping run.
    void MarkStepStart();

    // One tick: +25 ms. On reaching a full second the second advances and the
    // milliseconds restart at 0 (the excess is dropped), then the date is
    // normalised with the day of week recomputed.
    void AdvanceTick();

    // Cycle stepping: true when at least one tick of simulated time lies
    // between the step stamp and now; the stamp then moves to now. A clock set
    // back before the stamp counts nothing.
    bool CheckStepCycle();

    // The simulated time as text; styles as in ::FormatSimDateTime.
    QString FormatSimDateTime(bool bShortMonth, int nStyle) const;

    SYSTEMTIME m_stSimTime;
    // The simulated time before the last SetSimTime.
    SYSTEMTIME m_stPrevSimTime;
    // The simulated time at which the last step cycle was counted.
    SYSTEMTIME m_stStepStamp;
    // 1 after SetSimTime; the next scan consumes and clears it.
    int m_bTimeSet = 0;
};
