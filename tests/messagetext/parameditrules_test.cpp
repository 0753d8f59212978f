// What the parameter edit popup shows for a field and how a confirmed value
// goes into the running block.
#include "messagetext/parameditrules.h"

#include <gtest/gtest.h>

#include "blocks/analogblocks.h"
#include "blocks/blockcounters.h"
#include "blocks/blockregistration.h"
#include "blocks/blocktime.h"
#include "model/blockfactory.h"

namespace {

using namespace ParamEditId;
using Type = ParamEditControl::Type;

QString DateText(int nId) {
    return nId == 632 ? QStringLiteral("Enter an Integer between %d and %d.") : QString();
}

class ParamEditTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterBlockLibrary(); }

    CBlockObj& Make(int nType) {
        blocks.push_back(CreateBlockByType(nType, nullptr));
        return *blocks.back();
    }

    static ParamApplyResult Apply(CBlockObj& b, int nParam, const ParamEditValues& v, int nFieldKind = 0) {
        return ApplyParamEdit(b, nParam, nFieldKind, v, DateText);
    }

    static ParamEditValues Texts(std::initializer_list<std::pair<int, QString>> texts, int nSel = 0) {
        ParamEditValues v;
        for (const auto& [nId, str] : texts) v.texts.insert(nId, str);
        v.nSelection = nSel;
        return v;
    }

    static std::vector<int> Ids(const ParamEditLayout& layout) {
        std::vector<int> ids;
        for (const ParamEditControl& c : layout.controls) ids.push_back(c.nId);
        return ids;
    }

    static const ParamEditControl* Find(const ParamEditLayout& layout, int nId) {
        for (const ParamEditControl& c : layout.controls)
            if (c.nId == nId) return &c;
        return nullptr;
    }

    std::vector<std::unique_ptr<CBlockObj>> blocks;
};

// ---- Kinds and controls

TEST_F(ParamEditTest, KindOfEachFieldFamily) {
    struct Case {
        int nType, nParam;
        ParamEditKind kind;
    };
    using K = ParamEditKind;
    const Case cases[] = {
        {400, 4, K::timePair},      {402, 7, K::timePair},       {409, 14, K::timePair},
        {410, 42, K::weeklyTime},   {410, 49, K::weeklyTime},    {410, 44, K::weekdays},
        {410, 33, K::noControls},   {411, 36, K::date},          {800, 16, K::integerSpin},
        {801, 19, K::integerSpin},  {807, 31, K::integerSpin},   {815, 72, K::integerSpin},
        {854, 124, K::integerSpin}, {862, 122, K::integerSpin},  {848, 144, K::integerSpin},
        {848, 130, K::choice},      {844, 121, K::integerPlain}, {844, 95, K::choice},
        {845, 95, K::choice},       {850, 126, K::integerPlain}, {838, 120, K::hexMask},
        {843, 120, K::hexMask},     {864, 122, K::choice},       {864, 123, K::decimal},
        {871, 122, K::choice},      {875, 123, K::decimal},      {811, 33, K::noControls},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParamEditKindOf(c.nType, c.nParam), c.kind) << c.nType << "/" << c.nParam;
}

TEST_F(ParamEditTest, TimePairControlsInTheirCells) {
    CBlockObj& b = Make(402);
    b.m_nPar14 = 12;
    b.m_nPar13 = 34;
    b.m_nPar15 = 1;
    // Six cells of 20 x 30 pixels.
    const ParamEditLayout layout = BuildParamEditLayout(b, 7, 0, QRect(40, 30, 120, 30), 6);
    EXPECT_EQ(Ids(layout), (std::vector<int>{kFirstEdit, kFirstSpin, kSecondEdit, kSecondSpin, kList}));
    const ParamEditControl& first = *Find(layout, kFirstEdit);
    EXPECT_EQ(first.rc, QRect(0, 7, 20, 19));
    EXPECT_EQ(first.strText, "12");
    EXPECT_TRUE(first.bGroupStart);
    EXPECT_EQ(first.nTextLimit, 2);  // the timers' maximum is 99
    EXPECT_EQ(Find(layout, kSecondEdit)->strText, "34");
    EXPECT_EQ(Find(layout, kSecondSpin)->rc, QRect(60, 0, 20, 30));
    EXPECT_EQ(Find(layout, kSecondSpin)->nMax, 99);
    const ParamEditControl& list = *Find(layout, kList);
    EXPECT_EQ(list.items, (QStringList{"h", "m", "s"}));
    EXPECT_EQ(list.nSelection, 1);
    EXPECT_EQ(list.rc, QRect(80, 7, 40, 15));
    EXPECT_EQ(list.nListHeight, 4 * 30 - 53);
}

