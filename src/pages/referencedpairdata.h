#pragma once

#include "pages/pagetexts.h"
#include "pages/paramframedata.h"

// A page whose one reference slot stands in for a value typed in two parts
// (the hours counter's interval in hours and minutes, the threshold
// trigger's gate time in seconds and hundredths). The unit label beside the
// value names the referenced value's unit while the reference is on and the
// two parts' units otherwise; OK stores 0 and 0 as the constant of a
// referenced value.
class CReferencedPairData : public CParamFrameData {
public:
    using CParamFrameData::OnOK;
    void OnOK(IDialogControls& c) override;
    void OnReference(IDialogControls& c, int k) override;

protected:
    CReferencedPairData(int nDialogId, int nUnitLabel);
    // The label's text for the state of the reference.
    virtual QString UnitLabel(const PageTexts& texts, bool bReferenced) const = 0;
    // Sets both parts of the constant to 0.
    virtual void ClearConstant() = 0;
    // The page's texts, kept for the label changes of later reference clicks.
    void KeepTexts(const PageTexts& texts) { m_texts = texts; }
    void ShowUnitLabel(IDialogControls& c, bool bReferenced);

private:
    int m_nUnitLabel;
    PageTexts m_texts;
};
