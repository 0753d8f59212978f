// Texts of the message-text fields that show block parameters and values:
// the parameter text of the editor look and the value text of the display.
#include <gtest/gtest.h>

#include <memory>

#include "blocks/analogblocks.h"
#include "blocks/blockcounters.h"
#include "blocks/blockregistration.h"
#include "blocks/blocktime.h"
#include "blocks/msgtextblock.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"

namespace {

class WidgetTextsTest : public testing::Test {
protected:
    WidgetTextsTest() {
        RegisterBlockLibrary();
        view.pDoc = &doc;
        // A fixed simulated clock: Monday 2026-12-07 15:04:05.
        view.stSimNow = SYSTEMTIME{2026, 12, 1, 7, 15, 4, 5, 0};
        view.nEditMode = MODE_SIMULATION;
    }

    CBlockObj& Add(int nType) { return *doc.AddObject(CreateBlockByType(nType, &view)); }

    // Makes pRef the block's reference k (0..3).
    static void Refer(CBlockObj& block, int k, CBlockObj& ref) {
        block.m_bUseRef[size_t(k)] = 1;
        block.m_nRefNumber[size_t(k)] = ref.m_nNumber;
        block.m_pRefBlock[size_t(k)] = &ref;
    }

    QString Param(CBlockObj& block, int nParam, int nKind = 0) {
        QString s;
        block.FormatWidgetParam(view, s, nParam, nKind);
        return s;
    }
    QString Value(CBlockObj& block, int nParam, int nKind = 0) {
        QString s;
        block.FormatWidgetValue(view, s, nParam, nKind);
        return s;
    }

