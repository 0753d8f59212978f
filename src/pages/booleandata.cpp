#include "pages/booleandata.h"

#include "model/wordbits.h"
#include "pages/dataexchange.h"

void CBooleanData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
}

void CBooleanData::InitControls(IDialogControls& c, const PageTexts&) {
    const auto wTable = static_cast<uint16_t>(m_nTruthTable);
    for (int k = 0; k < kRows; ++k) {
        const int nId = BooleanControl::kFirstBitList + k;
        c.SetEntries(nId, {QStringLiteral("0"), QStringLiteral("1")});
        c.SetCurSel(nId, GetWordBit(wTable, k));
    }
}

void CBooleanData::OnBitChange(IDialogControls& c, int nListId) {
    SetModified();
    if (nListId < BooleanControl::kFirstBitList || nListId > BooleanControl::kLastBitList) return;
    const int k = nListId - BooleanControl::kFirstBitList;
    auto wTable = static_cast<uint16_t>(m_nTruthTable);
    if (c.GetCurSel(nListId) == 1)
        SetWordBit(wTable, k);
    else
        ClearWordBit(wTable, k);
    m_nTruthTable = static_cast<int>((static_cast<uint32_t>(m_nTruthTable) & 0xFFFF0000u) | wTable);
}

std::vector<int> CBooleanData::TabChain(const IDialogControls&) const {
    std::vector<int> chain{PageControl::kName, PageControl::kProtection};
    for (int k = 0; k < kRows; ++k) chain.push_back(BooleanControl::kFirstBitList + k);
    return chain;
}
