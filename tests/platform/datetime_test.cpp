#include "platform/datetime.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QTimeZone>
#include <chrono>
#include <ctime>

#include "platform/simclock.h"

namespace {

SYSTEMTIME Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0) {
    SYSTEMTIME st;
    st.wYear = static_cast<uint16_t>(year);
    st.wMonth = static_cast<uint16_t>(month);
    st.wDay = static_cast<uint16_t>(day);
    st.wHour = static_cast<uint16_t>(hour);
    st.wMinute = static_cast<uint16_t>(minute);
    st.wSecond = static_cast<uint16_t>(second);
    st.wMilliseconds = static_cast<uint16_t>(ms);
    // A valid day of week, as the clock and the device keep it.
    if (month >= 1 && month <= 12 && year >= 1) {
        st.wDayOfWeek = static_cast<uint16_t>(QDate(year, month, day).dayOfWeek() % 7);
    }
    return st;
}

std::string Text(const SYSTEMTIME& st) {
    return QString::asprintf("%04d-%02d-%02d (%d) %02d:%02d:%02d.%03d", st.wYear, st.wMonth, st.wDay,
                             st.wDayOfWeek, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds)
        .toStdString();
}

// Seconds since 1970 of a broken-down UTC time, by the C library.
int64_t TimeGm(int year, int month, int day, int hour, int minute, int second) {
    tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return timegm(&t);
}

TEST(DateTime, AddMsCases) {
    struct Case {
        SYSTEMTIME in;
        int32_t delta;
        SYSTEMTIME expected;
    };
    const Case cases[] = {
        {Make(2026, 5, 4, 10, 0, 0, 0), -2000, Make(2026, 5, 4, 9, 59, 58, 0)},
        {Make(2026, 5, 4, 10, 0, 0, 0), 999, Make(2026, 5, 4, 10, 0, 0, 999)},
        {Make(2026, 1, 1, 0, 0, 0, 500), -1000, Make(2025, 12, 31, 23, 59, 59, 500)},
        {Make(2026, 12, 31, 23, 59, 59, 975), 25, Make(2027, 1, 1)},
        // 28 February plus one day.
        {Make(2024, 2, 28, 12), 86400000, Make(2024, 2, 29, 12)},
        {Make(2000, 2, 28, 12), 86400000, Make(2000, 2, 29, 12)},
        {Make(2023, 2, 28, 12), 86400000, Make(2023, 3, 1, 12)},
        {Make(2100, 2, 28, 12), 86400000, Make(2100, 3, 1, 12)},
        // Backwards over the first of a month lands on its last day, leap day included.
        {Make(2024, 3, 1, 0, 0, 0, 0), -1000, Make(2024, 2, 29, 23, 59, 59)},
        {Make(2023, 3, 1, 0, 0, 0, 0), -1, Make(2023, 2, 28, 23, 59, 59, 999)},
        {Make(2024, 1, 1), -86400000, Make(2023, 12, 31)},
        {Make(2025, 1, 1), -86400000, Make(2024, 12, 31)},
        {Make(2024, 12, 1), -86400000, Make(2024, 11, 30)},
        // Whole years and the widest deltas.
        {Make(2024, 2, 29), 2147483647, Make(2024, 3, 24, 20, 31, 23, 647)},
        {Make(2024, 2, 29), -2147483647 - 1, Make(2024, 2, 4, 3, 28, 36, 352)},
    };
    for (const Case& c : cases) {
        SYSTEMTIME out;
        AddMsToSystemTime(c.in, c.delta, out);
        EXPECT_EQ(Text(out), Text(c.expected)) << Text(c.in) << " + " << c.delta;
        // In and out may be the same record.
        SYSTEMTIME inPlace = c.in;
        AddMsToSystemTime(inPlace, c.delta, inPlace);
        EXPECT_EQ(inPlace, out);
    }
}

