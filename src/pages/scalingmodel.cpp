#include "pages/scalingmodel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

using Gain = ScalingModel::Gain;

constexpr int kRangeLow = -10000;
constexpr int kRangeHigh = 20000;
constexpr int kOffsetLimit = 10000;
constexpr int kDecimalsHigh = 3;
constexpr Gain kGainLimit = 10 * ScalingModel::kGainUnit;
constexpr int kSpinLimit = 1000;
// Units of a gain in one thousandth.
constexpr Gain kUnitsPerThousandth = ScalingModel::kGainUnit / 1000;

bool OutsideRange(int n) { return n < kRangeLow || n > kRangeHigh; }
bool OutsideOffset(int n) { return n < -kOffsetLimit || n > kOffsetLimit; }
bool IsVoltageOrCurrent(int nSensor) {
    return nSensor == ScalingModel::kVoltage || nSensor == ScalingModel::kCurrent;
}
bool KeepsRangeFromGain(int nSensor) {
    return IsVoltageOrCurrent(nSensor) || nSensor == ScalingModel::kNoSensor;
}

// Thousandths of a gain, truncated.
int64_t Thousandths(Gain gain) { return gain / kUnitsPerThousandth; }

// n - gain x k, truncated (k = 200, 800 or 1000).
int MinusGainTimes(int n, Gain gain, int k) {
    return int((int64_t(n) * ScalingModel::kGainUnit - gain * k) / ScalingModel::kGainUnit);
}

struct Pt100Preset {
    int nMinimum;
    int nMaximum;
    Gain gain;
    int nSpin;
};
// By unit (Celsius, Fahrenheit) and resolution ("x 1", "x 0.1"); the offset equals the minimum.
constexpr Pt100Preset kPt100Presets[2][2] = {
    {{-50, 200, 25000, 25}, {-500, 2000, 250000, 250}},
    {{-58, 392, 45000, 45}, {-580, 3920, 450000, 450}},
};

}  // namespace

// ---- Arithmetic

int64_t ScalingModel::RoundToTens(int64_t n) {
    const int64_t r = n % 10;
    return r >= 5 ? n + 10 - r : n - r;
}

int ScalingModel::RoundTenths(int nOffset, Gain gain) {
    // (offset + gain x 1000) x 10 = (offset x 100 + units) / 10.
    const int64_t t = (int64_t(nOffset) * 100 + gain) / 10;
    return int(RoundToTens(t) / 10);
}

ScalingModel::RoundedGain ScalingModel::RoundGain(int64_t nThousandths) {
    return {RoundToTens(nThousandths) * kUnitsPerThousandth, int(nThousandths % 10)};
}

int ScalingModel::SpinAfterTyping(Gain gain) {
    int64_t t = Thousandths(gain);
    const int64_t r = t % 10;
    if (r >= 5)
        t += 10 - r;
    else if (r <= -5)
        t -= 10 + r;
    else
        t -= r;
    return int(t / 10);
}

int ScalingModel::SpinAfterRangeChange(Gain gain) {
    if (gain > kGainLimit) return kSpinLimit;
    if (gain < -kGainLimit) return -kSpinLimit;
    return int(RoundToTens(Thousandths(gain)) / 10);
}

int ScalingModel::SpinTruncated(Gain gain) { return int(Thousandths(gain) / 10); }

std::string ScalingModel::FormatFixed(Gain gain) {
    // Hundredths rounded half away from zero, as printf shows an exact decimal.
    const int64_t nHundredths = (gain >= 0 ? gain + 500 : gain - 500) / 1000;
    const int64_t nAbs = nHundredths < 0 ? -nHundredths : nHundredths;
    char sz[32];
    std::snprintf(sz, sizeof sz, "%s%lld.%02lld", nHundredths < 0 ? "-" : "", (long long)(nAbs / 100),
                  (long long)(nAbs % 100));
    std::string strText(sz);
    if (strText.size() < 5) strText.insert(0, 5 - strText.size(), ' ');
    return strText;
}

