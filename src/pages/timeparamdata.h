#pragma once

#include <QStringList>
#include <vector>

#include "model/blockobj.h"
#include "pages/pagetexts.h"
#include "pages/paramframedata.h"

// Texts of the time base list ("Hours(h:m)", "Minutes(m:s)",
// "Seconds(s:1/100s)"; index = `TimeBase`) and of the unit list of a
// referenced time ("Minutes", "Seconds", "MilliSeconds"; index =
// `TimeRefUnit`), Chinese from the text map while the interface is Chinese.
namespace TimeTexts {
QStringList BaseTexts(const PageTexts& texts);
QStringList UnitTexts(const PageTexts& texts);
// The text with the index; empty outside 0..2 (a damaged project).
QString BaseText(const PageTexts& texts, int nIndex);
QString UnitText(const PageTexts& texts, int nIndex);
}  // namespace TimeTexts

// Hours:minutes and minutes:seconds (list selections 0 and 1) limit the
// second field to 59.
inline bool LimitsSecondField(int nSelection) { return nSelection == 0 || nSelection == 1; }

// The controls of one time parameter: the two edits with their spins and the
// separator, the time base list (none for a pre-warning time, read in the
// off-delay's base), the Reference button, the created unit list (none for a
// pre-warning time) and reference list, the time whose lists govern the
// second field, and which time of the block it carries.
struct TimeControls {
    int nFirst = 0;
    int nFirstSpin = 0;
    int nSeparator = 0;
    int nSecond = 0;
    int nSecondSpin = 0;
    int nBaseList = 0;
    int nButton = 0;
    int nUnitList = 0;
    int nRefList = 0;
    int nGovernor = 0;
    int nBlockTime = 1;
};

// One time as the page holds it: the two fields as typed, the time base and
// the unit of a referenced time.
struct TimeValue {
    int nFirst = 0;
    int nSecond = 0;
    int nBase = 2;
    int nRefUnit = 0;
};

// The fields of one time of a time block (1 first, 2 second, 3 pre-warning
// time, 4 pre-warning period): second and first value, time base and
// reference unit (none for the pre-warning times), and its reference slot.
struct BlockTimeFields {
    int CBlockObj::*pSecond = nullptr;
    int CBlockObj::*pFirst = nullptr;
    int CBlockObj::*pBase = nullptr;
    int CBlockObj::*pRefUnit = nullptr;
    int nRef = 0;
};
BlockTimeFields TimeFieldsOf(int nBlockTime);

// The pages of the time blocks: one to four times, each a constant typed in a
// time base or the value of another block read in a unit. They share the
// unit and reference lists, the constant and reference modes, the 59 rule
// (second fields of hours:minutes and minutes:seconds stop at 59), the tips
// of the fields, OK and the live reset of the running block when a reference
// is turned off while simulating. Time k uses reference slot k.
class CTimePageData : public CParamFrameData {
public:
    static constexpr int kEditMaximum = 99;
    static constexpr int kMinutesOrSecondsLimit = 59;

    CTimePageData(int nDialogId, std::vector<TimeControls> times);

    int TimeCount() const { return static_cast<int>(m_ids.size()); }
    const TimeControls& TimeIds(int k) const { return m_ids[k]; }

    ReferenceSlotControls SlotControls(int k) const override;
    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;

    // Fills the unit lists and selects each from its reference unit.
    void CreateTimeLists(IDialogControls& c);
    // Spin ranges 0..99 and two characters in every time edit.
    void LimitTimeControls(IDialogControls& c) const;
    // Time k in reference mode when it has a referenced block, else in constant
    // mode with its base list refilled and set to the time base member.
    void ShowTimeMode(IDialogControls& c, int k) const;
    void RefillBaseList(IDialogControls& c, int k) const;
    // Selects the referenced block's entry of time k's list; a time without
    // one takes the first entry, unit 0 and "Minutes".
    void SelectTimeReference(IDialogControls& c, int k);
    // The older series: no references (flags 0, no blocks, buttons and lists hidden).
    void DropReferences(IDialogControls& c);

    // ---- The 59 rule.
    // The list whose selection governs time k's second field.
    int GoverningList(const IDialogControls& c, int k) const;
    // A text update of time k's second field.
    void OnSecondFieldUpdate(IDialogControls& c, int k);
    // Every second field governed by time g is set to 59 where it holds more.
    void ClampSecondFields(IDialogControls& c, int g) const;
    // A new selection of the base list of time g (the rule on a change of base).
    virtual void OnTimeBaseChange(IDialogControls& c, int g);
    // A new selection of time k's unit list.
    virtual void OnUnitListChange(IDialogControls& c, int k) { SetModified(); }

    // ---- References.
    // The flip of time k: off restores the constant controls limited to two
    // characters (and, with RefillsBaseListOnReferenceOff, the base list).
    void ToggleTimeReference(IDialogControls& c, int k);
    void OnReference(IDialogControls& c, int k) override;
    // A reference turned off while simulating: the running block times 00:00
    // until the next Apply, as an edit of the document.
    void ResetRunningTime(const IDialogControls& c, int k);
    // OK for time k: a reference keeps 0:0 and its unit, a constant drops its reference.
    void StoreTime(const IDialogControls& c, int k);
    // The selection of time k's unit list; -1 without one.
    int UnitSelection(const IDialogControls& c, int k) const;

    // The Tab chain of time k: its lists, or its edits and base list; then its button.
    std::vector<int> TimeChain(const IDialogControls& c, int k) const;
    // Exchange of time k's fields (and base list when it has one).
    void ExchangeTime(CDataExchange& dx, int k);

    std::vector<TimeValue> m_times;
    int m_nEditMaximum = kEditMaximum;

protected:
    // Time g's unit list governs its second fields while it refers to a block.
    virtual bool UnitListGoverns(int g) const { return false; }
    // Turning a reference off refills the base list (else it keeps its selection).
    virtual bool RefillsBaseListOnReferenceOff() const { return true; }
    // Turning a reference off while simulating resets the running block.
    virtual bool ResetsRunningBlock() const { return true; }
    const PageTexts& Texts() const { return m_texts; }
    void SetTexts(const PageTexts& texts) { m_texts = texts; }

private:
    std::vector<TimeControls> m_ids;
    PageTexts m_texts;
};
