#pragma once

#include "pages/prewarningpagedata.h"

// What the multiple function switch's page (409) edits: the
// off-delay T (the block's second time), the permanent light time TL (its
// first time), the pre-warning time T! and the pre-warning period T!L, whose
// standard values are 00:00 in every base.
class CSpecialPar4Data : public CPrewarningPageData {
public:
    static constexpr int kDialogId = 4554;
    static constexpr int kT = 0;
    static constexpr int kTL = 1;
    static constexpr int kWarn = 2;
    static constexpr int kWarnPeriod = 3;
    CSpecialPar4Data();
    const char* ClassName() const override { return "CSpecialPar4"; }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::pair<TimeValue, TimeValue> StandardValues(int nIndex) const override { return {}; }

protected:
    bool StandardValuesFollowOffDelay() const override { return false; }
    int PrewarningButtonsSlot() const override { return kTL; }
};
