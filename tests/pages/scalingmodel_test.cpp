// The analog sensor scaling group without widgets: the exact rounding rules,
// range and scaling kept consistent as the user types, the clamps, the
// sensor switches and the consistency pass that runs before storing.
#include "pages/scalingmodel.h"

#include <gtest/gtest.h>

namespace {

using Gain = ScalingModel::Gain;
constexpr Gain G(double d) { return Gain(d * 100000 + (d >= 0 ? 0.5 : -0.5)); }

// A group as a page starts it: the members, then the start of the group.
ScalingModel Started(int nSensor, int nMin, int nMax, double dGain, int nOffset, bool bNegative = true) {
    ScalingModel m(bNegative);
    m.m_nSensor = nSensor;
    m.m_nRangeMin = nMin;
    m.m_nRangeMax = nMax;
    m.m_dGain = dGain;
    m.m_nOffset = nOffset;
    m.Start();
    return m;
}

void ExpectFields(const ScalingModel& m, int nMin, int nMax, Gain gain, int nOffset, const char* pszWhere) {
    EXPECT_EQ(m.Field().nMinimum, nMin) << pszWhere;
    EXPECT_EQ(m.Field().nMaximum, nMax) << pszWhere;
    EXPECT_EQ(m.Field().nGain, gain) << pszWhere;
    EXPECT_EQ(m.Field().nOffset, nOffset) << pszWhere;
}

TEST(ScalingArithmetic, RoundingRules) {
    // RoundTenths(offset + gain x 1000): half up above zero, toward zero below.
    EXPECT_EQ(ScalingModel::RoundTenths(12, G(0.0005)), 13) << "12.5";
    EXPECT_EQ(ScalingModel::RoundTenths(12, G(0.00045)), 12) << "12.45";
    EXPECT_EQ(ScalingModel::RoundTenths(-12, G(-0.0007)), -12) << "-12.7";
    EXPECT_EQ(ScalingModel::RoundTenths(-12, G(-0.0005)), -12) << "-12.5";
    EXPECT_EQ(ScalingModel::RoundTenths(100, G(2.5)), 2600);

    const std::tuple<int64_t, Gain, int> gains[] = {{1235, G(1.24), 5},
                                                    {1234, G(1.23), 4},
                                                    {-1235, G(-1.23), -5},
                                                    {2010, G(2.01), 0},
                                                    {1250, G(1.25), 0}};
    for (const auto& [nThousandths, gain, nDigit] : gains) {
        const ScalingModel::RoundedGain r = ScalingModel::RoundGain(nThousandths);
        EXPECT_EQ(r.gain, gain) << nThousandths;
        EXPECT_EQ(r.nDigit, nDigit) << nThousandths;
    }

    // The three spin-position forms.
    EXPECT_EQ(ScalingModel::SpinAfterTyping(G(1.235)), 124);
    EXPECT_EQ(ScalingModel::SpinAfterTyping(G(-0.015)), -2) << "halves away from zero";
    EXPECT_EQ(ScalingModel::SpinAfterTyping(G(-0.014)), -1);
    EXPECT_EQ(ScalingModel::SpinAfterRangeChange(G(11.25)), 1000);
    EXPECT_EQ(ScalingModel::SpinAfterRangeChange(G(-20)), -1000);
    EXPECT_EQ(ScalingModel::SpinAfterRangeChange(G(1.24)), 124);
    EXPECT_EQ(ScalingModel::SpinTruncated(G(1.239)), 123);
    EXPECT_EQ(ScalingModel::SpinTruncated(G(2.01)), 201) << "exact: a double would give 200";
}

TEST(ScalingArithmetic, GainTexts) {
    EXPECT_EQ(ScalingModel::FormatFixed(G(1)), " 1.00");
    EXPECT_EQ(ScalingModel::FormatFixed(G(-2.5)), "-2.50");
    EXPECT_EQ(ScalingModel::FormatFixed(G(10)), "10.00");
    EXPECT_EQ(ScalingModel::FormatTrimmed(G(1.5)), "1.5");
    EXPECT_EQ(ScalingModel::FormatTrimmed(G(2)), "2");
    EXPECT_EQ(ScalingModel::FormatTrimmed(G(0.45)), "0.45");
    EXPECT_EQ(ScalingModel::FormatTrimmed(G(-1.235)), "-1.235");
    EXPECT_EQ(ScalingModel::ParseGain("2.01"), 201000);
    EXPECT_EQ(ScalingModel::ParseGain(" -1.5"), -150000);
    EXPECT_EQ(ScalingModel::ParseGain(""), 0);
    EXPECT_EQ(ScalingModel::ParseGain("-"), 0);
    EXPECT_EQ(ScalingModel::GainFromDouble(2.01), 201000);
    const std::pair<int, const char*> samples[] = {{0, "+12345"},  {1, "+1234.5"}, {2, "+123.45"},
                                                   {3, "+12.345"}, {4, ""},        {-1, ""}};
    for (const auto& [n, psz] : samples) EXPECT_EQ(ScalingModel::DecimalsExample(n), psz) << n;
}

TEST(ScalingModelTyping, TypedRangePerSensor) {
    // 0..10 V, Maximum 1000, Minimum typed 0.
    ScalingModel m = Started(0, 500, 1000, 1, 500);
    ScalingModel::Reaction r = m.OnMinimumTyped(0);
    ExpectFields(m, 0, 1000, G(1), 0, "0..10 V minimum");
    EXPECT_EQ(m.Field().nSpin, 100);
    EXPECT_EQ(m.Field().strGain, "1");
    EXPECT_TRUE(r.bModified);
    EXPECT_FALSE(r.nFields & ScalingModel::kMinimumField) << "the typed text is left as typed";

    // Maximum 1235 with minimum 0: 1.24, remainder 5; OK re-derives 1240.
    m.OnMaximumTyped(1235);
    EXPECT_EQ(m.Field().strGain, "1.24");
    EXPECT_EQ(m.m_nRoundingDigit, 5);
    m.FixRangeAndGain();
    EXPECT_EQ(m.Field().nMaximum, 1240);
    EXPECT_EQ(m.m_nRangeMax, 1240);
    EXPECT_EQ(m.m_nRoundingDigit, 0);

    // 1234 rounds down: 1.23, digit 4, maximum 1230 after the pass.
    m.OnMaximumTyped(1234);
    EXPECT_EQ(m.Field().strGain, "1.23");
    EXPECT_EQ(m.m_nRoundingDigit, 4);
    m.FixRangeAndGain();
    EXPECT_EQ(m.Field().nMaximum, 1230);
    EXPECT_EQ(m.m_nGainHundredths, 123);

    // 4..20 mA, minimum 0, maximum 1000: gain 1.25, offset -250.
    ScalingModel c = Started(2, 500, 1000, 1, 0);
    c.OnMinimumTyped(0);
    ExpectFields(c, 0, 1000, G(1.25), -250, "4..20 mA");
    EXPECT_EQ(c.m_nPendingOffset, -250);

    // PT100 and no sensor: the range does not react.
    for (int nSensor : {3, 4}) {
        ScalingModel p = Started(nSensor, 0, 1000, 1, 0);
        const ScalingModel::Fields before = p.Field();
        EXPECT_FALSE(p.OnMinimumTyped(10).bModified) << nSensor;
        EXPECT_FALSE(p.OnMaximumTyped(990).bModified) << nSensor;
        EXPECT_EQ(p.Field().nGain, before.nGain) << nSensor;
        EXPECT_EQ(p.Field().nOffset, before.nOffset) << nSensor;
    }
}

TEST(ScalingModelTyping, TypedMinimumBeyondTheOffsetLimit) {
    // Maximum 20000, minimum 15000: offset shows 10000, gain 5; OK gives 10000..15000.
    ScalingModel m = Started(0, 0, 20000, 20, 0);
    m.OnMinimumTyped(15000);
    EXPECT_EQ(m.Field().nOffset, 10000);
    EXPECT_EQ(m.Field().nGain, G(5));
    EXPECT_EQ(m.m_nPendingOffset, 15000);
    m.FixRangeAndGain();
    EXPECT_EQ(m.Field().nMinimum, 10000);
    EXPECT_EQ(m.Field().nMaximum, 15000);
    EXPECT_EQ(m.m_nRangeMin, 10000);
    EXPECT_EQ(m.m_nRangeMax, 15000);
}

TEST(ScalingModelTyping, TypedGainAndOffsetWithTheClamps) {
    ScalingModel m = Started(0, 100, 1100, 1, 100);
    m.OnGainTyped("2.5");
    ExpectFields(m, 100, 2600, G(2.5), 100, "offset 100, gain 2.5");
    EXPECT_EQ(m.Field().nSpin, 250);
    EXPECT_EQ(m.Field().strGain, "2.5") << "typed text stays";

    // Gain 12 becomes "10", spin 1000.
    ScalingModel::Reaction r = m.OnGainTyped("12");
    EXPECT_EQ(m.Field().strGain, "10");
    EXPECT_EQ(m.Field().nSpin, 1000);
    EXPECT_TRUE(r.nFields & ScalingModel::kGainField);

    // Gain 10 with offset 10000: 10000..20000.
    m.OnOffsetTyped(10000);
    m.OnGainTyped("10");
    ExpectFields(m, 10000, 20000, G(10), 10000, "gain 10, offset 10000");

    // Gain -10 with offset -10000: maximum shows -10000, pending -20000; OK makes the gain 0.
    m.OnOffsetTyped(-25000);
    EXPECT_EQ(m.Field().nOffset, -10000) << "offset clamp";
    m.OnGainTyped("-10");
    EXPECT_EQ(m.Field().nMaximum, -10000);
    EXPECT_EQ(m.m_nPendingMaximum, -20000);
    m.FixRangeAndGain();
    EXPECT_EQ(m.Field().nGain, 0);
    EXPECT_EQ(m.m_dGain, 0.0);
    EXPECT_EQ(m.m_nPendingMaximum, 0);

    // Range clamps on typed values.
    m.OnMaximumTyped(25000);
    EXPECT_EQ(m.Field().nMaximum, 20000);
    m.OnMinimumTyped(-15000);
    EXPECT_EQ(m.Field().nMinimum, -10000);

    // 4..20 mA: gain and offset give maximum then minimum.
    ScalingModel c = Started(2, 0, 1000, 1.25, -250);
    c.OnGainTyped("1");
    ExpectFields(c, -50, 750, G(1), -250, "4..20 mA gain 1");
    c.OnOffsetTyped(0);
    ExpectFields(c, 200, 1000, G(1), 0, "4..20 mA offset 0");

    // PT100: gain marks the page only; offset does nothing.
    ScalingModel p = Started(3, 0, 0, 1, 0);
    EXPECT_TRUE(p.OnGainTyped("1").bModified);
    EXPECT_FALSE(p.OnOffsetTyped(5).bModified);
}

TEST(ScalingModelTyping, TheRampKeepsItsGainFromZeroToTen) {
    ScalingModel m = Started(0, 0, 1000, 1, 0, false);
    m.OnGainTyped("12");
    EXPECT_EQ(m.Field().strGain, "10");
    m.OnGainTyped("-1");
    EXPECT_EQ(m.Field().strGain, "0");
    EXPECT_EQ(m.Field().nSpin, 0);
    // A range that gives a negative gain shows 0.
    m.OnMaximumTyped(-500);
    EXPECT_EQ(m.Field().nGain, 0);
    EXPECT_EQ(m.Field().nSpin, 0);
    // The spin stepping below 0.00.
    m.OnGainSpin(-1);
    EXPECT_EQ(m.Field().strGain, "0");
    // A stored negative gain opens as 0.
    ScalingModel d = Started(0, 0, 1000, -3, 0, false);
    EXPECT_EQ(d.Field().strGain, "0");
}

TEST(ScalingModelTyping, GainSpinShowsFixedTextAndReacts) {
    ScalingModel m = Started(0, 0, 1200, 1.2, 0);
    m.OnGainSpin(121);
    EXPECT_EQ(m.Field().strGain, " 1.21");
    EXPECT_EQ(m.Field().nMaximum, 1210);
    EXPECT_EQ(m.Field().nSpin, 121);
}

TEST(ScalingModelTyping, DecimalsAboveTheLimit) {
    ScalingModel m = Started(0, 0, 1000, 1, 0);
    const ScalingModel::Reaction r = m.OnDecimalsTyped(7);
    EXPECT_EQ(m.Field().nDecimals, 3);
    EXPECT_TRUE(r.nFields & ScalingModel::kDecimalsField);
    EXPECT_EQ(ScalingModel::DecimalsExample(m.Field().nDecimals), "+12.345");
}

TEST(ScalingModelSensor, SwitchesBetweenVoltageAndCurrent) {
    // 0 -> 2 -> 0 with gain 1, maximum 1000.
    ScalingModel m = Started(0, 0, 1000, 1, 0);
    EXPECT_TRUE(m.OnSensorChange(2).bModified);
    ExpectFields(m, 0, 1000, G(1.25), -250, "to 4..20 mA");
    m.OnSensorChange(0);
    ExpectFields(m, 0, 1000, G(1), 0, "back to 0..10 V");
    EXPECT_EQ(m.Field().nSpin, 100);

    // Offset 1800, gain 7.2 (maximum 9000) to 4..20 mA: gain 9, minimum 1800, offset 0.
    ScalingModel k = Started(0, 1800, 9000, 7.2, 1800);
    k.OnSensorChange(2);
    ExpectFields(k, 1800, 9000, G(9), 0, "gain 7.2");

    // Gain 9 to 4..20 mA: 11.25 shown as 10, the range recomputed from 10 and the offset shown.
    ScalingModel h = Started(0, 0, 9000, 9, 0);
    h.OnSensorChange(2);
    EXPECT_EQ(h.Field().strGain, "10");
    EXPECT_EQ(h.Field().nOffset, -2250);
    EXPECT_EQ(h.Field().nMaximum, 7750);
    EXPECT_EQ(h.Field().nMinimum, -250);
    EXPECT_EQ(h.m_nPendingGain, 0) << "the pass consumed it";
}

TEST(ScalingModelSensor, PresetsNoSensorAndTheSameSensorAgain) {
    struct Row {
        int nUnit, nResolution, nMin, nMax;
        Gain gain;
        int nSpin;
    };
    const Row rows[] = {{0, 0, -50, 200, G(0.25), 25},
                        {0, 1, -500, 2000, G(2.5), 250},
                        {1, 0, -58, 392, G(0.45), 45},
                        {1, 1, -580, 3920, G(4.5), 450}};
    for (const Row& row : rows) {
        ScalingModel m = Started(0, 0, 1000, 1, 0);
        m.m_nPt100Unit = row.nUnit;
        m.m_nPt100Resolution = row.nResolution;
        m.OnSensorChange(3);
        ExpectFields(m, row.nMin, row.nMax, row.gain, row.nMin, "preset");
        EXPECT_EQ(m.Field().nSpin, row.nSpin);
    }
    // A unit click applies the presets.
    ScalingModel p = Started(3, 0, 0, 1, 0);
    ExpectFields(p, -500, 2000, G(2.5), -500, "PT100 opens with its presets");
    EXPECT_EQ(p.Field().strGain, " 2.50");
    EXPECT_TRUE(p.OnUnitClick(1).bModified);
    ExpectFields(p, -580, 3920, G(4.5), -580, "Fahrenheit x 0.1");
    p.OnResolutionClick(0);
    ExpectFields(p, -58, 392, G(0.45), -58, "Fahrenheit x 1");

    // PT100 to 4..20 mA keeps the minimum: 0.45 x 1.25 = 0.5625 -> 0.56.
    p.OnSensorChange(2);
    ExpectFields(p, -58, 390, G(0.56), -170, "PT100 to 4..20 mA");

    // No sensor and back: the minimum becomes the offset.
    ScalingModel n = Started(0, 0, 1000, 1, 0);
    n.OnSensorChange(4);
    n.OnOffsetTyped(300);
    n.OnSensorChange(0);
    EXPECT_EQ(n.Field().nMinimum, 300);
    // No sensor to 4..20 mA: minimum = maximum - 800 x gain.
    n.OnSensorChange(4);
    n.OnSensorChange(2);
    EXPECT_EQ(n.Field().nMinimum, 1300 - 800);

    // The same sensor again changes nothing.
    ScalingModel s = Started(1, 0, 1000, 1, 0);
    const ScalingModel::Reaction r = s.OnSensorChange(1);
    EXPECT_FALSE(r.bModified);
    EXPECT_EQ(r.nFields, 0u);
}

TEST(ScalingModelBadInput, DamagedValuesAreClampedAndAnUnknownSensorDoesNothing) {
    ScalingModel m = Started(9, -30000, 30000, 99, 20000);
    EXPECT_EQ(m.Field().nSelection, -1) << "no entry for sensor 9";
    ExpectFields(m, -10000, 20000, G(10), 10000, "clamped at start");
    EXPECT_EQ(m.Field().strGain, "10");
    EXPECT_EQ(m.Field().nSpin, 1000);
    EXPECT_EQ(m.m_nSensor, 9) << "kept until the user picks a sensor";
    const ScalingModel::Fields before = m.Field();
    m.OnMinimumTyped(0);
    m.OnMaximumTyped(100);
    EXPECT_EQ(m.Field().nGain, before.nGain) << "no range reaction";
    m.FixRangeAndGain();
    EXPECT_EQ(m.m_nSensor, 9);
    ScalingModel d = Started(0, 0, 1000, 1, 0);
    d.m_nDecimals = 8;
    d.Start();
    EXPECT_EQ(d.Field().nDecimals, 3);
}

}  // namespace
