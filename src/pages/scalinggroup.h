#pragma once

#include <QRect>
#include <QStringList>
#include <map>
#include <vector>

#include "pages/paramframedata.h"
#include "pages/scalingmodel.h"

class CDataExchange;
class IDialogControls;

// Control ids of the analog sensor scaling group (the same on every analog page).
namespace ScalingControl {
constexpr int kSensor = 1082;
constexpr int kRangeGroup = 1083;
constexpr int kParameterGroup = 1084;
constexpr int kUnitGroup = 1085;
constexpr int kResolutionGroup = 1086;
constexpr int kCelsius = 1087;
constexpr int kFahrenheit = 1088;
constexpr int kResolution1 = 1089;
constexpr int kResolution01 = 1090;
constexpr int kMinimum = 1092;
constexpr int kMaximum = 1093;
constexpr int kMinimumSpin = 1094;
constexpr int kMaximumSpin = 1095;
constexpr int kMinimumLabel = 1104;
constexpr int kMaximumLabel = 1105;
constexpr int kGainLabel = 1106;
constexpr int kOffsetLabel = 1107;
constexpr int kGain = 1021;
constexpr int kGainSpin = 1022;
constexpr int kGainSpinPosition = 1028;  // hidden buddy of the gain spin: gain x 100
constexpr int kOffset = 1039;
constexpr int kOffsetSpin = 1040;
constexpr int kDecimals = 1096;
constexpr int kDecimalsSpin = 1097;
constexpr int kDecimalsSample = 1098;
constexpr int kDecimalsLabel = 1351;
}  // namespace ScalingControl

// The scaling group on a page: the group's model (the page's members) shown
// in the page's controls. Each handler reads what the user typed, lets the
// model react, writes back the fields the model changed and marks the page
// modified when the model says so. The widget layer calls the typing
// handlers only for the user's own typing or spin steps.
class CScalingGroup {
public:
    CScalingGroup(ScalingModel& model, CParamPageData& page) : m_model(model), m_page(page) {}

    // The sensor list's entries: index 3 reads "PT100" on the ramp page,
    // "PT100/PT1000" elsewhere.
    static QStringList SensorTexts(bool bPt100Only);
    // The start of an analog page's tab chain: the name, then the group's controls.
    static std::vector<int> TabChainHead();

    // The members' exchange with the controls (sensor, range, spin position
    // with its range check, gain, offset, decimals, unit, resolution).
    void Exchange(CDataExchange& dx);
    // The start of the group in the page's initialisation: spin ranges, the
    // fields from the members, the recorded places, the PT100 state, the
    // decimals sample. LayoutForSensor follows separately.
    void Start(IDialogControls& c);
    void SaveRangeLayout(const IDialogControls& c);
    // "No sensor" puts gain and offset in the places of the hidden range.
    void LayoutForSensor(IDialogControls& c) const;

    // ---- Handlers.
    void OnSensorChange(IDialogControls& c);
    void OnMinimumChange(IDialogControls& c);
    void OnMaximumChange(IDialogControls& c);
    void OnOffsetChange(IDialogControls& c);
    void OnGainChange(IDialogControls& c);
    // The gain spin stepped: its buddy holds the new position.
    void OnGainSpin(IDialogControls& c);
    void OnDecimalsChange(IDialogControls& c);
    void OnUnitClick(IDialogControls& c, int nUnit);
    void OnResolutionClick(IDialogControls& c, int nResolution);
    // The consistency pass; its writes reach the members and the controls.
    void FixRangeAndGain(IDialogControls& c);

    // Tooltips of the range, offset and decimals fields, and the gain's text.
    std::vector<PageTip> Tips() const;
    QString GainTipText(const PageTexts& texts) const;

    ScalingModel& Model() const { return m_model; }

private:
    void Show(IDialogControls& c, const ScalingModel::Reaction& r);
    void ShowFields(IDialogControls& c, unsigned nFields) const;
    void ShowSensorControls(IDialogControls& c) const;

    ScalingModel& m_model;
    CParamPageData& m_page;
    std::map<int, QRect> m_places;
};
