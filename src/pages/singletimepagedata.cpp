#include "pages/singletimepagedata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

namespace {
constexpr int kWipingRelay = 404;
}  // namespace

CSpecialFunParData::CSpecialFunParData()
    : CTimePageData(kDialogId, {{SpecialFunParControl::kFirst, SpecialFunParControl::kFirstSpin,
                                 SpecialFunParControl::kSeparator, SpecialFunParControl::kSecond,
                                 SpecialFunParControl::kSecondSpin, SpecialFunParControl::kBaseList,
                                 SpecialFunParControl::kReference, SpecialFunParControl::kUnitList,
                                 SpecialFunParControl::kRefList, 0, 1}}) {}

void CSpecialFunParData::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(SpecialFunParControl::kBaseList, TimeTexts::BaseTexts({}));
}

void CSpecialFunParData::DoDataExchange(CDataExchange& dx) {
    using namespace SpecialFunParControl;
    ExchangeName(dx, m_strName);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
    DDX_Text(dx, kSecond, T().nSecond);
    DDX_Text(dx, kFirst, T().nFirst);
    DDV_MinMaxInt(dx, T().nFirst, 0, kEditMaximum);
    DDX_CBIndex(dx, kBaseList, T().nBase);
}

void CSpecialFunParData::InitControls(IDialogControls& c, const PageTexts& texts) {
    SetTexts(texts);
    CreateTimeLists(c);
    LimitTimeControls(c);
    c.EnableControl(SpecialFunParControl::kReference, TRef().bAvailable != 0);
    ShowTimeMode(c, 0);
}

void CSpecialFunParData::FillReferenceLists(IDialogControls& c) {
    c.SetEntries(SpecialFunParControl::kRefList, {});
    if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
    const CBlockObj* pOwn = OwnBlock();
    const bool bOlder = m_context.IsOlderSeries();
    if (bOlder && pOwn && pOwn->m_nType == kWipingRelay) {
        c.ShowControl(SpecialFunParControl::kReference, false);
        return;
    }
    FillReferenceSlot(c, 0);
    SelectTimeReference(c, 0);
}

std::vector<int> CSpecialFunParData::TabChain(const IDialogControls& c) const {
    std::vector<int> chain{PageControl::kName};
    const std::vector<int> time = TimeChain(c, 0);
    chain.insert(chain.end(), time.begin(), time.end());
    chain.insert(chain.end(), {PageControl::kRetentivity, PageControl::kProtection});
    return chain;
}

void CSpecialFunParData::OnOK(IDialogControls& c) {
    if (TRef().pRefBlock) {
        T().nFirst = 0;
        T().nSecond = 0;
        if (const int nUnit = c.GetCurSel(SpecialFunParControl::kUnitList); nUnit >= 0) T().nRefUnit = nUnit;
        TRef().bOn = 1;
        return;
    }
    T().nRefUnit = 0;
    TRef().nIndex = -1;
    TRef().bOn = 0;
}