TEST(DateTime, TickCases) {
    struct Case {
        SYSTEMTIME start;
        SYSTEMTIME expected;
    };
    const Case cases[] = {
        // Year rollover, day of week from Thursday to Friday.
        {Make(2026, 12, 31, 23, 59, 59, 975), Make(2027, 1, 1)},
        // A start at .990: 1015 ms becomes the next second with 0 ms, not 15.
        {Make(2026, 6, 15, 8, 30, 12, 990), Make(2026, 6, 15, 8, 30, 13, 0)},
        {Make(2024, 2, 28, 23, 59, 59, 975), Make(2024, 2, 29)},
        {Make(2023, 2, 28, 23, 59, 59, 975), Make(2023, 3, 1)},
        {Make(2026, 6, 15, 8, 30, 12, 950), Make(2026, 6, 15, 8, 30, 12, 975)},
    };
    for (const Case& c : cases) {
        CSimClock clock;
        clock.SetSimTime(c.start);
        clock.AdvanceTick();
        EXPECT_EQ(Text(clock.GetSimTime()), Text(c.expected)) << Text(c.start);
    }
    EXPECT_EQ(Make(2026, 12, 31).wDayOfWeek, 4);
    EXPECT_EQ(Make(2027, 1, 1).wDayOfWeek, 5);
}

TEST(DateTime, FormatStyles) {
    struct Case {
        SYSTEMTIME st;
        bool shortMonth;
        int style;
        const char* text;
    };
    const Case cases[] = {
        {Make(2026, 12, 8, 0, 5, 3), false, 2, "0:05:03 AM"},
        {Make(2026, 12, 8, 12, 0, 0), false, 2, "12:00:00 PM"},
        {Make(2026, 12, 8, 13, 7, 9), false, 2, "1:07:09 PM"},
        {Make(2026, 12, 8, 23, 59, 59), false, 2, "11:59:59 PM"},
        {Make(2026, 12, 8, 22, 5, 3), false, 3, "261208220503"},
        {Make(2000, 1, 2, 3, 4, 5), false, 3, "000102030405"},
        {Make(2026, 12, 8, 9, 5, 3), false, 0, "Tuesday, December 8, 2026 9:5:3 AM"},
        {Make(2026, 12, 8, 9, 5, 3), true, 0, "Tuesday, December 8, 2026 9:5:3 AM"},
        {Make(2026, 12, 8, 9, 5, 3), false, 1, "December 8, 2026"},
        {Make(2026, 9, 8, 9, 5, 3), true, 1, "Sep 8, 2026"},
        {Make(2026, 5, 8, 9, 5, 3), true, 1, "May 8, 2026"},
        {Make(2026, 12, 8, 9, 5, 3), false, 4, ""},
        {Make(2026, 12, 8, 9, 5, 3), false, -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatSimDateTime(c.st, c.shortMonth, c.style).toStdString(), c.text)
            << Text(c.st) << " style " << c.style;
    }
    // A record from outside gets empty names rather than a read past a table.
    SYSTEMTIME bad = Make(2026, 12, 8);
    bad.wMonth = 13;
    bad.wDayOfWeek = 7;
    EXPECT_EQ(FormatSimDateTime(bad, false, 0).toStdString(), ",  8, 2026 0:0:0 AM");
}

TEST(DateTime, NameTables) {
    EXPECT_EQ(DayName(0), "Sunday");
    EXPECT_EQ(DayName(6), "Saturday");
    EXPECT_EQ(MonthName(1), "January");
    EXPECT_EQ(MonthName(12), "December");
    EXPECT_TRUE(DayName(7).isEmpty());
    EXPECT_TRUE(MonthName(0).isEmpty());
}

TEST(DateTime, MillisecondsSince1970) {
    EXPECT_EQ(SystemTimeToMs(Make(1970, 1, 1)), 0);
    EXPECT_EQ(SystemTimeToMs(Make(1970, 1, 1, 0, 0, 1, 234)), 1234);
    for (const SYSTEMTIME& st : {Make(1969, 1, 1), Make(1969, 12, 31, 23, 59, 59), Make(1900, 6, 1)}) {
        TimeRecord rec;
        ASSERT_EQ(SystemTimeToTimeRecord(&st, &rec), 1);
        EXPECT_EQ(NormalizeTimeRecord(rec), -1) << Text(st);
    }
    // Every day from 1970 to 2400 at a moving time of day agrees with the C
    // library in seconds and day of week.
    int64_t secondOfDay = 0;
    for (QDate d(1970, 1, 1); d.year() <= 2400; d = d.addDays(1)) {
        secondOfDay = (secondOfDay + 3607) % 86400;
        const int h = static_cast<int>(secondOfDay / 3600), m = static_cast<int>(secondOfDay / 60 % 60),
                  s = static_cast<int>(secondOfDay % 60);
        SYSTEMTIME st = Make(d.year(), d.month(), d.day(), h, m, s, 7);
        st.wDayOfWeek = 0;
        TimeRecord rec;
        SystemTimeToTimeRecord(&st, &rec);
        const int64_t expected = TimeGm(d.year(), d.month(), d.day(), h, m, s);
        ASSERT_EQ(NormalizeTimeRecord(rec), expected) << Text(st);
        ASSERT_EQ(rec.tm_wday, d.dayOfWeek() % 7) << Text(st);
        ASSERT_EQ(rec.tm_yday, d.dayOfYear() - 1) << Text(st);
        ASSERT_EQ(SystemTimeToMs(st), expected * 1000 + 7);
    }
}

