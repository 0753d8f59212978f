#include "blocks/clocktimers.h"

#include <cstdint>
#include <tuple>
#include <utility>

#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"

IMPLEMENT_SERIAL(CBlockWT, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockYT, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockAC, &CBlockTime::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockSW, &CBlockTime::classInfo(), 1, true)

namespace {

constexpr int64_t kMinutesPerDay = 24 * 60;
constexpr int64_t kMinutesPerWeek = 7 * kMinutesPerDay;

// 1 from the on point up to (not including) the off point; a period whose on
// point lies after its off point runs over the wrap. Equal points give 0.
template <class Point>
int InPeriod(const Point& on, const Point& off, const Point& now) {
    if (on == off) return 0;
    if (on < off) return (on <= now && now < off) ? 1 : 0;
    return (now >= on || now < off) ? 1 : 0;
}

}  // namespace

// ---- Weekly timer.

CBlockWT::CBlockWT() { m_byCapability = BlockSupport::CapabilityOf(kType); }

CBlockWT::CBlockWT(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {}

int CBlockWT::CamOutputAt(int nDayOfWeek, int nMinuteOfDay) const {
    // Minutes since Sunday 00:00 of this week. Every switching point of the
    // last seven days lies at most a week back: a point later in the week
    // than now happened in the previous week. The most recent point decides;
    // at equal times the later cam wins and, within one cam, the off point.
    // 64-bit minutes: the cam times are stored words of any value.
    const int64_t nNow = nDayOfWeek * kMinutesPerDay + nMinuteOfDay;
    bool bFound = false;
    std::tuple<int64_t, int, int> best{};  // (age-ordered time, cam, off point)
    int nOutput = 0;
    for (int c = 0; c < kCams; ++c) {
        bool bAnyDay = false;
        for (int d = 0; d < kDays; ++d) bAnyDay = bAnyDay || m_nCamDays[size_t(c)][size_t(d)] != 0;
        const bool bOnUsed = m_nCamOnUnset[size_t(c)] == 0;
        const bool bOffUsed = m_nCamOffUnset[size_t(c)] == 0;
        if (!bAnyDay || (!bOnUsed && !bOffUsed)) continue;  // inactive cam
        const int64_t nOn = int64_t(m_nCamOnTime[size_t(c)][0]) * 60 + m_nCamOnTime[size_t(c)][1];
        const int64_t nOff = int64_t(m_nCamOffTime[size_t(c)][0]) * 60 + m_nCamOffTime[size_t(c)][1];
        for (int d = 0; d < kDays; ++d) {
            if (!m_nCamDays[size_t(c)][size_t(d)]) continue;
            for (int bOff = 0; bOff < 2; ++bOff) {
                if (!(bOff ? bOffUsed : bOnUsed)) continue;
                int64_t nAt = d * kMinutesPerDay + (bOff ? nOff : nOn);
                if (nAt > nNow) nAt -= kMinutesPerWeek;
                const std::tuple<int64_t, int, int> key{nAt, c, bOff};
                if (!bFound || key > best) {
                    best = key;
                    bFound = true;
                    nOutput = bOff ? 0 : 1;
                }
            }
        }
    }
    return nOutput;
}

bool CBlockWT::Simulate(const ViewContext& view) {
    ReadInputs(view);
    const SYSTEMTIME& now = view.stSimNow;
    BlockSupport::SetOutput(*this, view, CamOutputAt(now.wDayOfWeek, now.wHour * 60 + now.wMinute));
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockWT::CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType) {
    CBlockTime::CopyParamsTo(pDest, bWithGeometry, wHardwareType);
    auto* d = dynamic_cast<CBlockWT*>(pDest);
    if (!d) return;
    d->m_nCamDays = m_nCamDays;
    d->m_nCamOnTime = m_nCamOnTime;
    d->m_nCamOnUnset = m_nCamOnUnset;
    d->m_nCamOffTime = m_nCamOffTime;
    d->m_nCamOffUnset = m_nCamOffUnset;
}

// ---- Yearly timer.

CBlockYT::CBlockYT() { m_byCapability = BlockSupport::CapabilityOf(kType); }

CBlockYT::CBlockYT(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {
    // On and off both on January 1.
    m_nPar9 = 1;
    m_nPar8 = 1;
    m_nPar14 = 1;
    m_nPar13 = 1;
}

int CBlockYT::OutputOn(int nMonth, int nDay) const {
    // Monthly: only the day of the month counts.
    if (m_nPar2 != 0) return InPeriod(m_nPar8, m_nPar13, nDay);
    // Dates of the current year at 00:00, compared as (month, day); a period
    // whose on date lies after its off date runs over the new year.
    using Date = std::pair<int, int>;
    return InPeriod(Date{m_nPar9, m_nPar8}, Date{m_nPar14, m_nPar13}, Date{nMonth, nDay});
}

bool CBlockYT::Simulate(const ViewContext& view) {
    ReadInputs(view);
    BlockSupport::SetOutput(*this, view, OutputOn(view.stSimNow.wMonth, view.stSimNow.wDay));
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

// ---- Astronomical clock and stopwatch.

CBlockAC::CBlockAC() { m_byCapability = BlockSupport::CapabilityOf(kType); }

CBlockAC::CBlockAC(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {
    m_nPar10 = 0;  // both time parameters in hours:minutes
    m_nPar15 = 0;
}

CBlockSW::CBlockSW() { m_byCapability = BlockSupport::CapabilityOf(kType); }

CBlockSW::CBlockSW(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {
    m_nPar10 = 1;  // minutes:seconds
}

void RegisterClockTimerBlocks() {
    RegisterBlockClass<CBlockWT>({CBlockWT::kType});
    RegisterBlockClass<CBlockYT>({CBlockYT::kType});
    RegisterBlockClass<CBlockAC>({CBlockAC::kType});
    RegisterBlockClass<CBlockSW>({CBlockSW::kType});
}