TEST_F(ParamEditTest, WeeklyTimeShowsTheCamOfTheFieldAndDisablesWithItsBox) {
    auto& b = static_cast<CBlockTime&>(Make(410));
    b.m_nCamOffTime[1] = {7, 45};
    b.m_nCamOffUnset[1] = 1;
    // Kind 4: the second cam.
    const ParamEditLayout layout = BuildParamEditLayout(b, 46, 4, QRect(0, 0, 100, 30), 5);
    EXPECT_EQ(Ids(layout), (std::vector<int>{kFirstCheck, kFirstEdit, kFirstSpin, kSecondEdit, kSecondSpin}));
    EXPECT_TRUE(Find(layout, kFirstCheck)->bChecked);
    EXPECT_EQ(Find(layout, kFirstCheck)->rc, QRect(2, 11, 16, 11));
    EXPECT_EQ(Find(layout, kFirstEdit)->strText, "7");
    EXPECT_EQ(Find(layout, kSecondEdit)->strText, "45");
    for (int nId : {kFirstEdit, kFirstSpin, kSecondEdit, kSecondSpin})
        EXPECT_FALSE(Find(layout, nId)->bEnabled);
}

TEST_F(ParamEditTest, WeekdaysRunMondayToSunday) {
    auto& b = static_cast<CBlockTime&>(Make(410));
    b.m_nCamDays[2] = {1, 1, 0, 0, 0, 0, 0};  // Sunday and Monday
    const ParamEditLayout layout = BuildParamEditLayout(b, 47, 7, QRect(0, 0, 140, 40), 7);
    ASSERT_EQ(layout.controls.size(), 14u);
    EXPECT_EQ(layout.controls[0].type, Type::label);
    EXPECT_EQ(layout.controls[0].strText, "M");
    EXPECT_EQ(layout.controls[0].rc, QRect(0, 0, 20, 25));
    EXPECT_TRUE(Find(layout, kFirstCheck)->bChecked);       // Monday
    EXPECT_TRUE(Find(layout, kFirstCheck + 6)->bChecked);   // Sunday
    EXPECT_FALSE(Find(layout, kFirstCheck + 1)->bChecked);  // Tuesday
    EXPECT_EQ(Find(layout, kFirstCheck + 1)->rc, QRect(23, 17, 14, 23));
}

TEST_F(ParamEditTest, IntegerFieldsShowTheirValueAndRange) {
    CBlockObj& counter = Make(800);
    counter.m_dCurrent = 1234.7;
    ParamEditLayout layout = BuildParamEditLayout(counter, 16, 0, QRect(0, 0, 160, 30), 8);
    EXPECT_EQ(Find(layout, kFirstEdit)->strText, "1234");
    EXPECT_EQ(Find(layout, kFirstEdit)->rc, QRect(0, 7, 140, 19));
    EXPECT_EQ(Find(layout, kFirstEdit)->entry, ParamEditControl::Entry::digits);
    EXPECT_EQ(Find(layout, kFirstSpin)->rc, QRect(140, 0, 20, 30));
    EXPECT_EQ(Find(layout, kFirstSpin)->nMax, counter.m_nMaxValue);

    CBlockObj& modulo = Make(862);
    modulo.m_nPar9 = -7;
    layout = BuildParamEditLayout(modulo, 122, 0, QRect(0, 0, 80, 30), 4);
    EXPECT_EQ(Find(layout, kFirstEdit)->entry, ParamEditControl::Entry::integer);
    EXPECT_EQ(Find(layout, kFirstEdit)->nTextLimit, 6);  // "-32767"
    EXPECT_EQ(Find(layout, kFirstEdit)->strText, "-7");
}

