#pragma once

#include "pages/paramframedata.h"

// Controls of the average value page (dialog 4583).
namespace AvgValControl {
constexpr int kSamplingTime = 1283;
constexpr int kSamples = 1284;
constexpr int kTimeSpin = 1285;
constexpr int kSamplesSpin = 1286;
constexpr int kReference = 1287;
constexpr int kUnit = 1288;
}  // namespace AvgValControl

// The sampling time with its unit and the number of samples of the average
// value block (822). The device takes at most one sample every 10 ms, so a
// sampling time of a few seconds or minutes limits the count; the page keeps
// time, count and the spin ranges within the limits of the unit.
class CAVGVALData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4583;
    enum Unit { kDays = 0, kHours = 1, kMinutes = 2, kSeconds = 3 };
    static constexpr int kMaxSamples = 32767;

    CAVGVALData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CAVGVAL"; }
    bool HasCurrentValueGroup() const override { return true; }

    // The unit list's entries, filled before any value is exchanged.
    void FillTemplateLists(IDialogControls& c, const PageTexts& texts) const;
    void DoDataExchange(CDataExchange& dx) override;
    // Button 1287 hidden, the limits of the stored unit applied.
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;

    // A new selection of the unit list: the time and the count brought into
    // the unit's limits, with the text limit and both spin ranges.
    void OnUnitChange(IDialogControls& c);
    // The user changed the sampling time or the count edit (nEditId): that
    // edit's value and the count are brought into their limits.
    void OnTimeOrCountChange(IDialogControls& c, int nEditId);

    // The largest sampling time of a unit; 0 for an index outside the list.
    static int MaxTime(int nUnit);
    // The largest count for a sampling time in a unit.
    static int MaxSamples(int nUnit, int nTime);

    int m_nSamples = 1;
    int m_nSamplingTime = 1;
    int m_nUnit = 0;
};