std::string ScalingModel::FormatTrimmed(Gain gain) {
    const Gain nAbs = gain < 0 ? -gain : gain;
    char sz[32];
    std::snprintf(sz, sizeof sz, "%s%lld.%05lld", gain < 0 ? "-" : "", (long long)(nAbs / kGainUnit),
                  (long long)(nAbs % kGainUnit));
    std::string strText(sz);
    while (strText.back() == '0') strText.pop_back();
    if (strText.back() == '.') strText.pop_back();
    return strText;
}

ScalingModel::Gain ScalingModel::ParseGain(const std::string& strText) {
    size_t i = 0;
    while (i < strText.size() && strText[i] == ' ') ++i;
    const bool bNegative = i < strText.size() && strText[i] == '-';
    if (bNegative) ++i;
    Gain nWhole = 0;
    for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i)
        nWhole = std::min<Gain>(nWhole * 10 + (strText[i] - '0'), Gain(1) << 40);
    Gain nFraction = 0;
    if (i < strText.size() && strText[i] == '.') {
        Gain nPlace = kGainUnit / 10;
        for (++i; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i, nPlace /= 10)
            nFraction += (strText[i] - '0') * nPlace;
    }
    const Gain gain = nWhole * kGainUnit + nFraction;
    return bNegative ? -gain : gain;
}

ScalingModel::Gain ScalingModel::GainFromDouble(double dGain) {
    if (!std::isfinite(dGain)) return 0;
    const double dUnits = std::clamp(dGain * double(kGainUnit), -1e15, 1e15);
    return Gain(std::llround(dUnits));
}

std::string ScalingModel::DecimalsExample(int nDecimals) {
    static const char* const kSamples[] = {"+12345", "+1234.5", "+123.45", "+12.345"};
    return nDecimals >= 0 && nDecimals <= kDecimalsHigh ? kSamples[nDecimals] : "";
}

// ---- Field writes

void ScalingModel::SetMinimum(int nValue, Reaction& r) {
    m_fields.nMinimum = std::clamp(nValue, kRangeLow, kRangeHigh);
    r.nFields |= kMinimumField;
}

void ScalingModel::SetMaximum(int nValue, Reaction& r) {
    m_fields.nMaximum = std::clamp(nValue, kRangeLow, kRangeHigh);
    r.nFields |= kMaximumField;
}

void ScalingModel::SetOffset(int nValue, Reaction& r) {
    m_fields.nOffset = std::clamp(nValue, -kOffsetLimit, kOffsetLimit);
    r.nFields |= kOffsetField;
}

void ScalingModel::SetSpin(int nValue, Reaction& r) {
    m_fields.nSpin = nValue;
    r.nFields |= kSpinField;
}

void ScalingModel::SetGain(Gain gain, std::string strText, Reaction& r) {
    m_fields.nGain = gain;
    m_fields.strGain = std::move(strText);
    r.nFields |= kGainField;
    ClampGainEdit();
}

ScalingModel::Reaction ScalingModel::ClampMinimumEdit() {
    Reaction r;
    if (OutsideRange(m_fields.nMinimum)) SetMinimum(m_fields.nMinimum, r);
    return r;
}

ScalingModel::Reaction ScalingModel::ClampMaximumEdit() {
    Reaction r;
    if (OutsideRange(m_fields.nMaximum)) SetMaximum(m_fields.nMaximum, r);
    return r;
}

ScalingModel::Reaction ScalingModel::ClampOffsetEdit() {
    Reaction r;
    if (OutsideOffset(m_fields.nOffset)) SetOffset(m_fields.nOffset, r);
    return r;
}

ScalingModel::Reaction ScalingModel::ClampDecimalsEdit() {
    Reaction r;
    if (m_fields.nDecimals > kDecimalsHigh) {
        m_fields.nDecimals = kDecimalsHigh;
        r.nFields |= kDecimalsField;
    }
    return r;
}

ScalingModel::Reaction ScalingModel::ClampGainEdit() {
    Reaction r;
    if (m_fields.nGain > kGainLimit) {
        m_fields.nGain = kGainLimit;
        m_fields.strGain = "10";
        SetSpin(kSpinLimit, r);
    } else if (m_fields.nGain < GainMinimum()) {
        m_fields.nGain = GainMinimum();
        m_fields.strGain = m_bNegativeGain ? "-10" : "0";
        SetSpin(m_bNegativeGain ? -kSpinLimit : 0, r);
    } else {
        return r;
    }
    r.nFields |= kGainField;
    return r;
}

