#include "pages/pidata.h"

#include <algorithm>

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

namespace {

using namespace AnalogRowControl;
using namespace PIControl;

struct ParameterSet {
    const char* pszText;
    ScalingModel::Gain kc;
    int nMinutes;
    int nSeconds;
};
constexpr ParameterSet kSets[] = {{"Temperature fast", 50000, 0, 30}, {"Temperature slow", 100000, 2, 0},
                                  {"Pressure 1", 300000, 0, 5},       {"Pressure 2", 120000, 0, 12},
                                  {"Full level 1", 100000, 99, 59},   {"Full level 2", 70000, 0, 20}};
constexpr int kPresetCount = 6;
constexpr ScalingModel::Gain kKcHigh = 9999000;  // 99.99
constexpr int kNoIntegrationMinutes = 99;
constexpr int kNoIntegrationSeconds = 59;
constexpr int kControllerControls[] = {kKcLabel, kKc, kKcSpin};
constexpr int kTimeControls[] = {kMinutes, kMinutesSpin, kSeparator, kSeconds, kSecondsSpin};

int IntOf(const IDialogControls& c, int nId) { return c.GetText(nId).trimmed().toInt(); }

void SetKc(IDialogControls& c, ScalingModel::Gain kc) {
    c.SetText(kKc, QString::fromStdString(
                       ScalingModel::FormatTrimmed(std::clamp<ScalingModel::Gain>(kc, 0, kKcHigh))));
}

}  // namespace

QStringList CPIData::ParameterSetTexts() {
    QStringList texts;
    for (const ParameterSet& set : kSets) texts << QString::fromLatin1(set.pszText);
    return texts << QStringLiteral("User defined");
}

void CPIData::FillTemplateLists(IDialogControls& c) const {
    CAnalogPageData::FillTemplateLists(c);
    c.SetEntries(kParameterSet, ParameterSetTexts());
}

void CPIData::DoDataExchange(CDataExchange& dx) {
    using namespace ScalingControl;
    ExchangeName(dx, m_strName);
    DDX_CBIndex(dx, kSensor, m_nSensor);
    DDX_CBIndex(dx, kParameterSet, m_nParameterSet);
    DDX_Text(dx, kMinimum, m_nRangeMin);
    DDX_Text(dx, kMaximum, m_nRangeMax);
    DDX_Text(dx, kGainSpinPosition, m_nGainHundredths);
    DDV_MinMaxInt(dx, m_nGainHundredths, -1000, 1000);
    DDX_Text(dx, kOffset, m_nOffset);
    DDX_Text(dx, kFirstEdit, m_nSetValue);
    DDX_Text(dx, kSecondEdit, m_nManualOutput);
    DDX_Text(dx, kDecimals, m_nDecimals);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
    DDX_Check(dx, kIntegration, m_bIntegration);
    DDX_Radio(dx, {kCelsius, kFahrenheit}, m_nPt100Unit);
    DDX_Radio(dx, {kResolution1, kResolution01}, m_nPt100Resolution);
    DDX_Radio(dx, {kUpwards, kDownwards}, m_nDirection);
    DDX_Text(dx, kMinutes, m_nTIMinutes);
    DDV_MinMaxInt(dx, m_nTIMinutes, 0, 99);
    DDX_Text(dx, kSeconds, m_nTISeconds);
    DDV_MinMaxInt(dx, m_nTISeconds, 0, 59);
    DDX_Text(dx, kGain, m_dGain);
    DDX_Text(dx, kKc, m_dKC);
}

void CPIData::OnInitDialog(IDialogControls& c, const PageTexts& texts) {
    m_nSavedMinutes = m_nTIMinutes;
    m_nSavedSeconds = m_nTISeconds;
    CAnalogPageData::OnInitDialog(c, texts);
    OnParameterSetChange(c);
}

void CPIData::InitControls(IDialogControls& c, const PageTexts&) {
    const bool bNewer = m_context.IsNewerSeries();
    // The KC spin has no buddy: KC changes only through its steps.
    c.SetSpinRange(kKcSpin, 0, 100);
    c.SetSpinRange(kMinutesSpin, 0, 99);
    c.SetSpinRange(kSecondsSpin, 0, 59);
    c.SetCheck(kUpwards, m_nDirection == 0 ? 1 : 0);
    c.SetCheck(kDownwards, m_nDirection == 0 ? 0 : 1);
    for (int nSpin : {kFirstSpin, kSecondSpin}) c.SetSpinRange(nSpin, -20000, 20000);
    ClampIntegerEdit(c, kFirstEdit, -10000, 20000);
    ClampIntegerEdit(c, kSecondEdit, 0, 1000);
    for (int k = 0; k < 2; ++k) {
        const ReferenceSlotControls ids = SlotControls(k);
        c.ShowControl(ids.nButton, bNewer);
        c.EnableControl(ids.nButton, m_refs[0].bAvailable != 0);
        ShowReferenceSlot(c, k, m_refs[k].bOn != 0);
    }
}

