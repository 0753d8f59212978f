#pragma once

#include <QString>
#include <cstdint>

// Date and time with the Windows layout: eight 16-bit fields. Month 1..12,
// day of week 0 = Sunday. The simulated clock, the time blocks and the device
// clock exchange values of this type.
struct SYSTEMTIME {
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0;
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;

    friend bool operator==(const SYSTEMTIME&, const SYSTEMTIME&) = default;
};

// Broken-down time with the layout of the C library's struct tm: nine signed
// 32-bit fields. Month 0..11, year minus 1900, day of year 0..365.
struct TimeRecord {
    int32_t tm_sec = 0;
    int32_t tm_min = 0;
    int32_t tm_hour = 0;
    int32_t tm_mday = 0;
    int32_t tm_mon = 0;
    int32_t tm_year = 0;
    int32_t tm_wday = 0;
    int32_t tm_yday = 0;
    int32_t tm_isdst = 0;

    friend bool operator==(const TimeRecord&, const TimeRecord&) = default;
};

// Copies the fields of `pst` into `ptr` (milliseconds dropped, day of year 0,
// daylight flag -1). Returns 0 and changes nothing when either pointer is null,
// else 1.
int SystemTimeToTimeRecord(const SYSTEMTIME* pst, TimeRecord* ptr);

// The reverse: copies the fields of `ptr` into `pst` with milliseconds 0.
// Returns 0 and changes nothing when either pointer is null or a field does
// not fit its 16-bit slot, else 1.
int TimeRecordToSystemTime(const TimeRecord* ptr, SYSTEMTIME* pst);

// Brings `nLower` into 0..nBase-1 by moving whole multiples of nBase into (or,
// for a negative lower, borrowing them from) `nHigher`. Nothing changes when
// nBase is not positive.
void CarryTimeField(int64_t& nHigher, int64_t& nLower, int64_t nBase);

// Normalises `rec` in universal time (no time zone, no daylight bias): carries
// seconds, minutes, hours, days and months into range and recomputes the day
// of week and day of year. Returns the seconds since 1970-01-01 00:00:00, or -1
// for a year before 1970 (the fields are normalised, the day of week and day
// of year are not recomputed) or when a result does not fit (the record is
// left unchanged).
int64_t NormalizeTimeRecord(TimeRecord& rec);

// Milliseconds since 1970-01-01 00:00:00.000, time zone ignored.
int64_t SystemTimeToMs(const SYSTEMTIME& st);

// out := in moved by nDeltaMs (negative moves backwards), normalised with the
// day of week recomputed. `in` and `out` may be the same object. `out` stays
// unchanged when the result does not fit a SYSTEMTIME.
void AddMsToSystemTime(const SYSTEMTIME& in, int32_t nDeltaMs, SYSTEMTIME& out);

// Blocks the calling thread until nMs milliseconds have passed on the
// monotonic clock, so that a change of the wall clock neither ends the wait
// early nor stretches it. Zero or a negative value returns after one reading
// of the clock. Processes no events.
void DelayMs(int32_t nMs);

// The PC's local wall time.
SYSTEMTIME GetLocalTime();

// "Sunday" .. "Saturday" for day of week 0..6; empty outside that range.
QString DayName(int nDayOfWeek);
// "January" .. "December" for month 1..12; empty outside that range.
QString MonthName(int nMonth);

// The date and time `st` as text in one of four styles:
//   0  "Tuesday, December 8, 2026 9:5:3 AM"  (12-hour clock, no zero padding)
//   1  "December 8, 2026", or "Dec 8, 2026" with bShortMonth
//   2  "9:05:03 AM"
//   3  "261208090503"  (yy mm dd hh mm ss, 24-hour clock)
// Any other style gives an empty string.
QString FormatSimDateTime(const SYSTEMTIME& st, bool bShortMonth, int nStyle);
