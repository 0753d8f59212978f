#include "platform/simclock.h"

CSimClock::CSimClock() : m_stSimTime(GetLocalTime()), m_stPrevSimTime(m_stSimTime) {}

void CSimClock::Start() {
    m_stSimTime = GetLocalTime();
    m_stPrevSimTime = m_stSimTime;
}

void CSimClock::SetSimTime(const SYSTEMTIME& t) {
    m_stPrevSimTime = m_stSimTime;
    m_stSimTime = t;
    m_bTimeSet = 1;
}

void CSimClock::MarkStepStart() { m_stStepStamp = m_stSimTime; }

void CSimClock::AdvanceTick() {
    SYSTEMTIME& st = m_stSimTime;
    st.wMilliseconds += kTickMs;
    if (st.wMilliseconds < 1000) return;
    // The excess over the second is dropped and the next second starts at 0 ms.
    // The clock starts with the local time's milliseconds, so the first second
    // after a start can be short; from then on the milliseconds run 0..975.
    st.wMilliseconds = 0;
    AddMsToSystemTime(st, 1000, st);
}

bool CSimClock::CheckStepCycle() {
    if (SystemTimeToMs(m_stSimTime) - SystemTimeToMs(m_stStepStamp) < kTickMs) return false;
    m_stStepStamp = m_stSimTime;
    return true;
}

QString CSimClock::FormatSimDateTime(bool bShortMonth, int nStyle) const {
    return ::FormatSimDateTime(m_stSimTime, bShortMonth, nStyle);
}