    CDorvaDoc doc;
    ViewContext view;
};

TEST_F(WidgetTextsTest, GraphicKindsGiveFixedParameterTextsAndNoValueStep) {
    CBlockObj& counter = Add(800);
    struct Case {
        int nKind;
        const char* pszText;
    };
    for (const Case& c : {Case{-99, "Bar"}, Case{-102, "Scope 12 X 3"}, Case{-103, "Pointer 12 X 3"},
                          Case{-104, "Graph 12 X 4"}, Case{-100, ""}, Case{-101, ""}})
        EXPECT_EQ(Param(counter, 16, c.nKind), QString::fromLatin1(c.pszText)) << c.nKind;
    counter.m_dCurrent = 42;
    EXPECT_EQ(Value(counter, 16, -99), QStringLiteral("42"));
}

TEST_F(WidgetTextsTest, TypesAndIndexesWithoutRowsLeaveTheTextEmpty) {
    for (int nType : {300, 600, 605, 808, 831, 847, 911}) {
        CBlockObj& block = Add(nType);
        EXPECT_TRUE(Param(block, 16).isEmpty()) << nType;
        EXPECT_TRUE(Value(block, 16).isEmpty()) << nType;
    }
    for (int nType : {400, 410, 800, 803, 810, 838, 848, 864}) {
        CBlockObj& block = Add(nType);
        for (int nParam : {-1, 145, 1000000}) {
            EXPECT_TRUE(Param(block, nParam).isEmpty()) << nType << " " << nParam;
            EXPECT_TRUE(Value(block, nParam).isEmpty()) << nType << " " << nParam;
        }
    }
    EXPECT_TRUE(Param(Add(818), 111).isEmpty());
}

TEST_F(WidgetTextsTest, CounterThresholdShowsTheReferencedValueAndItsNumber) {
    CBlockObj& source = Add(800);
    source.m_dCurrent = 321;
    CBlockObj& counter = Add(800);
    counter.m_nPar9 = 7;
    counter.m_nPar14 = 9;
    Refer(counter, 0, source);
    EXPECT_EQ(Param(counter, 17), QStringLiteral("321"));
    EXPECT_EQ(Value(counter, 17), QString("B%1").arg(source.m_nNumber - 9000));
    EXPECT_EQ(Param(counter, 18), QStringLiteral("9"));
    EXPECT_EQ(Value(counter, 18), QStringLiteral("9"));
}

TEST_F(WidgetTextsTest, OnDelayStoredAndReferencedTimes) {
    CBlockObj& delay = Add(400);
    delay.m_nPar10 = 1;  // minutes:seconds
    delay.m_nPar9 = 1;
    delay.m_nPar8 = 30;
    delay.m_nSimState = 1;
    EXPECT_EQ(Param(delay, 4), QStringLiteral("01:30 Minutes(.."));
    EXPECT_EQ(Value(delay, 4), QStringLiteral("01:30m"));

    CBlockObj& source = Add(800);
    source.m_dCurrent = 150000;  // above the 99990 of seconds:hundredths
    Refer(delay, 0, source);
    delay.m_nPar11 = 2;
    EXPECT_EQ(Param(delay, 4), QStringLiteral("99:99 Seconds.."));
    EXPECT_EQ(Value(delay, 4), QString("B%1ms").arg(source.m_nNumber - 9000));

    // A negative referenced value shows 0 for the on-delay.
    source.m_dCurrent = -50;
    EXPECT_EQ(Param(delay, 4), QStringLiteral("00:00 Seconds.."));
}

TEST_F(WidgetTextsTest, TimerElapsedAndRemainingTimes) {
    CBlockObj& pulse = Add(402);
    pulse.m_nPar10 = 2;
    pulse.m_nPar15 = 1;
    pulse.m_dCurrent = 12340;  // 12.34 s
    pulse.m_dAux2 = 61000;
    EXPECT_EQ(Param(pulse, 0), QStringLiteral("12:34 Seconds.."));
    static_cast<CBlockTime&>(pulse).m_nTimerPhase = 1;
    EXPECT_EQ(Value(pulse, 0), QStringLiteral("00:12m"));
    EXPECT_EQ(Value(pulse, 50), QStringLiteral("01:01m"));
    pulse.m_dCurrent = 0;
    EXPECT_EQ(Value(pulse, 50), QStringLiteral("00:00m"));
}

TEST_F(WidgetTextsTest, WeeklyCamsDaysAndTimes) {
    auto& timer = static_cast<CBlockTime&>(Add(410));
    timer.m_nCamDays[1][1] = 1;  // cam 2: Monday
    timer.m_nCamDays[1][5] = 1;  // and Friday
    timer.m_nCamOnTime[1] = {6, 5};
    EXPECT_EQ(Param(timer, 44, 3), QStringLiteral("M---F--"));
    EXPECT_EQ(Value(timer, 44, 4), QStringLiteral("M---F--"));
    EXPECT_EQ(Param(timer, 45, 5), QStringLiteral("06:05 Hours"));
    EXPECT_EQ(Value(timer, 45, 5), QStringLiteral("06:05"));
    // A kind outside 0..8 reads cam 1.
    EXPECT_EQ(Param(timer, 15, 40), QStringLiteral("-------"));
}

TEST_F(WidgetTextsTest, YearlyAstronomicalAndStopwatch) {
    CBlockObj& yearly = Add(411);
    yearly.m_nPar9 = 3;
    yearly.m_nPar8 = 14;
    EXPECT_EQ(Param(yearly, 35), QStringLiteral("03.14 Day.Month"));
    yearly.m_nPar2 = 1;
    EXPECT_EQ(Value(yearly, 35), QStringLiteral("**.14 "));

    CBlockObj& astro = Add(412);
    astro.m_nPar9 = 1;
    astro.m_nPar14 = 8;
    astro.m_nPar19 = 30;
    astro.m_nPar21 = 15;
    astro.m_nPar15 = 14;
    EXPECT_TRUE(Param(astro, 75).isEmpty());
    EXPECT_EQ(Value(astro, 75), QStringLiteral("W8.30'15\""));
    EXPECT_EQ(Param(astro, 77), QStringLiteral("-2"));
    EXPECT_EQ(Value(astro, 78), QStringLiteral("00:00h"));

    CBlockObj& stopwatch = Add(413);
    stopwatch.m_nPar10 = 7;
    EXPECT_EQ(Param(stopwatch, 80), QStringLiteral("ms"));
}

TEST_F(WidgetTextsTest, AnalogDecimalForms) {
    auto& comparator = static_cast<CBlockAnalog&>(Add(803));
    struct Case {
        int nDecimals, nValue;
        const char* pszText;
    };
    for (const Case& c :
         {Case{2, 1234, "  12.34"}, Case{0, 5, "     5 "}, Case{3, -1, " -0.001"}, Case{4, 1, ""}}) {
        comparator.m_nDecimals = c.nDecimals;
        comparator.m_nThreshold1 = c.nValue;
        EXPECT_EQ(Param(comparator, 24), QString::fromLatin1(c.pszText)) << c.nDecimals;
        EXPECT_EQ(Value(comparator, 24), QString::fromLatin1(c.pszText)) << c.nDecimals;
    }
}

TEST_F(WidgetTextsTest, MessageTextTimesUseTheSimulatedClockAndKeepTheCapturedEnableTime) {
    auto& text = static_cast<CBlockMSGTEXT&>(Add(810));
    EXPECT_EQ(Param(text, 34), QStringLiteral("PM 03:04:05"));
    EXPECT_EQ(Value(text, 34), QStringLiteral("Mo 15:04"));
    EXPECT_EQ(Param(text, 1), QStringLiteral("2026-12-07"));

    text.m_bRefresh1 = 1;
    text.m_bRefresh3 = 1;
    EXPECT_EQ(Value(text, 2), QStringLiteral("Mo 15:04"));
    EXPECT_EQ(Param(text, 3), QStringLiteral("2026-12-07"));
    EXPECT_EQ(text.m_bRefresh1, 0);
    view.stSimNow.wHour = 9;
    view.stSimNow.wDay = 8;
    EXPECT_EQ(Value(text, 2), QStringLiteral("Mo 15:04"));
    EXPECT_EQ(Param(text, 2), QStringLiteral("PM 03:04:05"));
    EXPECT_EQ(Value(text, 3), QStringLiteral("2026-12-07"));
    EXPECT_EQ(Param(text, 34), QStringLiteral("AM 09:04:05"));
}

TEST_F(WidgetTextsTest, WordMaskAndMathRows) {
    CBlockObj& mask = Add(838);
    mask.m_nPar9 = 0x00F3;
    mask.m_nSimState = 1;
    EXPECT_EQ(Param(mask, 120), QStringLiteral("0x00F3"));
    CBlockObj& source = Add(800);
    source.m_dCurrent = 40;
    Refer(mask, 0, source);
    EXPECT_EQ(Param(mask, 120), QStringLiteral("0x0028"));
    EXPECT_EQ(Value(mask, 120), QString("B%1").arg(source.m_nNumber - 9000));
    mask.m_nSimState = 0;
    mask.m_nWork1 = 0x1234;
    EXPECT_EQ(Param(mask, 120), QStringLiteral("0x1234"));

    CBlockObj& rotate = Add(834);
    rotate.m_nSimState = 1;
    Refer(rotate, 0, source);
    EXPECT_EQ(Param(rotate, 118), QStringLiteral("15"));  // limited to 1..15

    CBlockObj& log = Add(864);
    log.m_nPar10 = 1;
    log.m_dExtra = 2.5;
    log.m_nSimState = 1;
    EXPECT_EQ(Param(log, 122), QStringLiteral("2"));
    EXPECT_EQ(Value(log, 122), QStringLiteral("2"));
    EXPECT_EQ(Param(log, 123), QStringLiteral("2.50"));

    CBlockObj& bcd = Add(832);
    bcd.m_dCurrent = 0x19999;
    EXPECT_EQ(Value(bcd, 114), QStringLiteral("0x9999"));
}

TEST_F(WidgetTextsTest, EncoderOffThresholdReferenceWithoutOnReference) {
    CBlockObj& encoder = Add(848);
    encoder.m_nPar9 = 11;
    CBlockObj& source = Add(800);
    source.m_dCurrent = 2000000;
    Refer(encoder, 1, source);
    EXPECT_EQ(Param(encoder, 141), QStringLiteral("11"));
    EXPECT_EQ(Param(encoder, 142), QStringLiteral("999999"));
    EXPECT_EQ(Value(encoder, 142), QString("B%1").arg(source.m_nNumber - 9000));
    EXPECT_EQ(Param(encoder, 130), QStringLiteral("I0&I1"));
}

TEST_F(WidgetTextsTest, HoursCounterWholeHours) {
    CBlockObj& hours = Add(801);
    hours.m_nPar9 = 5;
    hours.m_nPar8 = 7;
    EXPECT_EQ(Param(hours, 65), QStringLiteral("5:7 Hours(h:m)"));
    EXPECT_EQ(Value(hours, 65), QStringLiteral("5h:7m"));
    auto& counter = static_cast<CBlockHCOUNTER&>(hours);
    counter.m_nMnRemaining = 61;  // a started hour counts whole
    counter.m_nOtMinutes = 119;
    EXPECT_EQ(Param(hours, 20), QStringLiteral("2"));
    EXPECT_EQ(Param(hours, 21), QStringLiteral("1"));
    EXPECT_EQ(Value(hours, 66), QStringLiteral("1h:1m"));
}

}  // namespace
