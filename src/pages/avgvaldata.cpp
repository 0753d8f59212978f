#include "pages/avgvaldata.h"

#include <algorithm>

#include "pages/dataexchange.h"
#include "pages/pagetexts.h"

namespace {

// One sample every 10 ms: a minute holds 6000, a second 100.
constexpr int kSamplesPerMinute = 6000;
constexpr int kSamplesPerSecond = 100;
// Minutes up to this many are limited by the sampling rate.
constexpr int kRateLimitedMinutes = 5;

int Value(const IDialogControls& c, int nId) { return c.GetText(nId).trimmed().toInt(); }

void SetValue(IDialogControls& c, int nId, int nValue) { c.SetText(nId, QString::number(nValue)); }

}  // namespace

int CAVGVALData::MaxTime(int nUnit) {
    switch (nUnit) {
        case kDays:
            return 365;
        case kHours:
            return 23;
        case kMinutes:
        case kSeconds:
            return 59;
        default:
            return 0;
    }
}

int CAVGVALData::MaxSamples(int nUnit, int nTime) {
    if (nUnit == kMinutes && nTime <= kRateLimitedMinutes) return nTime * kSamplesPerMinute;
    if (nUnit == kSeconds) return nTime * kSamplesPerSecond;
    return kMaxSamples;
}

void CAVGVALData::FillTemplateLists(IDialogControls& c, const PageTexts& texts) const {
    c.SetEntries(
        AvgValControl::kUnit,
        {texts.Load(4583001, QStringLiteral("Days")), texts.Load(4583002, QStringLiteral("Hours")),
         texts.Load(4583003, QStringLiteral("Minutes")), texts.Load(4583004, QStringLiteral("Seconds"))});
}

void CAVGVALData::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, PageControl::kProtectionAlt, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivityAlt, m_nRetentivity);
    ExchangeName(dx, m_strName);
    DDX_Text(dx, AvgValControl::kSamples, m_nSamples);
    DDX_Text(dx, AvgValControl::kSamplingTime, m_nSamplingTime);
    DDX_CBIndex(dx, AvgValControl::kUnit, m_nUnit);
}

void CAVGVALData::InitControls(IDialogControls& c, const PageTexts&) {
    c.ShowControl(AvgValControl::kReference, false);
    OnUnitChange(c);
}

std::vector<int> CAVGVALData::TabChain(const IDialogControls&) const {
    using namespace AvgValControl;
    return {PageControl::kName,         kSamplingTime, kUnit, kSamples, PageControl::kRetentivityAlt,
            PageControl::kProtectionAlt};
}

void CAVGVALData::OnUnitChange(IDialogControls& c) {
    using namespace AvgValControl;
    const int nUnit = c.GetCurSel(kUnit);
    const int nMaxTime = MaxTime(nUnit);
    // A unit outside the list (a damaged project) sets no limits.
    if (nMaxTime == 0) return;
    c.LimitText(kSamplingTime, nUnit == kDays ? 3 : 2);
    int t = Value(c, kSamplingTime);
    if (t > nMaxTime) SetValue(c, kSamplingTime, t = nMaxTime);
    if (t <= 0) SetValue(c, kSamplingTime, t = 1);
    c.SetSpinRange(kTimeSpin, 1, nMaxTime);

    int n = Value(c, kSamples);
    if (nUnit != kSeconds) {
        if (n > kMaxSamples) SetValue(c, kSamples, n = kMaxSamples);
        if (n <= 0) SetValue(c, kSamples, n = 1);
    }
    const int nMaxSamples = MaxSamples(nUnit, t);
    if (n > nMaxSamples) SetValue(c, kSamples, nMaxSamples);
    c.SetSpinRange(kSamplesSpin, 1, nMaxSamples);
}

void CAVGVALData::OnTimeOrCountChange(IDialogControls& c, int nEditId) {
    using namespace AvgValControl;
    if (nEditId != kSamplingTime && nEditId != kSamples) return;
    const int nUnit = c.GetCurSel(kUnit);
    int t = Value(c, kSamplingTime);
    if (nEditId == kSamplingTime) {
        const int nMaxTime = MaxTime(nUnit);
        if (t <= 0)
            SetValue(c, kSamplingTime, t = 1);
        else if (nMaxTime > 0 && t > nMaxTime)
            SetValue(c, kSamplingTime, t = nMaxTime);
    }
    const int nMaxSamples = std::max(1, MaxSamples(nUnit, t));
    const int n = Value(c, kSamples);
    if (n <= 0)
        SetValue(c, kSamples, 1);
    else if (n > nMaxSamples)
        SetValue(c, kSamples, nMaxSamples);
    c.SetSpinRange(kSamplesSpin, 1, nMaxSamples);
    SetModified();
}
