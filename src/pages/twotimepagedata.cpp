#include "pages/twotimepagedata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

namespace {

constexpr int kPulseRelay = 405;
constexpr int kRandomGenerator = 407;
constexpr int kPulseCycleEntries = 9;

struct Captions {
    int nType;
    const char* pszTh;
    const char* pszTl;
    int nThKey;
    int nTlKey;
};
constexpr Captions kCaptions[] = {
    {402, "On Time(TH)", "Off Time(TL)", 136, 137},
    {405, "Pulse Width(TH)", "Interpulse Width(TL)", 132, 133},
    {406, "Pulse Width(TH)", "Interpulse Width(TL)", 132, 133},
    {407, "Max. On Delay(TH)", "Max. Off Delay(TL)", 134, 135},
};

}  // namespace

CSpecialFunPar2Data::CSpecialFunPar2Data()
    : CTimePageData(kDialogId, {{1550, 1552, 1184, 1549, 1551, 1548, 1546, 102, 104, kTH, 1},
                                {1017, 1018, 1185, 1019, 1020, 1016, 1547, 126, 125, kTL, 2}}) {}

void CSpecialFunPar2Data::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(TimeIds(kTH).nBaseList, TimeTexts::BaseTexts({}));
    c.SetEntries(TimeIds(kTL).nBaseList, TimeTexts::BaseTexts({}));
    QStringList cycles;
    for (int i = 1; i <= kPulseCycleEntries; ++i) cycles << QString::number(i);
    c.SetEntries(SpecialFunPar2Control::kPulseCycles, cycles);
}

void CSpecialFunPar2Data::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
    ExchangeName(dx, m_strName);
    for (int k : {kTH, kTL}) ExchangeTime(dx, k);
    DDX_CBIndex(dx, SpecialFunPar2Control::kPulseCycles, m_nPulseCycles);
}

void CSpecialFunPar2Data::InitControls(IDialogControls& c, const PageTexts& texts) {
    SetTexts(texts);
    CreateTimeLists(c);
    LimitTimeControls(c);
    ArrangeByType(c);
    for (int k : {kTH, kTL}) {
        c.EnableControl(TimeIds(k).nButton, m_refs[k].bAvailable != 0);
        ShowTimeMode(c, k);
    }
}

void CSpecialFunPar2Data::ArrangeByType(IDialogControls& c) const {
    using namespace SpecialFunPar2Control;
    for (const Captions& row : kCaptions) {
        if (row.nType != m_nType) continue;
        c.SetText(kThGroup, Texts().Label(row.nThKey, QString::fromLatin1(row.pszTh)));
        c.SetText(kTlGroup, Texts().Label(row.nTlKey, QString::fromLatin1(row.pszTl)));
    }
    const bool bPulses = m_nType == kPulseRelay;
    c.ShowControl(kPulseLabel, bPulses);
    c.ShowControl(kPulseCycles, bPulses);
    if (m_nType == kRandomGenerator) {
        c.ShowControl(PageControl::kRetentivity, false);
        c.MoveControl(PageControl::kProtection, c.ControlRect(PageControl::kRetentivity));
    } else if (!bPulses) {
        for (int nId : {PageControl::kRetentivity, PageControl::kProtection})
            c.MoveControl(nId, c.ControlRect(nId).translated(0, -kCheckBoxLift));
    }
}

void CSpecialFunPar2Data::FillReferenceLists(IDialogControls& c) {
    for (int k : {kTH, kTL}) c.SetEntries(TimeIds(k).nRefList, {});
    if (m_context.IsOlderSeries()) {
        DropReferences(c);
        for (int k : {kTH, kTL}) RefillBaseList(c, k);
    } else {
        for (int k : {kTH, kTL}) FillReferenceSlot(c, k);
    }
    if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
    for (int k : {kTH, kTL}) SelectTimeReference(c, k);
}

std::vector<int> CSpecialFunPar2Data::TabChain(const IDialogControls& c) const {
    std::vector<int> chain{PageControl::kName};
    for (int k : {kTH, kTL}) {
        const std::vector<int> time = TimeChain(c, k);
        chain.insert(chain.end(), time.begin(), time.end());
    }
    for (int nId : {SpecialFunPar2Control::kPulseCycles, PageControl::kRetentivity, PageControl::kProtection})
        if (c.IsControlVisible(nId)) chain.push_back(nId);
    return chain;
}

void CSpecialFunPar2Data::OnOK(IDialogControls& c) {
    for (int k : {kTH, kTL}) StoreTime(c, k);
}
