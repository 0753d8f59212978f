#pragma once

#include "pages/timeparamdata.h"

// Controls the pages of the lighting switches share (dialogs 4553 and 4554).
namespace PrewarningControl {
constexpr int kStandardValues = 1026;
constexpr int kWarnUnit = 1237;
constexpr int kWarnPeriodUnit = 1238;
}  // namespace PrewarningControl

// The pages of the lighting switches: an off-delay T with a pre-warning time
// T! and a pre-warning period T!L that are read in T's time base, or in the
// base with the index of T's unit while T refers to a block, and the choice
// of the standard pre-warning values. The page names which of its times
// are T, T! and T!L.
class CPrewarningPageData : public CTimePageData {
public:
    CPrewarningPageData(int nDialogId, std::vector<TimeControls> times, int nT, int nWarn, int nWarnPeriod);
    bool HasCurrentValueGroup() const override { return true; }
    LiveGroupVariant LiveGroup() const override { return LiveGroupVariant::kBand50; }

    void FillTemplateLists(IDialogControls& c) const;

    // The index T's pre-warning times are read with: the selection of T's
    // unit list while T refers to a block, else of its base list.
    int GoverningIndex(const IDialogControls& c) const;
    // Labels 1237 and 1238: a referenced pre-warning time shows the unit text
    // of the index, a constant one the time base text.
    void UpdatePrewarningUnits(IDialogControls& c) const;
    // A new selection of T's base list or unit list.
    void OnOffDelayBaseChange(IDialogControls& c, int nList);
    // A click on "Use standard values for the pre-warning" (and the page's own calls).
    void OnStandardValues(IDialogControls& c);
    void OnReference(IDialogControls& c, int k) override;
    // A selection change of a base list: T's with its pre-warning times, any other as 11.150.
    void OnTimeBaseChange(IDialogControls& c, int g) override;
    // T's unit list applies the rule on a change of base too.
    void OnUnitListChange(IDialogControls& c, int k) override;
    using CTimePageData::OnOK;
    // Stores every time; with both pre-warning times constant and at their
    // standard values, the standard-values flag is set and the box ticked.
    void OnOK(IDialogControls& c) override;
    void FillReferenceLists(IDialogControls& c) override;

    // The standard pre-warning values (time, period) for an index.
    virtual std::pair<TimeValue, TimeValue> StandardValues(int nIndex) const = 0;

    int m_nStandardValues = 1;

    int TIndex() const { return m_nT; }
    int WarnIndex() const { return m_nWarn; }
    int WarnPeriodIndex() const { return m_nWarnPeriod; }

protected:
    bool UnitListGoverns(int g) const override { return g == m_nT; }
    bool RefillsBaseListOnReferenceOff() const override { return false; }
    // The standard values are renewed after every change of T's base or
    // unit and every Reference click (the stairway switch, 408).
    virtual bool StandardValuesFollowOffDelay() const = 0;
    // The slot whose allowed flag enables the pre-warning buttons again.
    virtual int PrewarningButtonsSlot() const = 0;
    // The constant and reference modes of every time, the older series without references.
    void ShowTimes(IDialogControls& c);

private:
    int m_nT;
    int m_nWarn;
    int m_nWarnPeriod;
};
