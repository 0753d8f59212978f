#include "pages/multiswitchpagedata.h"

#include "pages/dataexchange.h"

CSpecialPar4Data::CSpecialPar4Data()
    : CPrewarningPageData(kDialogId,
                          {{1017, 1018, 1186, 1019, 1020, 1016, 1547, 126, 125, kT, 2},
                           {1550, 1552, 1184, 1549, 1551, 1548, 1546, 102, 104, kTL, 1},
                           {1023, 1027, 1185, 1028, 1029, 0, 1553, 0, 127, kT, 3},
                           {1033, 1034, 1187, 1035, 1036, 0, 1554, 0, 129, kT, 4}},
                          kT, kWarn, kWarnPeriod) {}

void CSpecialPar4Data::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, PrewarningControl::kStandardValues, m_nStandardValues);
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    ExchangeName(dx, m_strName);
    for (int k : {kT, kTL, kWarn, kWarnPeriod}) ExchangeTime(dx, k);
}

void CSpecialPar4Data::InitControls(IDialogControls& c, const PageTexts& texts) {
    SetTexts(texts);
    CreateTimeLists(c);
    for (int k : {kT, kTL, kWarn, kWarnPeriod})
        c.EnableControl(TimeIds(k).nButton, m_refs[k].bAvailable != 0);
    LimitTimeControls(c);
    OnStandardValues(c);
    ShowTimes(c);
}

std::vector<int> CSpecialPar4Data::TabChain(const IDialogControls& c) const {
    std::vector<int> chain{PageControl::kName};
    const auto add = [&](const std::vector<int>& ids) { chain.insert(chain.end(), ids.begin(), ids.end()); };
    add(TimeChain(c, kT));
    add(TimeChain(c, kTL));
    chain.push_back(PrewarningControl::kStandardValues);
    add(TimeChain(c, kWarn));
    add(TimeChain(c, kWarnPeriod));
    add({PageControl::kRetentivity, PageControl::kProtection});
    return chain;
}
