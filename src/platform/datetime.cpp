#include "platform/datetime.h"

#include <array>
#include <chrono>
#include <ctime>
#include <limits>
#include <thread>

namespace {

constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};
constexpr std::array<int64_t, 12> kMonthDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
// Every run of 400 consecutive years has this many days, whatever year it starts in.
constexpr int64_t kDaysPer400Years = 146097;

bool IsLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int64_t DaysInYear(int64_t year) { return IsLeapYear(year) ? 366 : 365; }

// `month` 0..11.
int64_t DaysInMonth(int64_t month, int64_t year) {
    return (month == 1 && IsLeapYear(year)) ? 29 : kMonthDays[static_cast<size_t>(month)];
}

// Leap years from year 1 up to and including `year` (year >= 1).
int64_t LeapYearsThrough(int64_t year) { return year / 4 - year / 100 + year / 400; }

bool FitsInt32(int64_t v) {
    return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

bool FitsUInt16(int64_t v) { return v >= 0 && v <= std::numeric_limits<uint16_t>::max(); }

}  // namespace

int SystemTimeToTimeRecord(const SYSTEMTIME* pst, TimeRecord* ptr) {
    if (!pst || !ptr) return 0;
    TimeRecord rec;
    rec.tm_sec = pst->wSecond;
    rec.tm_min = pst->wMinute;
    rec.tm_hour = pst->wHour;
    rec.tm_mday = pst->wDay;
    rec.tm_mon = pst->wMonth - 1;
    rec.tm_year = pst->wYear - 1900;
    rec.tm_wday = pst->wDayOfWeek;
    rec.tm_yday = 0;
    rec.tm_isdst = -1;
    *ptr = rec;
    return 1;
}

int TimeRecordToSystemTime(const TimeRecord* ptr, SYSTEMTIME* pst) {
    if (!ptr || !pst) return 0;
    const int64_t year = int64_t{ptr->tm_year} + 1900;
    const int64_t month = int64_t{ptr->tm_mon} + 1;
    for (int64_t v : {year, month, int64_t{ptr->tm_wday}, int64_t{ptr->tm_mday}, int64_t{ptr->tm_hour},
                      int64_t{ptr->tm_min}, int64_t{ptr->tm_sec}}) {
        if (!FitsUInt16(v)) return 0;
    }
    pst->wYear = static_cast<uint16_t>(year);
    pst->wMonth = static_cast<uint16_t>(month);
    pst->wDayOfWeek = static_cast<uint16_t>(ptr->tm_wday);
    pst->wDay = static_cast<uint16_t>(ptr->tm_mday);
    pst->wHour = static_cast<uint16_t>(ptr->tm_hour);
    pst->wMinute = static_cast<uint16_t>(ptr->tm_min);
    pst->wSecond = static_cast<uint16_t>(ptr->tm_sec);
    pst->wMilliseconds = 0;
    return 1;
}

void CarryTimeField(int64_t& nHigher, int64_t& nLower, int64_t nBase) {
    if (nBase <= 0) return;
    if (nLower >= nBase) {
        nHigher += nLower / nBase;
        nLower %= nBase;
    } else if (nLower < 0) {
        // Floor division: borrow enough whole bases that the lower ends in 0..base-1.
        const int64_t borrow = (-(nLower + 1)) / nBase + 1;
        nHigher -= borrow;
        nLower += borrow * nBase;
    }
}

int64_t NormalizeTimeRecord(TimeRecord& rec) {
    int64_t sec = rec.tm_sec;
    int64_t min = rec.tm_min;
    int64_t hour = rec.tm_hour;
    int64_t day = rec.tm_mday;
    int64_t month = rec.tm_mon;
    int64_t year = int64_t{rec.tm_year} + 1900;

    CarryTimeField(min, sec, 60);
    CarryTimeField(hour, min, 60);
    CarryTimeField(day, hour, 24);
    CarryTimeField(year, month, 12);

    // Day below 1: step back one year at a time. The twelve months skipped
    // hold a 29 February when the February inside them is of a leap year: for
    // January and February that is the earlier year, from March on the later.
    if (day < 1) {
        const int64_t spans = (-day) / kDaysPer400Years;
        year -= 400 * spans;
        day += kDaysPer400Years * spans;
    }
    while (day < 1) {
        --year;
        day += DaysInYear(month >= 2 ? year + 1 : year);
    }
    if (day > kDaysPer400Years) {
        const int64_t spans = (day - 1) / kDaysPer400Years;
        year += 400 * spans;
        day -= kDaysPer400Years * spans;
    }
    while (day > DaysInMonth(month, year)) {
        day -= DaysInMonth(month, year);
        if (++month == 12) {
            month = 0;
            ++year;
        }
    }

    if (!FitsInt32(year - 1900)) return -1;
    rec.tm_sec = static_cast<int32_t>(sec);
    rec.tm_min = static_cast<int32_t>(min);
    rec.tm_hour = static_cast<int32_t>(hour);
    rec.tm_mday = static_cast<int32_t>(day);
    rec.tm_mon = static_cast<int32_t>(month);
    rec.tm_year = static_cast<int32_t>(year - 1900);
    if (year < 1970) return -1;

    int64_t dayOfYear = day - 1;
    for (int64_t m = 0; m < month; ++m) dayOfYear += DaysInMonth(m, year);
    const int64_t days =
        365 * (year - 1970) + (LeapYearsThrough(year - 1) - LeapYearsThrough(1969)) + dayOfYear;
    rec.tm_yday = static_cast<int32_t>(dayOfYear);
    rec.tm_wday = static_cast<int32_t>((days + 4) % 7);

    int64_t total = 0;
    if (__builtin_mul_overflow(days, int64_t{86400}, &total) ||
        __builtin_add_overflow(total, sec + 60 * min + 3600 * hour, &total)) {
        return -1;
    }
    return total;
}