TEST_F(ParamEditTest, MaskShowsCapitalHexWithoutLeadingZeros) {
    CBlockObj& b = Make(838);
    b.m_nPar9 = 0x0A2B;
    const ParamEditLayout layout = BuildParamEditLayout(b, 120, 0, QRect(0, 0, 100, 30), 5);
    EXPECT_EQ(Ids(layout), (std::vector<int>{kFirstEdit}));
    EXPECT_EQ(Find(layout, kFirstEdit)->strText, "A2B");
    EXPECT_EQ(Find(layout, kFirstEdit)->entry, ParamEditControl::Entry::uppercase);
}

TEST_F(ParamEditTest, ChoiceAndDecimalOfTheLogarithm) {
    CBlockObj& b = Make(864);
    b.m_nPar10 = 2;
    b.m_dExtra = -3.5;
    ParamEditLayout layout = BuildParamEditLayout(b, 122, 0, QRect(0, 0, 60, 30), 3);
    EXPECT_EQ(Find(layout, kList)->items, (QStringList{"e", "2", "10"}));
    EXPECT_EQ(Find(layout, kList)->nSelection, 2);
    EXPECT_EQ(Find(layout, kList)->rc.width(), 60);
    layout = BuildParamEditLayout(b, 123, 0, QRect(0, 0, 60, 30), 3);
    EXPECT_EQ(Find(layout, kFirstEdit)->strText, "-3.50");
    EXPECT_EQ(Find(layout, kDecimalSpin)->nBuddy, kFirstEdit);
}

TEST_F(ParamEditTest, OtherFieldsHaveNoControls) {
    EXPECT_TRUE(BuildParamEditLayout(Make(811), 33, 0, QRect(0, 0, 60, 30), 3).controls.empty());
}

// The popup lies over its field where the field lies inside the grid window,
// and comes in beside the edge where the field runs past it.
TEST_F(ParamEditTest, PopupLiesInsideTheGridWindow) {
    const QRect rcWindow(0, 0, 360, 120);
    const struct {
        QRect rcField, rcPopup;
    } cases[] = {
        {{30, 30, 180, 30}, {30, 30, 180, 30}},    // inside: over the field
        {{300, 0, 180, 30}, {180, 0, 180, 30}},    // past the right edge: moved left
        {{330, 90, 180, 60}, {180, 60, 180, 60}},  // past the bottom right corner too
        {{-10, -5, 60, 30}, {0, 0, 60, 30}},       // before the left and top edges
        {{30, 0, 400, 30}, {0, 0, 360, 30}},       // wider than the window: as wide as it
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParamEditPopupRect(c.rcField, rcWindow), c.rcPopup) << c.rcField.x();
    EXPECT_EQ(ParamEditPopupRect({300, 0, 180, 30}, QRect()), QRect(300, 0, 180, 30)) << "no window yet";
}

// ---- Applying

TEST_F(ParamEditTest, TimePairSecondValueBelowSixtyUnlessHundredths) {
    CBlockObj& b = Make(400);
    EXPECT_EQ(Apply(b, 4, Texts({{kFirstEdit, "5"}, {kSecondEdit, "75"}}, 1)).strMessage,
              "Please enter an integer between 0 and 59");
    EXPECT_EQ(b.m_nPar8, 0);
    const ParamApplyResult r = Apply(b, 4, Texts({{kFirstEdit, "5"}, {kSecondEdit, "75"}}, 2));
    EXPECT_TRUE(r.bWritten);
    EXPECT_EQ(b.m_nPar9, 5);
    EXPECT_EQ(b.m_nPar8, 75);
    EXPECT_EQ(b.m_nPar10, 2);
}

