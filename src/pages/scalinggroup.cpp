#include "pages/scalinggroup.h"

#include "pages/dataexchange.h"

namespace {

using namespace ScalingControl;

constexpr int kRangeControls[] = {kMinimumLabel, kMaximumLabel, kGainLabel, kOffsetLabel,
                                  kMinimum,      kMaximum,      kGain,      kOffset,
                                  kMinimumSpin,  kMaximumSpin,  kGainSpin,  kOffsetSpin};
constexpr int kPt100Controls[] = {kUnitGroup,       kCelsius,     kFahrenheit,
                                  kResolutionGroup, kResolution1, kResolution01};
constexpr int kRecordedControls[] = {kRangeGroup, kMinimumLabel, kMinimum,        kMinimumSpin, kMaximumLabel,
                                     kMaximum,    kMaximumSpin,  kParameterGroup, kGainLabel,   kGain,
                                     kGainSpin,   kOffsetLabel,  kOffset,         kOffsetSpin};
// The parameter controls and the range controls whose places they take for "No sensor".
constexpr std::pair<int, int> kMoves[] = {
    {kParameterGroup, kRangeGroup}, {kGainLabel, kMinimumLabel},   {kGain, kMinimum},
    {kGainSpin, kMinimumSpin},      {kOffsetLabel, kMaximumLabel}, {kOffset, kMaximum},
    {kOffsetSpin, kMaximumSpin}};
constexpr int kHiddenForNoSensor[] = {kRangeGroup,   kMinimumLabel, kMinimum,    kMinimumSpin,
                                      kMaximumLabel, kMaximum,      kMaximumSpin};

int IntOf(const IDialogControls& c, int nId) { return c.GetText(nId).trimmed().toInt(); }

}  // namespace

QStringList CScalingGroup::SensorTexts(bool bPt100Only) {
    return {QStringLiteral("0 ... 10 V"), QStringLiteral("0 ... 20 mA"), QStringLiteral("4 ... 20 mA"),
            bPt100Only ? QStringLiteral("PT100") : QStringLiteral("PT100/PT1000"),
            QStringLiteral("No sensor")};
}

std::vector<int> CScalingGroup::TabChainHead() {
    using namespace ScalingControl;
    return {PageControl::kName, kSensor,     kMinimum,     kMaximum,     kGain, kOffset,
            kCelsius,           kFahrenheit, kResolution1, kResolution01};
}

void CScalingGroup::Exchange(CDataExchange& dx) {
    ScalingModel& m = m_model;
    DDX_CBIndex(dx, kSensor, m.m_nSensor);
    DDX_Text(dx, kMinimum, m.m_nRangeMin);
    DDX_Text(dx, kMaximum, m.m_nRangeMax);
    DDX_Text(dx, kGainSpinPosition, m.m_nGainHundredths);
    DDV_MinMaxInt(dx, m.m_nGainHundredths, -1000, 1000);
    DDX_Text(dx, kGain, m.m_dGain);
    DDX_Text(dx, kOffset, m.m_nOffset);
    DDX_Text(dx, kDecimals, m.m_nDecimals);
    DDX_Radio(dx, {kCelsius, kFahrenheit}, m.m_nPt100Unit);
    DDX_Radio(dx, {kResolution1, kResolution01}, m.m_nPt100Resolution);
}

// ---- Start and layout

void CScalingGroup::Start(IDialogControls& c) {
    c.SetSpinRange(kMinimumSpin, -10000, 20000);
    c.SetSpinRange(kMaximumSpin, -10000, 20000);
    c.SetSpinRange(kGainSpin, -1000, 1000);
    c.SetSpinRange(kOffsetSpin, -10000, 10000);
    c.SetSpinRange(kDecimalsSpin, 0, 3);
    c.LimitText(kDecimals, 1);
    const ScalingModel::Reaction r = m_model.Start();
    ShowFields(c, r.nFields);
    c.SetCurSel(kSensor, m_model.Field().nSelection);
    SaveRangeLayout(c);
    ShowSensorControls(c);
}

void CScalingGroup::SaveRangeLayout(const IDialogControls& c) {
    for (int nId : kRecordedControls) m_places[nId] = c.ControlRect(nId);
}