int64_t SystemTimeToMs(const SYSTEMTIME& st) {
    TimeRecord rec;
    SystemTimeToTimeRecord(&st, &rec);
    return st.wMilliseconds + 1000 * NormalizeTimeRecord(rec);
}

void AddMsToSystemTime(const SYSTEMTIME& in, int32_t nDeltaMs, SYSTEMTIME& out) {
    TimeRecord rec;
    SystemTimeToTimeRecord(&in, &rec);
    int64_t sec = rec.tm_sec;
    int64_t total = int64_t{in.wMilliseconds} + nDeltaMs;
    CarryTimeField(sec, total, 1000);
    rec.tm_sec = static_cast<int32_t>(sec);  // at most 65535 + 2^31 / 1000
    NormalizeTimeRecord(rec);
    SYSTEMTIME result;
    if (!TimeRecordToSystemTime(&rec, &result)) return;
    result.wMilliseconds = static_cast<uint16_t>(total);
    out = result;
}

void DelayMs(int32_t nMs) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::milliseconds(nMs);
    // Sleeping instead of spinning: the thread is blocked either way, and the
    // loop guards against an early wake-up.
    while (Clock::now() < end) std::this_thread::sleep_until(end);
}

SYSTEMTIME GetLocalTime() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    SYSTEMTIME st;
    st.wYear = static_cast<uint16_t>(local.tm_year + 1900);
    st.wMonth = static_cast<uint16_t>(local.tm_mon + 1);
    st.wDayOfWeek = static_cast<uint16_t>(local.tm_wday);
    st.wDay = static_cast<uint16_t>(local.tm_mday);
    st.wHour = static_cast<uint16_t>(local.tm_hour);
    st.wMinute = static_cast<uint16_t>(local.tm_min);
    // A leap second (60) is shown as the last second of the minute.
    st.wSecond = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    st.wMilliseconds = static_cast<uint16_t>(now.tv_nsec / 1000000);
    return st;
}

QString DayName(int nDayOfWeek) {
    if (nDayOfWeek < 0 || nDayOfWeek >= static_cast<int>(kDayNames.size())) return QString();
    return QString::fromLatin1(kDayNames[static_cast<size_t>(nDayOfWeek)]);
}

QString MonthName(int nMonth) {
    if (nMonth < 1 || nMonth > static_cast<int>(kMonthNames.size())) return QString();
    return QString::fromLatin1(kMonthNames[static_cast<size_t>(nMonth - 1)]);
}

QString FormatSimDateTime(const SYSTEMTIME& st, bool bShortMonth, int nStyle) {
    const bool am = st.wHour < 12 || st.wHour > 23;
    const int hour12 = (!am && st.wHour >= 13) ? st.wHour - 12 : st.wHour;
    const char* marker = am ? "AM" : "PM";
    switch (nStyle) {
        case 0:
            return QString::asprintf("%s, %s %d, %d %d:%d:%d %s", qUtf8Printable(DayName(st.wDayOfWeek)),
                                     qUtf8Printable(MonthName(st.wMonth)), st.wDay, st.wYear, hour12,
                                     st.wMinute, st.wSecond, marker);
        case 1: {
            QString month = MonthName(st.wMonth);
            if (bShortMonth) month.truncate(3);
            return QString::asprintf("%s %d, %d", qUtf8Printable(month), st.wDay, st.wYear);
        }
        case 2:
            return QString::asprintf("%d:%02d:%02d %s", hour12, st.wMinute, st.wSecond, marker);
        case 3:
            return QString::asprintf("%02d%02d%02d%02d%02d%02d", st.wYear % 100, st.wMonth, st.wDay, st.wHour,
                                     st.wMinute, st.wSecond);
        default:
            return QString();
    }
}