TEST_F(ParamEditTest, TimePairValuesKeepToTwoDigits) {
    CBlockObj& b = Make(400);
    EXPECT_EQ(Apply(b, 4, Texts({{kFirstEdit, "120"}, {kSecondEdit, "0"}}, 2)).strMessage,
              "Please enter an integer between 0 and 99");
    EXPECT_EQ(Apply(b, 4, Texts({{kFirstEdit, "1"}, {kSecondEdit, "150"}}, 2)).strMessage,
              "Please enter an integer between 0 and 99");
    EXPECT_EQ(b.m_nPar9, 0);
}

TEST_F(ParamEditTest, TimePairSetsTheCurrentTimeOfAnIdleTimer) {
    auto& pulse = static_cast<CBlockTime&>(Make(402));
    pulse.m_dCurrent = 5;
    EXPECT_TRUE(Apply(pulse, 7, Texts({{kFirstEdit, "2"}, {kSecondEdit, "30"}}, 1)).bWritten);
    EXPECT_EQ(pulse.m_nPar14, 2);  // the second time parameter
    EXPECT_DOUBLE_EQ(pulse.m_dCurrent, (60 * 2 + 30) * 1000.0);
    pulse.m_nTimerRunning = 1;
    Apply(pulse, 6, Texts({{kFirstEdit, "1"}, {kSecondEdit, "0"}}, 0));
    EXPECT_DOUBLE_EQ(pulse.m_dCurrent, (60 * 2 + 30) * 1000.0);
    EXPECT_EQ(pulse.m_nPar9, 1);

    CBlockObj& onDelay = Make(400);
    onDelay.m_dCurrent = 5;
    Apply(onDelay, 4, Texts({{kFirstEdit, "3"}, {kSecondEdit, "10"}}, 2));
    EXPECT_DOUBLE_EQ(onDelay.m_dCurrent, 5);
}

TEST_F(ParamEditTest, YearlyDatesRefuseDaysTheMonthLacks) {
    struct Case {
        const char *pszMonth, *pszDay, *pszMessage;
    };
    const Case cases[] = {
        {"4", "31", "Enter an Integer between 1 and 30."},  {"2", "30", "Enter an Integer between 1 and 29."},
        {"13", "40", "Enter an Integer between 1 and 12."}, {"1", "0", "Enter an Integer between 1 and 31."},
        {"x", "1", "Enter an Integer between 1 and 12."},   {"2", "29", ""},
    };
    for (const Case& c : cases) {
        CBlockObj& b = Make(411);
        const ParamApplyResult r = Apply(b, 36, Texts({{kMonthEdit, c.pszMonth}, {kDayEdit, c.pszDay}}));
        EXPECT_EQ(r.strMessage, QString::fromLatin1(c.pszMessage)) << c.pszMonth << "." << c.pszDay;
        EXPECT_EQ(r.bWritten, r.strMessage.isEmpty());
    }
    CBlockObj& b = Make(411);
    Apply(b, 36, Texts({{kMonthEdit, "2"}, {kDayEdit, "29"}}));
    EXPECT_EQ(b.m_nPar14, 2);
    EXPECT_EQ(b.m_nPar13, 29);
}

TEST_F(ParamEditTest, WeeklyTimeDisabledTakesAnyHour) {
    auto& b = static_cast<CBlockTime&>(Make(410));
    ParamEditValues v = Texts({{kFirstEdit, "30"}, {kSecondEdit, "5"}});
    EXPECT_EQ(Apply(b, 45, v, 3).strMessage, "Please enter an integer between 0 and 23");
    v.checks.insert(kFirstCheck, true);
    EXPECT_TRUE(Apply(b, 45, v, 3).bWritten);
    EXPECT_EQ(b.m_nCamOnUnset[1], 1);
    EXPECT_EQ(b.m_nCamOnTime[1][0], 30);
    EXPECT_EQ(b.m_nCamOnTime[1][1], 5);
    EXPECT_EQ(Apply(b, 45, Texts({{kFirstEdit, "3"}, {kSecondEdit, "60"}}), 3).strMessage,
              "Please enter an integer between 0 and 59");
}

