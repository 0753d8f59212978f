#include "pages/pwmdata.h"

#include "model/dorvadoc.h"
#include "pages/analogpagedata.h"
#include "pages/dataexchange.h"

namespace {
using namespace PWMControl;
constexpr int kThirdBase = 2;
}  // namespace

CPWMData::CPWMData()
    : CTimePageData(kDialogId, {{1550, 1552, 1184, 1549, 1551, 1548, 1546, 102, 104, kPeriod, 1}}),
      ScalingModel(true),
      m_scaling(*this, *this) {}

QString CPWMData::ThirdBaseText(int nOutput) {
    return nOutput >= 0 && nOutput < kDisable ? QStringLiteral("100ms:ms")
                                              : QStringLiteral("Seconds(s:1/100s)");
}

void CPWMData::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(ScalingControl::kSensor, CScalingGroup::SensorTexts(false));
    c.SetEntries(kOutput, {QStringLiteral("Q0"), QStringLiteral("Q1"), QStringLiteral("Q2"),
                           QStringLiteral("Q3"), QStringLiteral("Disable")});
    // The page's own lists stay in English in either interface.
    c.SetEntries(TimeIds(kPeriod).nBaseList, TimeTexts::BaseTexts({}));
}

void CPWMData::SetThirdBaseText(IDialogControls& c, int nOutput) const {
    const int nList = TimeIds(kPeriod).nBaseList;
    const int nSelection = c.GetCurSel(nList);
    QStringList entries = c.GetEntries(nList);
    if (entries.size() <= kThirdBase) return;
    entries[kThirdBase] = ThirdBaseText(nOutput);
    c.SetEntries(nList, entries);
    c.SetCurSel(nList, nSelection);
}

void CPWMData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    m_scaling.Exchange(dx);
    DDX_Text(dx, kRangeMin, m_nRangeMinimum);
    DDX_Text(dx, kRangeMax, m_nRangeMaximum);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_CBIndex(dx, kOutput, m_nOutput);
    ExchangeTime(dx, kPeriod);
    DDV_MinMaxInt(dx, m_times[kPeriod].nFirst, 0, kEditMaximum);
}

void CPWMData::OnInitDialog(IDialogControls& c, const PageTexts& texts) {
    Attach(c);
    SetTexts(texts);
    m_scaling.Start(c);
    if (!m_refs[kPeriod].pRefBlock) {
        SetThirdBaseText(c, c.GetCurSel(kOutput));
        c.SetCurSel(TimeIds(kPeriod).nBaseList, m_times[kPeriod].nBase);
    }
    CreateTimeLists(c);
    FillReferenceLists(c);
    InitControls(c, texts);
    if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
    ArrangeTabOrder(c);
    m_scaling.LayoutForSensor(c);
}

void CPWMData::FillReferenceLists(IDialogControls& c) {
    c.SetEntries(TimeIds(kPeriod).nRefList, {});
    FillReferenceSlot(c, kPeriod);
    SelectTimeReference(c, kPeriod);
}

void CPWMData::InitControls(IDialogControls& c, const PageTexts&) {
    for (int nSpin : {kRangeMinSpin, kRangeMaxSpin}) c.SetSpinRange(nSpin, -kThresholdLimit, kThresholdLimit);
    for (int nEdit : {kRangeMin, kRangeMax}) ClampIntegerEdit(c, nEdit, -kThresholdLimit, kThresholdLimit);
    LimitTimeControls(c);
    c.EnableControl(TimeIds(kPeriod).nButton, m_refs[kPeriod].bAvailable != 0);
    // The base list keeps the third text and the selection set above.
    ShowReferenceSlot(c, kPeriod, m_refs[kPeriod].pRefBlock != nullptr);
}

void CPWMData::OnOutputChange(IDialogControls& c) {
    SetThirdBaseText(c, c.GetCurSel(kOutput));
    SetModified();
}

void CPWMData::OnEditChange(IDialogControls& c, int nId) {
    if (nId == kRangeMin || nId == kRangeMax) ClampIntegerEdit(c, nId, -kThresholdLimit, kThresholdLimit);
    SetModified();
}

std::vector<int> CPWMData::TabChain(const IDialogControls& c) const {
    using namespace ScalingControl;
    std::vector<int> chain{
        PageControl::kName, kSensor,      kMinimum,      kMaximum,  kGain,     kOffset, kCelsius,
        kFahrenheit,        kResolution1, kResolution01, kRangeMin, kRangeMax, kOutput};
    const std::vector<int> period = TimeChain(c, kPeriod);
    chain.insert(chain.end(), period.begin(), period.end());
    chain.insert(chain.end(), {kDecimals, PageControl::kProtection});
    return chain;
}

std::vector<PageTip> CPWMData::Tips() const {
    std::vector<PageTip> tips = m_scaling.Tips();
    tips.push_back({kRangeMin, -kThresholdLimit, kThresholdLimit, false});
    tips.push_back({kRangeMax, -kThresholdLimit, kThresholdLimit, false});
    for (const PageTip& tip : CTimePageData::Tips()) tips.push_back(tip);
    return tips;
}

QString CPWMData::RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const {
    if (nControl == ScalingControl::kGain) return m_scaling.GainTipText(texts);
    return CTimePageData::RequestedTipText(nControl, c, texts);
}

void CPWMData::OnOK(IDialogControls& c) {
    if (m_nSensor != kNoSensor) m_scaling.FixRangeAndGain(c);
    ReferenceGroup& slot = m_refs[kPeriod];
    TimeValue& period = m_times[kPeriod];
    if (slot.pRefBlock) {
        period.nFirst = 0;
        period.nSecond = 0;
        // A unit list without a selection (a damaged unit) keeps the stored unit.
        if (const int nUnit = UnitSelection(c, kPeriod); nUnit >= 0) period.nRefUnit = nUnit;
        slot.bOn = 1;
        return;
    }
    period.nRefUnit = 0;
    slot.nIndex = -1;
    slot.bOn = 0;
}