TEST(DateTime, NormalizeOutOfRangeFields) {
    struct Case {
        TimeRecord rec;  // sec, min, hour, mday, mon, year-1900
    };
    const Case cases[] = {
        {{-1, 0, 0, 1, 2, 124}},        // 1 March 2024 minus one second
        {{0, 0, 0, 0, 0, 100}},         // day 0 of January 2000
        {{0, 0, 0, -400, 5, 126}},      // far before the first of June
        {{59, 59, 23, 400, 11, 126}},   // far after December
        {{3600, -61, 49, 31, 13, 99}},  // month 13 of 1999
        {{0, 0, 0, -150000, 0, 500}},   // more than 400 years back
        {{0, 0, 0, 300000, 0, 80}},     // more than 400 years on
        {{-86401, 0, 0, 1, -1, 101}},   // month -1
    };
    for (const Case& c : cases) {
        TimeRecord rec = c.rec;
        tm t{};
        t.tm_sec = rec.tm_sec;
        t.tm_min = rec.tm_min;
        t.tm_hour = rec.tm_hour;
        t.tm_mday = rec.tm_mday;
        t.tm_mon = rec.tm_mon;
        t.tm_year = rec.tm_year;
        const int64_t expected = timegm(&t);
        EXPECT_EQ(NormalizeTimeRecord(rec), expected);
        EXPECT_EQ(rec.tm_year, t.tm_year);
        EXPECT_EQ(rec.tm_mon, t.tm_mon);
        EXPECT_EQ(rec.tm_mday, t.tm_mday);
        EXPECT_EQ(rec.tm_hour, t.tm_hour);
        EXPECT_EQ(rec.tm_min, t.tm_min);
        EXPECT_EQ(rec.tm_sec, t.tm_sec);
        EXPECT_EQ(rec.tm_wday, t.tm_wday);
        EXPECT_EQ(rec.tm_yday, t.tm_yday);
    }
    // Extreme fields neither crash nor wrap.
    TimeRecord huge{INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX - 200, 0, 0, 0};
    EXPECT_EQ(NormalizeTimeRecord(huge), -1);
    TimeRecord tiny{INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, INT32_MIN, 0, 0, 0, 0};
    EXPECT_EQ(NormalizeTimeRecord(tiny), -1);
}

TEST(DateTime, CarryTimeField) {
    struct Case {
        int64_t higher, lower, base, expHigher, expLower;
    };
    const Case cases[] = {
        {5, 30, 60, 5, 30},
        {5, 0, 60, 5, 0},
        {5, 59, 60, 5, 59},
        {5, 60, 60, 6, 0},
        {0, 125, 60, 2, 5},
        {5, -1, 60, 4, 59},
        {5, -60, 60, 4, 0},
        {5, -61, 60, 3, 59},
        {0, -1000, 1000, -1, 0},
        {0, -1001, 1000, -2, 999},
        {3, -2147483648LL, 1000, -2147481, 352},
        {7, 5, 0, 7, 5},  // no base: nothing changes
    };
    for (const Case& c : cases) {
        int64_t higher = c.higher, lower = c.lower;
        CarryTimeField(higher, lower, c.base);
        EXPECT_EQ(higher, c.expHigher) << c.higher << ", " << c.lower << " / " << c.base;
        EXPECT_EQ(lower, c.expLower) << c.higher << ", " << c.lower << " / " << c.base;
    }
}