TEST_F(ParamEditTest, WeekdaysStoreSundayFirst) {
    auto& b = static_cast<CBlockTime&>(Make(410));
    ParamEditValues v;
    v.checks.insert(kFirstCheck, true);      // Monday
    v.checks.insert(kFirstCheck + 6, true);  // Sunday
    v.checks.insert(kFirstCheck + 3, false);
    EXPECT_TRUE(Apply(b, 15, v, 1).bWritten);
    EXPECT_EQ(b.m_nCamDays[0], (std::array<int, 7>{1, 1, 0, 0, 0, 0, 0}));
}

TEST_F(ParamEditTest, IntegerRangesByType) {
    struct Case {
        int nType, nParam;
        const char* pszText;
        const char* pszMessage;  // empty: accepted
    };
    const Case cases[] = {
        {834, 118, "0", "Please enter an integer between 1 and 15"},
        {834, 118, "15", ""},
        {854, 124, "0", ""},
        {854, 124, "16", "Please enter an integer between 0 and 15"},
        {862, 122, "0", "Please enter an integer between -32767 and 32767 and <> 0"},
        {863, 122, "-32768", "Please enter an integer between -32767 and 32767 and <> 0"},
        {862, 122, "-32767", ""},
        {846, 118, "abc", "Please enter an integer between 1 and 32767"},
        {803, 24, "-20001", "Please enter an integer between -20000 and 20000"},
        {806, 31, "20000", ""},
        {801, 19, "1024", "Please enter an integer between 0 and 1023"},
        {848, 141, "1000000", "Please enter an integer between -999999 and 999999"},
        {844, 121, "33", "Please enter an integer between 1 and 32"},
        {849, 127, "100000000", "Please enter an integer between 0 and 99999999"},
        {800, 17, "5000000", ""},
        {815, 74, "-5", ""},
    };
    for (const Case& c : cases) {
        CBlockObj& b = Make(c.nType);
        const ParamApplyResult r = Apply(b, c.nParam, Texts({{kFirstEdit, c.pszText}}));
        EXPECT_EQ(r.strMessage, QString::fromLatin1(c.pszMessage)) << c.nType << " " << c.pszText;
        EXPECT_EQ(r.bWritten, r.strMessage.isEmpty()) << c.nType << " " << c.pszText;
    }
}

TEST_F(ParamEditTest, IntegersLandInTheirFields) {
    CBlockObj& counter = Make(800);
    ParamApplyResult r = Apply(counter, 16, Texts({{kFirstEdit, "77"}}));
    EXPECT_DOUBLE_EQ(counter.m_dCurrent, 77);
    EXPECT_TRUE(r.bRefreshLiveValues);
    r = Apply(counter, 18, Texts({{kFirstEdit, "12"}}));
    EXPECT_EQ(counter.m_nPar14, 12);
    EXPECT_FALSE(r.bRefreshLiveValues);

    auto& comparator = static_cast<CBlockAnalog&>(Make(807));
    r = Apply(comparator, 31, Texts({{kFirstEdit, "-150"}}));
    EXPECT_EQ(comparator.m_nThreshold2, -150);
    EXPECT_TRUE(r.bRefreshLiveValues);

    CBlockObj& encoder = Make(848);
    Apply(encoder, 140, Texts({{kFirstEdit, "-5"}}));
    EXPECT_EQ(encoder.m_nPar7, -5);
    EXPECT_TRUE(Apply(encoder, 144, Texts({{kFirstEdit, "9"}})).bRefreshLiveValues);
    EXPECT_DOUBLE_EQ(encoder.m_dCurrent, 9);

    CBlockObj& mux = Make(815);
    Apply(mux, 73, Texts({{kFirstEdit, "321"}}));
    EXPECT_EQ(mux.m_nPar19, 321);

    CBlockObj& pulses = Make(851);
    Apply(pulses, 138, Texts({{kFirstEdit, "4000"}}));
    EXPECT_EQ(pulses.m_nPar14, 4000);
}

