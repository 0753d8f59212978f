#pragma once

#include "pages/prewarningpagedata.h"

// What the stairway lighting switch's page (408) edits: the
// off-delay T (the block's second time), the pre-warning time T! and the
// pre-warning period T!L, whose standard values follow T's index: 00:15 and
// 00:01 in hours:minutes and minutes:seconds, 00:75 and 00:05 in
// seconds:hundredths.
class CSpecialPar3Data : public CPrewarningPageData {
public:
    static constexpr int kDialogId = 4553;
    static constexpr int kT = 0;
    static constexpr int kWarn = 1;
    static constexpr int kWarnPeriod = 2;
    CSpecialPar3Data();
    const char* ClassName() const override { return "CSpecialPar3"; }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::pair<TimeValue, TimeValue> StandardValues(int nIndex) const override;

protected:
    bool StandardValuesFollowOffDelay() const override { return true; }
    int PrewarningButtonsSlot() const override { return kT; }
};