void CScalingGroup::LayoutForSensor(IDialogControls& c) const {
    const bool bNoSensor = m_model.Field().nSelection == ScalingModel::kNoSensor;
    for (int nId : kHiddenForNoSensor) c.ShowControl(nId, !bNoSensor);
    for (const auto& [nId, nPlaceOf] : kMoves) {
        const auto it = m_places.find(bNoSensor ? nPlaceOf : nId);
        if (it != m_places.end()) c.MoveControl(nId, it->second);
        c.ShowControl(nId, true);
    }
}

void CScalingGroup::ShowSensorControls(IDialogControls& c) const {
    const bool bPt100 = m_model.Field().nSelection == ScalingModel::kPt100;
    for (int nId : kRangeControls) c.EnableControl(nId, !bPt100);
    for (int nId : kPt100Controls) c.ShowControl(nId, bPt100);
}

// ---- Fields

void CScalingGroup::ShowFields(IDialogControls& c, unsigned nFields) const {
    const ScalingModel::Fields& f = m_model.Field();
    if (nFields & ScalingModel::kMinimumField) c.SetText(kMinimum, QString::number(f.nMinimum));
    if (nFields & ScalingModel::kMaximumField) c.SetText(kMaximum, QString::number(f.nMaximum));
    if (nFields & ScalingModel::kGainField) c.SetText(kGain, QString::fromStdString(f.strGain));
    if (nFields & ScalingModel::kSpinField) c.SetText(kGainSpinPosition, QString::number(f.nSpin));
    if (nFields & ScalingModel::kOffsetField) c.SetText(kOffset, QString::number(f.nOffset));
    if (nFields & ScalingModel::kDecimalsField) c.SetText(kDecimals, QString::number(f.nDecimals));
    if (nFields & ScalingModel::kDecimalsField)
        c.SetText(kDecimalsSample, QString::fromStdString(ScalingModel::DecimalsExample(f.nDecimals)));
}

void CScalingGroup::Show(IDialogControls& c, const ScalingModel::Reaction& r) {
    ShowFields(c, r.nFields);
    if (r.bModified) m_page.SetModified();
}

// ---- Handlers

void CScalingGroup::OnSensorChange(IDialogControls& c) {
    const ScalingModel::Reaction r = m_model.OnSensorChange(c.GetCurSel(kSensor));
    if (!r.bModified) return;
    ShowSensorControls(c);
    LayoutForSensor(c);
    Show(c, r);
}

void CScalingGroup::OnMinimumChange(IDialogControls& c) {
    Show(c, m_model.OnMinimumTyped(IntOf(c, kMinimum)));
}

void CScalingGroup::OnMaximumChange(IDialogControls& c) {
    Show(c, m_model.OnMaximumTyped(IntOf(c, kMaximum)));
}

void CScalingGroup::OnOffsetChange(IDialogControls& c) { Show(c, m_model.OnOffsetTyped(IntOf(c, kOffset))); }

void CScalingGroup::OnGainChange(IDialogControls& c) {
    // The gain edit may show the locale's decimal comma; the model reads a point.
    Show(c, m_model.OnGainTyped(c.GetText(kGain).replace(QLatin1Char(','), QLatin1Char('.')).toStdString()));
}

void CScalingGroup::OnGainSpin(IDialogControls& c) {
    Show(c, m_model.OnGainSpin(IntOf(c, kGainSpinPosition)));
}

void CScalingGroup::OnDecimalsChange(IDialogControls& c) {
    ScalingModel::Reaction r = m_model.OnDecimalsTyped(IntOf(c, kDecimals));
    Show(c, r);
    // The sample follows the typed digit.
    c.SetText(kDecimalsSample,
              QString::fromStdString(ScalingModel::DecimalsExample(m_model.Field().nDecimals)));
}

void CScalingGroup::OnUnitClick(IDialogControls& c, int nUnit) { Show(c, m_model.OnUnitClick(nUnit)); }

void CScalingGroup::OnResolutionClick(IDialogControls& c, int nResolution) {
    Show(c, m_model.OnResolutionClick(nResolution));
}

void CScalingGroup::FixRangeAndGain(IDialogControls& c) { ShowFields(c, m_model.FixRangeAndGain().nFields); }

// ---- Tooltips

std::vector<PageTip> CScalingGroup::Tips() const {
    return {{kMinimum, -10000, 20000, false},
            {kMaximum, -10000, 20000, false},
            {kOffset, -10000, 10000, false},
            {kDecimals, 0, 3, false},
            {kGain, 0, 0, true}};
}

QString CScalingGroup::GainTipText(const PageTexts& texts) const {
    return DecimalTipText(texts, m_model.NegativeGain() ? -10.0 : 0.0, 10.0);
}