void ScalingModel::ClearPending() {
    m_nPendingMaximum = 0;
    m_nPendingMinimum = 0;
    m_nPendingGain = 0;
    m_nRoundingDigit = 0;
    m_nPendingOffset = 0;
}

// ---- Start

ScalingModel::Reaction ScalingModel::Start() {
    ClearPending();
    Reaction r;
    m_fields.nSelection = m_nSensor >= kVoltage && m_nSensor <= kNoSensor ? m_nSensor : -1;
    SetMinimum(m_nRangeMin, r);
    SetMaximum(m_nRangeMax, r);
    SetOffset(m_nOffset, r);
    m_fields.nDecimals = m_nDecimals;
    ClampDecimalsEdit();
    const Gain gain = GainFromDouble(m_dGain);
    SetSpin(SpinTruncated(gain), r);
    if (m_nSensor == kPt100) {
        const Reaction preset = SetPt100Defaults();
        r.nFields |= preset.nFields;
    } else {
        SetGain(gain, FormatFixed(gain), r);
    }
    r.nFields = kAllFields;
    return r;
}

// ---- Typing

void ScalingModel::RangeFromGainAndOffset(Reaction& r) {
    const Gain gain = m_fields.nGain;
    const int nOffset = m_fields.nOffset;
    const int nSelection = m_fields.nSelection;
    if (KeepsRangeFromGain(nSelection)) {
        const int nMaximum = RoundTenths(nOffset, gain);
        SetMinimum(nOffset, r);
        SetMaximum(nMaximum, r);
        m_nPendingMaximum = nMaximum;
        m_nPendingMinimum = nOffset;
    } else if (nSelection == kCurrent4To20 && m_nSensor == kCurrent4To20) {
        const int nMaximum = RoundTenths(nOffset, gain);
        const int nMinimum = MinusGainTimes(nMaximum, gain, 800);
        SetMaximum(nMaximum, r);
        SetMinimum(nMinimum, r);
        m_nPendingMaximum = nMaximum;
        m_nPendingMinimum = nMinimum;
    }
    m_nRoundingDigit = 0;
    m_nPendingOffset = 0;
    m_nPendingGain = 0;
}

ScalingModel::Reaction ScalingModel::OnGainTyped(const std::string& strText) {
    Reaction r;
    SetGain(ParseGain(strText), strText, r);
    if (m_fields.strGain == strText) r.nFields &= ~unsigned(kGainField);
    r.bModified = true;
    if (m_fields.nSelection == kPt100) return r;
    RangeFromGainAndOffset(r);
    SetSpin(SpinAfterTyping(m_fields.nGain), r);
    return r;
}

ScalingModel::Reaction ScalingModel::OnGainSpin(int nPosition) {
    Reaction r;
    m_fields.nSpin = nPosition;
    const Gain gain = Gain(nPosition) * (kGainUnit / 100);
    const std::string strText = FormatFixed(gain);
    r = OnGainTyped(strText);
    r.nFields |= kGainField;
    return r;
}

ScalingModel::Reaction ScalingModel::OnOffsetTyped(int nValue) {
    Reaction r;
    SetOffset(nValue, r);
    if (m_fields.nOffset == nValue) r.nFields &= ~unsigned(kOffsetField);
    if (m_fields.nSelection == kPt100) return r;
    RangeFromGainAndOffset(r);
    r.bModified = true;
    return r;
}

void ScalingModel::GainFromRange(int nSpan, bool bCurrent4To20, Reaction& r) {
    // Thousandths of span x 0.001 or span x 0.00125, truncated.
    const int64_t nThousandths = bCurrent4To20 ? int64_t(nSpan) * 125 / 100 : nSpan;
    const RoundedGain rounded = RoundGain(nThousandths);
    // The spin first: the gain's clamp then sets it to its limit with the gain's text.
    SetSpin(SpinAfterRangeChange(rounded.gain), r);
    SetGain(rounded.gain, FormatTrimmed(rounded.gain), r);
    m_nPendingGain = rounded.gain;
    m_nRoundingDigit = rounded.nDigit;
    m_nPendingMaximum = 0;
    m_nPendingMinimum = 0;
    if (bCurrent4To20) {
        const int nOffset = MinusGainTimes(m_fields.nMaximum, rounded.gain, 1000);
        SetOffset(nOffset, r);
        m_nPendingOffset = nOffset;
    }
}