TEST_F(ParamEditTest, HoursCounterRestartsTheTimeToMaintenance) {
    auto& b = static_cast<CBlockHCOUNTER&>(Make(801));
    b.m_nPar14 = 250;
    EXPECT_TRUE(Apply(b, 19, Texts({{kFirstEdit, "100"}})).bWritten);
    EXPECT_EQ(b.m_nPar9, 100);
    EXPECT_EQ(b.m_nMnRemaining, 60 * (100 - 50));
    Apply(b, 19, Texts({{kFirstEdit, "250"}}));
    EXPECT_EQ(b.m_nMnRemaining, 60 * 250);
    // No interval: nothing left to maintenance, and no division by zero.
    Apply(b, 19, Texts({{kFirstEdit, "0"}}));
    EXPECT_EQ(b.m_nMnRemaining, 0);
}

TEST_F(ParamEditTest, MaskIsReadAsHexadecimal) {
    struct Case {
        const char* pszText;
        int nMask;  // -1: refused
    };
    for (const Case& c :
         {Case{"1A2B", 0x1A2B}, Case{"1a2b", 0x1A2B}, Case{"", 0}, Case{"12G", -1}, Case{"FFFF", 0xFFFF}}) {
        CBlockObj& b = Make(841);
        b.m_nPar9 = 0x55;
        const ParamApplyResult r = Apply(b, 120, Texts({{kFirstEdit, c.pszText}}));
        if (c.nMask < 0) {
            EXPECT_EQ(r.strMessage, "Please enter an Hexadecimal number  between 0x0000 and 0xFFFF");
            EXPECT_EQ(b.m_nPar9, 0x55);
        } else {
            EXPECT_EQ(b.m_nPar9, c.nMask) << c.pszText;
        }
    }
}

TEST_F(ParamEditTest, ChoiceWritesTheSelection) {
    CBlockObj& avg = Make(844);
    Apply(avg, 95, Texts({}, 2));
    EXPECT_EQ(avg.m_nPar9, 2);
    CBlockObj& encoder = Make(848);
    Apply(encoder, 130, Texts({}, 1));
    EXPECT_EQ(encoder.m_nPar19, 1);
    CBlockObj& fix = Make(871);
    Apply(fix, 122, Texts({}, 4));
    EXPECT_EQ(fix.m_nPar10, 4);
}

TEST_F(ParamEditTest, AmplificationWithinTenThousand) {
    CBlockObj& b = Make(870);
    EXPECT_TRUE(Apply(b, 123, Texts({{kFirstEdit, "10000.00"}})).bWritten);
    EXPECT_DOUBLE_EQ(b.m_dExtra, 10000.0);
    EXPECT_EQ(Apply(b, 123, Texts({{kFirstEdit, "10000.01"}})).strMessage,
              "Please enter an number between -10000 and 10000");
    EXPECT_TRUE(Apply(b, 123, Texts({{kFirstEdit, "-2.25"}})).bWritten);
    EXPECT_DOUBLE_EQ(b.m_dExtra, -2.25);
}

TEST_F(ParamEditTest, DecimalStepsStopAtTheRange) {
    EXPECT_EQ(StepDecimal(9999.99, 1, -10000, 10000), std::optional<double>(10000.0));
    EXPECT_EQ(StepDecimal(10000.0, 1, -10000, 10000), std::nullopt);
    EXPECT_EQ(StepDecimal(-10000.0, -1, -10000, 10000), std::nullopt);
    EXPECT_EQ(StepDecimal(1.0, -5, -10000, 10000), std::optional<double>(0.95));
}

TEST_F(ParamEditTest, NoControlsChangeNothing) {
    CBlockObj& b = Make(811);
    EXPECT_FALSE(Apply(b, 33, Texts({{kFirstEdit, "5"}})).bWritten);
}

TEST_F(ParamEditTest, TextsThatAreNoNumberReadAsZero) {
    EXPECT_EQ(ReadInteger("abc"), 0);
    EXPECT_EQ(ReadInteger(" -12x"), -12);
    EXPECT_EQ(ReadInteger("99999999999"), std::numeric_limits<int>::max());
    EXPECT_DOUBLE_EQ(ReadDecimal("x1"), 0.0);
    EXPECT_DOUBLE_EQ(ReadDecimal("-1.5"), -1.5);
}

}  // namespace