ReferenceSlotControls CPIData::SlotControls(int k) const {
    if (k == 0) return {kFirstButton, kFirstList, {kFirstEdit, kFirstSpin}, {}};
    return {kSecondButton, kSecondList, {kSecondEdit, kSecondSpin}, {}};
}

void CPIData::OnParameterSetChange(IDialogControls& c) {
    const int nSet = c.GetCurSel(kParameterSet);
    if (nSet >= 0 && nSet < kPresetCount) {
        const ParameterSet& set = kSets[nSet];
        SetKc(c, set.kc);
        c.SetText(kMinutes, QString::number(set.nMinutes));
        c.SetText(kSeconds, QString::number(set.nSeconds));
        for (int nId : kControllerControls) c.EnableControl(nId, false);
        c.SetCheck(kIntegration, 1);
        c.EnableControl(kIntegration, false);
        for (int nId : kTimeControls) c.EnableControl(nId, false);
        for (int nId : {kTimeUnit, kDirectionLabel}) c.EnableControl(nId, false);
        c.SetCheck(kUpwards, 1);
        c.SetCheck(kDownwards, 0);
        c.EnableControl(kUpwards, false);
        c.EnableControl(kDownwards, false);
    } else {
        m_nSavedMinutes = IntOf(c, kMinutes);
        m_nSavedSeconds = IntOf(c, kSeconds);
        for (int nId : kControllerControls) c.EnableControl(nId, true);
        c.EnableControl(kIntegration, true);
        const bool bTime = c.GetCheck(kIntegration) != 0;
        for (int nId : kTimeControls) c.EnableControl(nId, bTime);
        for (int nId : {kTimeUnit, kDirectionLabel, kUpwards, kDownwards}) c.EnableControl(nId, true);
    }
    SetModified();
}

void CPIData::OnIntegralTimeClick(IDialogControls& c) {
    m_bIntegration = c.GetCheck(kIntegration);
    if (m_bIntegration) {
        c.SetText(kMinutes, QString::number(m_nSavedMinutes));
        c.SetText(kSeconds, QString::number(m_nSavedSeconds));
    } else {
        m_nSavedMinutes = IntOf(c, kMinutes);
        m_nSavedSeconds = IntOf(c, kSeconds);
        c.SetText(kMinutes, QString::number(kNoIntegrationMinutes));
        c.SetText(kSeconds, QString::number(kNoIntegrationSeconds));
    }
    c.EnableControl(kMinutes, m_bIntegration != 0);
    c.EnableControl(kSeconds, m_bIntegration != 0);
    SetModified();
}

void CPIData::OnDirectionClick(IDialogControls&, int nButton) {
    m_nDirection = nButton == kDownwards ? 1 : 0;
    SetModified();
}

void CPIData::OnKcSpin(IDialogControls& c, int nDelta) {
    const ScalingModel::Gain kc = ScalingModel::ParseGain(c.GetText(kKc).toStdString());
    SetKc(c, kc + ScalingModel::Gain(nDelta) * (ScalingModel::kGainUnit / 100));
    SetModified();
}

void CPIData::OnEditChange(IDialogControls& c, int nId) {
    if (nId == kFirstEdit) ClampIntegerEdit(c, nId, -10000, 20000);
    if (nId == kSecondEdit) ClampIntegerEdit(c, nId, 0, 1000);
    if (nId == kKc) {
        const ScalingModel::Gain kc = ScalingModel::ParseGain(c.GetText(kKc).toStdString());
        if (kc > kKcHigh || kc < 0) SetKc(c, kc);
    }
    SetModified();
}

std::vector<int> CPIData::TabChain(const IDialogControls&) const {
    using namespace ScalingControl;
    std::vector<int> chain = CScalingGroup::TabChainHead();
    chain.insert(chain.end(),
                 {m_refs[0].bOn ? kFirstList : kFirstEdit, kFirstButton,
                  m_refs[1].bOn ? kSecondList : kSecondEdit, kSecondButton, kParameterSet, kKc, kIntegration,
                  kMinutes, kSeconds, kUpwards, kDecimals, PageControl::kProtection});
    return chain;
}

QString CPIData::RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const {
    if (nControl == kKc) return DecimalTipText(texts, 0.0, 99.99);
    return CAnalogPageData::RequestedTipText(nControl, c, texts);
}

std::vector<PageTip> CPIData::PageTips() const {
    return {{kFirstEdit, -10000, 20000, false},
            {kSecondEdit, 0, 1000, false},
            {kMinutes, 0, 99, false},
            {kSeconds, 0, 59, false},
            {kKc, 0, 0, true}};
}

void CPIData::OnOK(IDialogControls& c) {
    if (m_nSensor != kNoSensor) m_scaling.FixRangeAndGain(c);
    ClearInactiveReferences();
    // A user-defined TI of 99:59 means no integration. The modeless sheet of
    // a simulation sends its members as they are.
    if (!m_context.bSimulating && m_nParameterSet == kUserDefined && m_bIntegration &&
        m_nTIMinutes == kNoIntegrationMinutes && m_nTISeconds == kNoIntegrationSeconds)
        m_bIntegration = 0;
}