ScalingModel::Reaction ScalingModel::OnMinimumTyped(int nValue) {
    Reaction r;
    SetMinimum(nValue, r);
    if (m_fields.nMinimum == nValue) r.nFields &= ~unsigned(kMinimumField);
    const int nMinimum = m_fields.nMinimum;
    if (IsVoltageOrCurrent(m_nSensor)) {
        m_nPendingOffset = nMinimum;
        SetOffset(nMinimum, r);
        GainFromRange(m_fields.nMaximum - nMinimum, false, r);
    } else if (m_nSensor == kCurrent4To20) {
        GainFromRange(m_fields.nMaximum - nMinimum, true, r);
    } else {
        return r;
    }
    r.bModified = true;
    return r;
}

ScalingModel::Reaction ScalingModel::OnMaximumTyped(int nValue) {
    Reaction r;
    SetMaximum(nValue, r);
    if (m_fields.nMaximum == nValue) r.nFields &= ~unsigned(kMaximumField);
    const int nSelection = m_fields.nSelection;
    if (IsVoltageOrCurrent(nSelection)) {
        GainFromRange(m_fields.nMaximum - m_fields.nOffset, false, r);
        m_nPendingOffset = m_fields.nOffset;
    } else if (nSelection == kCurrent4To20 && m_nSensor == kCurrent4To20) {
        GainFromRange(m_fields.nMaximum - m_fields.nMinimum, true, r);
    } else {
        return r;
    }
    r.bModified = true;
    return r;
}

ScalingModel::Reaction ScalingModel::OnDecimalsTyped(int nValue) {
    Reaction r;
    m_fields.nDecimals = nValue;
    r.nFields |= ClampDecimalsEdit().nFields;
    r.bModified = true;
    return r;
}

// ---- PT100 and sensor

ScalingModel::Reaction ScalingModel::SetPt100Defaults() {
    Reaction r;
    const Pt100Preset& p = kPt100Presets[m_nPt100Unit == 1 ? 1 : 0][m_nPt100Resolution == 0 ? 0 : 1];
    SetMinimum(p.nMinimum, r);
    SetMaximum(p.nMaximum, r);
    SetGain(p.gain, FormatFixed(p.gain), r);
    SetSpin(p.nSpin, r);
    SetOffset(p.nMinimum, r);
    return r;
}

ScalingModel::Reaction ScalingModel::OnUnitClick(int nUnit) {
    m_nPt100Unit = nUnit;
    Reaction r = SetPt100Defaults();
    r.bModified = true;
    return r;
}

ScalingModel::Reaction ScalingModel::OnResolutionClick(int nResolution) {
    m_nPt100Resolution = nResolution;
    Reaction r = SetPt100Defaults();
    r.bModified = true;
    return r;
}

