#pragma once

#include "pages/paramframedata.h"
#include "pages/scalinggroup.h"
#include "pages/scalingmodel.h"

// Control ids of the two value rows of the analog comparator, ramp and PI
// pages: each a number with its spin, or (newer series) a block reference.
namespace AnalogRowControl {
constexpr int kGroup = 1091;
constexpr int kFirstLabel = 1108;
constexpr int kSecondLabel = 1109;
constexpr int kFirstEdit = 1023;
constexpr int kFirstSpin = 1370;
constexpr int kSecondEdit = 1026;
constexpr int kSecondSpin = 1027;
constexpr int kFirstButton = 1080;
constexpr int kSecondButton = 1014;
constexpr int kFirstList = 105;
constexpr int kSecondList = 106;
}  // namespace AnalogRowControl

// Sets an integer edit back to the nearer bound when its value lies outside
// them; true when it did.
bool ClampIntegerEdit(IDialogControls& c, int nId, int nLow, int nHigh);

// What the analog comparator, ramp and PI pages share: the sensor scaling
// group (the page's members are the group's), two value rows each with a
// reference slot (slot 0 the first row, slot 1 the second), the two
// run-time words that the bridge carries, and the live value group.
class CAnalogPageData : public CParamFrameData, public ScalingModel {
public:
    CAnalogPageData(int nDialogId, bool bNegativeGain);

    CScalingGroup& Scaling() { return m_scaling; }
    bool HasCurrentValueGroup() const override { return true; }

    // The lists of the template (the sensor list).
    virtual void FillTemplateLists(IDialogControls& c) const;
    // The page's initialisation: the group's start (pending values
    // cleared), the reference lists, the page's controls, the Tab chain,
    // then the layout for the sensor.
    void OnInitDialog(IDialogControls& c, const PageTexts& texts) override;

    // Row k: its button and list; its label, edit and spin give way to the list.
    ReferenceSlotControls SlotControls(int k) const override;
    // Both lists filled with the blocks that may be referenced (or emptied)
    // and set to the referenced blocks: the first row shows no selection
    // when its block is not listed, the second its first entry; a row
    // without a block takes the first entry and its reference goes off.
    void FillRowLists(IDialogControls& c, bool bFill);
    // A row's Reference button on the comparator and ramp pages: on takes the
    // list's entry (none without one); off shows the number again and keeps
    // the block until OK.
    void ToggleRowReference(IDialogControls& c, int k);
    // OK of those pages: a row whose reference is off is set to its first
    // entry and drops its index and block.
    void ResetRowsOff(IDialogControls& c);

    // The text of an edit changed by the user: its limit, the modified mark.
    virtual void OnEditChange(IDialogControls& c, int nId) { SetModified(); }

    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;

    // Run-time words of the block: the first goes both ways, the second is shown only.
    int m_nRunWord1 = 0;
    int m_nRunWord2 = 0;

protected:
    // The page's tooltips beside those of the scaling group.
    virtual std::vector<PageTip> PageTips() const { return {}; }

    CScalingGroup m_scaling;
};
