#pragma once

#include <cstdint>
#include <string>

// The analog sensor scaling group of the analog pages without any widget:
// the sensor, the measuring range (minimum, maximum) and the linear scaling
// (gain, offset) that describe the same relation, the PT100 unit and
// resolution, and the message-text decimals. It keeps range and scaling
// consistent as the user types in either view and normalises them before
// they are stored.
//
// The group holds two copies of its values: the page members that the block
// properties carry, and the fields the controls show. Reactions read and
// write the fields; the page's data exchange moves fields into members;
// FixRangeAndGain, which runs after that exchange, writes both. Every write
// into a field passes its clamp, whoever makes it.
//
// Gains are kept as exact decimals in units of 0.00001 (the scaling's
// factors 0.001 and 0.00125 and the two-decimal gains all fit), so that a
// typed 2.01 is 2010 thousandths and not the 2009 of a binary double.
class ScalingModel {
public:
    using Gain = int64_t;
    static constexpr Gain kGainUnit = 100000;  // units of one whole gain

    enum Sensor { kVoltage = 0, kCurrent = 1, kCurrent4To20 = 2, kPt100 = 3, kNoSensor = 4 };

    // Fields that an operation wrote (the page shows them again).
    enum FieldBit : unsigned {
        kMinimumField = 1u << 0,
        kMaximumField = 1u << 1,
        kGainField = 1u << 2,
        kSpinField = 1u << 3,  // the hidden gain spin position (gain x 100)
        kOffsetField = 1u << 4,
        kDecimalsField = 1u << 5,
        kAllFields = 0x3Fu,
    };
    struct Reaction {
        unsigned nFields = 0;
        bool bModified = false;
    };

    // The fields as the controls show them. nSelection is the sensor list's
    // selection (-1 for none, as for a damaged sensor index).
    struct Fields {
        int nSelection = 0;
        int nMinimum = 0;
        int nMaximum = 1000;
        Gain nGain = kGainUnit;
        std::string strGain = " 1.00";
        int nSpin = 100;
        int nOffset = 0;
        int nDecimals = 0;
    };

    // Gains of -10..10 on the comparator, PI and PWM pages; 0..10 on the ramp page.
    explicit ScalingModel(bool bNegativeGain = true) : m_bNegativeGain(bNegativeGain) {}

    // ---- Exact arithmetic of the group.
    // An integer n rounded to a multiple of ten by its last digit r (the sign
    // of n): r >= 5 adds 10 - r, otherwise r is removed.
    static int64_t RoundToTens(int64_t n);
    // RoundTenths(x) for x = offset + gain x 1000: x x 10 truncated, rounded
    // to tens, divided by ten (half up above zero, toward zero below).
    static int RoundTenths(int nOffset, Gain gain);
    // RoundGain of a gain given in thousandths truncated: the gain of two
    // decimals and the rounding digit (the remainder of the thousandths).
    struct RoundedGain {
        Gain gain = 0;
        int nDigit = 0;
    };
    static RoundedGain RoundGain(int64_t nThousandths);
    // The spin position of a gain in the three forms: after a typed gain
    // (halves away from zero), after a range change (+-1000 beyond +-10,
    // else the rounded gain), and everywhere else (truncation).
    static int SpinAfterTyping(Gain gain);
    static int SpinAfterRangeChange(Gain gain);
    static int SpinTruncated(Gain gain);
    // Gains and their texts: "%5.2f", the form with trailing zeros and a
    // trailing decimal point removed, and a gain from a text (digits, one
    // point, a leading minus; anything else ends the number; empty is 0).
    static std::string FormatFixed(Gain gain);
    static std::string FormatTrimmed(Gain gain);
    static Gain ParseGain(const std::string& strText);
    static Gain GainFromDouble(double dGain);
    static double GainToDouble(Gain gain) { return double(gain) / double(kGainUnit); }
    // The sample of the decimals field: "+12345" .. "+12.345", empty otherwise.
    static std::string DecimalsExample(int nDecimals);

    // ---- The group's start (the page's initialisation): pending values
    // cleared, the fields from the members through their clamps, the spin
    // from the gain, and the PT100 presets or the gain in "%5.2f".
    Reaction Start();

    // ---- Reactions to the user's own typing or spin step. The widget layer
    // calls them only for those: values the group writes itself start none.
    // The typed value is first clamped, then the other side recomputed.
    Reaction OnMinimumTyped(int nValue);
    Reaction OnMaximumTyped(int nValue);
    Reaction OnOffsetTyped(int nValue);
    Reaction OnGainTyped(const std::string& strText);
    // A step of the gain spin to the position: the gain shows it x 0.01
    // in "%5.2f", which then reacts as a typed gain.
    Reaction OnGainSpin(int nPosition);
    Reaction OnDecimalsTyped(int nValue);

    // A new selection of the sensor list.
    Reaction OnSensorChange(int nSelection);
    // A click on a unit (1087, 1088) or resolution (1089, 1090) button.
    Reaction OnUnitClick(int nUnit);
    Reaction OnResolutionClick(int nResolution);
    // Writes the presets of the stored unit and resolution into the fields.
    Reaction SetPt100Defaults();
    // The consistency pass (steps A and B) by the list's selection; writes
    // fields and members.
    Reaction FixRangeAndGain();

    // ---- The field clamps (every write into a field goes through them).
    Reaction ClampMinimumEdit();
    Reaction ClampMaximumEdit();
    Reaction ClampOffsetEdit();
    Reaction ClampDecimalsEdit();
    Reaction ClampGainEdit();

    const Fields& Field() const { return m_fields; }
    bool NegativeGain() const { return m_bNegativeGain; }
    Gain GainMinimum() const { return m_bNegativeGain ? -10 * kGainUnit : 0; }

    // ---- Members (the block's values).
    int m_nSensor = 0;
    int m_nRangeMin = 0;
    int m_nRangeMax = 1000;
    double m_dGain = 1.0;
    int m_nGainHundredths = 0;
    int m_nOffset = 0;
    int m_nPt100Unit = 0;
    int m_nPt100Resolution = 1;
    int m_nDecimals = 0;

    // ---- Pending corrections: what a reaction had to limit or round.
    int m_nPendingMaximum = 0;
    int m_nPendingMinimum = 0;
    Gain m_nPendingGain = 0;
    int m_nRoundingDigit = 0;
    int m_nPendingOffset = 0;
    void ClearPending();

private:
    // Field writes through the clamps.
    void SetMinimum(int nValue, Reaction& r);
    void SetMaximum(int nValue, Reaction& r);
    void SetOffset(int nValue, Reaction& r);
    void SetSpin(int nValue, Reaction& r);
    void SetGain(Gain gain, std::string strText, Reaction& r);
    // Range recomputed from gain and offset (the gain and offset reactions).
    void RangeFromGainAndOffset(Reaction& r);
    // Gain (and for 4..20 mA the offset) from the range (the range reactions).
    void GainFromRange(int nSpan, bool bCurrent4To20, Reaction& r);

    bool m_bNegativeGain;
    Fields m_fields;
};