TEST(DateTime, RecordConversions) {
    const SYSTEMTIME st = Make(2026, 12, 8, 22, 5, 3, 456);
    TimeRecord rec;
    EXPECT_EQ(SystemTimeToTimeRecord(nullptr, &rec), 0);
    EXPECT_EQ(SystemTimeToTimeRecord(&st, &rec), 1);
    EXPECT_EQ(rec, (TimeRecord{3, 5, 22, 8, 11, 126, 2, 0, -1}));
    SYSTEMTIME back;
    EXPECT_EQ(TimeRecordToSystemTime(nullptr, &back), 0);
    EXPECT_EQ(TimeRecordToSystemTime(&rec, &back), 1);
    EXPECT_EQ(Text(back), Text(Make(2026, 12, 8, 22, 5, 3, 0)));
    // A field that does not fit 16 bits leaves the destination alone.
    rec.tm_year = 70000;
    EXPECT_EQ(TimeRecordToSystemTime(&rec, &back), 0);
    EXPECT_EQ(back.wYear, 2026);
}

TEST(DateTime, LocalTimeAndDelay) {
    const SYSTEMTIME now = GetLocalTime();
    const QDateTime local(QDate(now.wYear, now.wMonth, now.wDay),
                          QTime(now.wHour, now.wMinute, now.wSecond, now.wMilliseconds));
    EXPECT_LT(std::llabs(local.msecsTo(QDateTime::currentDateTime())), 2000);
    EXPECT_EQ(now.wDayOfWeek, local.date().dayOfWeek() % 7);

    using Clock = std::chrono::steady_clock;
    Clock::time_point start = Clock::now();
    DelayMs(0);
    DelayMs(-100);
    // No wait at all; the bound only leaves room for a loaded machine.
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(500));
    start = Clock::now();
    DelayMs(30);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(30));
}

TEST(SimClock, SetTimeAndStepCycles) {
    CSimClock clock;
    EXPECT_EQ(clock.m_stStepStamp, SYSTEMTIME{});
    EXPECT_EQ(clock.m_bTimeSet, 0);
    const SYSTEMTIME first = clock.GetSimTime();
    EXPECT_EQ(clock.GetPrevSimTime(), first);

    const SYSTEMTIME t = Make(2026, 12, 8, 9, 5, 3, 0);
    clock.SetSimTime(t);
    EXPECT_EQ(clock.GetSimTime(), t);
    EXPECT_EQ(clock.GetPrevSimTime(), first);
    EXPECT_EQ(clock.m_bTimeSet, 1);
    EXPECT_EQ(clock.FormatSimDateTime(false, 0), "Tuesday, December 8, 2026 9:5:3 AM");

    clock.MarkStepStart();
    EXPECT_FALSE(clock.CheckStepCycle());
    clock.AdvanceTick();
    EXPECT_TRUE(clock.CheckStepCycle());
    EXPECT_EQ(clock.m_stStepStamp, clock.GetSimTime());
    EXPECT_FALSE(clock.CheckStepCycle());
    // Set back behind the stamp: nothing is counted and the stamp stays.
    clock.SetSimTime(Make(2026, 12, 8, 9, 0, 0));
    clock.AdvanceTick();
    EXPECT_FALSE(clock.CheckStepCycle());
    EXPECT_EQ(clock.m_stStepStamp.wMinute, 5);

    // Start takes the local time for both times.
    clock.Start();
    EXPECT_EQ(clock.GetPrevSimTime(), clock.GetSimTime());
    EXPECT_LT(std::llabs(SystemTimeToMs(clock.GetSimTime()) - SystemTimeToMs(GetLocalTime())), 2000);
}

TEST(SimClock, MillisecondsRunInTicksAfterTheFirstSecond) {
    CSimClock clock;
    clock.SetSimTime(Make(2026, 6, 15, 8, 30, 12, 990));
    clock.AdvanceTick();
    for (int i = 0; i < 80; ++i) {
        EXPECT_EQ(clock.GetSimTime().wMilliseconds, (i * 25) % 1000);
        clock.AdvanceTick();
    }
    EXPECT_EQ(Text(clock.GetSimTime()), Text(Make(2026, 6, 15, 8, 30, 15, 0)));
}

}  // namespace