ScalingModel::Reaction ScalingModel::OnSensorChange(int nSelection) {
    Reaction r;
    const int nOld = m_nSensor;
    m_fields.nSelection = nSelection;
    m_nSensor = nSelection;
    if (nSelection == nOld) return r;
    r.bModified = true;
    const auto merge = [&r](const Reaction& other) { r.nFields |= other.nFields; };
    if (nSelection == kPt100) merge(SetPt100Defaults());
    if (nOld != kNoSensor) merge(FixRangeAndGain());

    const Gain gain = m_fields.nGain;
    const int nMaximum = m_fields.nMaximum;
    const int nMinimum = m_fields.nMinimum;
    const int nOffset = m_fields.nOffset;
    if (IsVoltageOrCurrent(nSelection)) {
        if (nOld == kCurrent4To20) {
            const RoundedGain g = RoundGain(gain * 8 / 10 / kUnitsPerThousandth);
            m_nRoundingDigit = g.nDigit;
            const int o = MinusGainTimes(nMaximum, g.gain, 1000);
            SetMinimum(o, r);
            SetOffset(o, r);
            m_nPendingOffset = o;
            SetGain(g.gain, FormatTrimmed(g.gain), r);
            SetSpin(int(Thousandths(g.gain) / 10), r);
            merge(FixRangeAndGain());
        } else if (nOld == kNoSensor) {
            SetMinimum(nOffset, r);
        }
    } else if (nSelection == kCurrent4To20) {
        if (IsVoltageOrCurrent(nOld)) {
            const RoundedGain g = RoundGain(gain * 125 / 100 / kUnitsPerThousandth);
            SetMinimum(MinusGainTimes(nMaximum, g.gain, 800), r);
            SetOffset(MinusGainTimes(nMaximum, g.gain, 1000), r);
            m_nPendingGain = g.gain;
            m_nPendingMaximum = 0;
            const Gain shown = std::clamp(g.gain, -kGainLimit, kGainLimit);
            SetSpin(SpinTruncated(shown), r);
            SetGain(shown, FormatTrimmed(shown), r);
            merge(FixRangeAndGain());
        } else if (nOld == kPt100) {
            // gain x 1.25 limited to -10..10, then rounded to two decimals.
            const Gain scaled = std::clamp(gain * 125 / 100, -kGainLimit, kGainLimit);
            const RoundedGain g = RoundGain(Thousandths(scaled));
            SetGain(g.gain, FormatTrimmed(g.gain), r);
            SetOffset(MinusGainTimes(nMinimum, g.gain, 200), r);
            SetMaximum(MinusGainTimes(nMinimum, -g.gain, 800), r);
            SetSpin(int(Thousandths(g.gain) / 10), r);
        } else if (nOld == kNoSensor) {
            SetMinimum(MinusGainTimes(nMaximum, gain, 800), r);
        }
    }
    return r;
}

// ---- Consistency pass

ScalingModel::Reaction ScalingModel::FixRangeAndGain() {
    Reaction r;
    const int nSelection = m_fields.nSelection;
    const auto storeGain = [this, &r](Gain gain) {
        SetGain(gain, FormatTrimmed(gain), r);
        m_dGain = GainToDouble(m_fields.nGain);
        SetSpin(SpinTruncated(m_fields.nGain), r);
        m_nGainHundredths = int(m_fields.nGain / (kGainUnit / 100));
    };
    if (OutsideRange(m_nPendingMaximum) || OutsideRange(m_nPendingMinimum)) {
        if (KeepsRangeFromGain(nSelection)) {
            storeGain(Gain(m_fields.nMaximum - m_fields.nOffset) * kUnitsPerThousandth);
        } else if (nSelection == kCurrent4To20) {
            storeGain(Gain(m_fields.nMaximum - m_fields.nMinimum) * 125);
            SetOffset(MinusGainTimes(m_fields.nMaximum, m_fields.nGain, 1000), r);
            m_nOffset = m_fields.nOffset;
        }
        m_nPendingMaximum = 0;
        m_nPendingMinimum = 0;
    }
    if (m_nPendingGain > kGainLimit || m_nPendingGain < -kGainLimit || m_nRoundingDigit != 0 ||
        OutsideOffset(m_nPendingOffset)) {
        const Gain gain = m_fields.nGain;
        const int nOffset = m_fields.nOffset;
        if (KeepsRangeFromGain(nSelection) || nSelection == kCurrent4To20) {
            SetSpin(SpinTruncated(gain), r);
            m_nGainHundredths = int(gain / (kGainUnit / 100));
        }
        if (KeepsRangeFromGain(nSelection)) {
            if (OutsideOffset(m_nPendingOffset)) {
                SetMinimum(nOffset, r);
                m_nRangeMin = m_fields.nMinimum;
            }
            SetMaximum(RoundTenths(nOffset, gain), r);
            m_nRangeMax = m_fields.nMaximum;
        } else if (nSelection == kCurrent4To20) {
            const int nMaximum = RoundTenths(nOffset, gain);
            SetMaximum(nMaximum, r);
            SetMinimum(MinusGainTimes(nMaximum, gain, 800), r);
            m_nRangeMax = m_fields.nMaximum;
            m_nRangeMin = m_fields.nMinimum;
        }
        m_nPendingGain = 0;
        m_nRoundingDigit = 0;
        m_nPendingOffset = 0;
    }
    return r;
}
