#pragma once

#include <QRect>
#include <QString>
#include <functional>
#include <vector>

#include "pages/parampagedata.h"

class IDialogControls;
struct PageTexts;

// The controls of one reference slot: its "Reference" button, the drop-down
// list the page creates over the parameter's value controls, the value
// controls that the list replaces, and lists shown only with the reference
// (a time's unit list).
struct ReferenceSlotControls {
    int nButton = 0;
    int nList = 0;
    std::vector<int> valueControls;
    std::vector<int> referenceOnlyControls;
};

// Where the "Current Parameter Value" group of a page sits in the band the
// sheet adds below the page in simulation: the standard band of 30 pixels,
// the same with the text centred by the font's full height, or the group
// placed 20 pixels lower in the 50 pixels the sheet adds for the lighting
// switches.
enum class LiveGroupVariant { kStandard, kFullHeight, kBand50 };

// The group box and the text rectangle of the live group, in page client
// coordinates (right and bottom one past the last pixel, as window
// rectangles are kept), for the page's size W x H.
struct LiveGroupLayout {
    QRect rcGroup;
    QRect rcText;
};
LiveGroupLayout ComputeLiveGroup(const QSize& sizePage, LiveGroupVariant variant);
// The top of the value text: centred by the text height, truncating.
int LiveTextTop(const QRect& rcText, int nTextHeight);

// The typing limit of an edit whose values run up to nMax: the number of
// its decimal digits, one more with a sign.
int RangeTextLimit(int nMax, bool bSigned = false);

// Tooltip texts: string 376 "Number between %d and %d" and string 378
// "Number between %.2f and %.2f".
QString NumberTipText(const PageTexts& texts, int nMin, int nMax);
QString DecimalTipText(const PageTexts& texts, double dMin, double dMax);

// One tooltip of a numeric control: a fixed integer range, or a text that
// the page gives when the tip shows (its range follows the page's state).
struct PageTip {
    int nControl = 0;
    int nMin = 0;
    int nMax = 0;
    bool bRequested = false;
};

// The frame that the parameter pages of the block families share: the
// page's controls once its window exists, reference slots (a parameter that
// is either a typed constant or the value of another block), the Tab chain
// over the visible controls, tooltips with fixed and requested texts, and
// the live value group. A page derives from it and describes its slots,
// chain and tips; its handlers name the slot they serve.
class CParamFrameData : public CParamPageData {
public:
    using CParamPageData::CParamPageData;

    // The page's window with its controls exists (from its initialisation).
    void Attach(IDialogControls& controls) { m_pControls = &controls; }
    IDialogControls* Controls() const { return m_pControls; }

    // The page's part of the initialisation, after the framework's exchange
    // and the name edit's rule: the page's own set-up (InitControls), the
    // reference lists (FillReferenceLists) and the Tab chain.
    virtual void OnInitDialog(IDialogControls& c, const PageTexts& texts);
    virtual void InitControls(IDialogControls& c, const PageTexts& texts) {}
    virtual void FillReferenceLists(IDialogControls& c) {}
    // The page's OK after the exchange; the controls are those of its window.
    virtual void OnOK(IDialogControls& c) { ClearInactiveReferences(); }
    void OnOK() override;

    // ---- Reference slots (m_refs[k] holds slot k's members).
    virtual ReferenceSlotControls SlotControls(int k) const { return {}; }
    // Empties slot k's list and fills it with the blocks that may serve as a
    // reference, leaving out the page's own block; selects the referenced
    // block's entry, or the first entry without one or when none matches.
    void FillReferenceSlot(IDialogControls& c, int k) const;
    // Shows slot k's list (reference mode) or its value controls (constant mode).
    void ShowReferenceSlot(IDialogControls& c, int k, bool bReference) const;
    // A click on slot k's button: toggles the flag; on takes the list's
    // entry as the referenced block, off clears the block and the index.
    // Then the Tab chain and the modified mark.
    virtual void OnReference(IDialogControls& c, int k);
    // The flip of slot k alone, shared by the pages' own OnReference.
    void ToggleReference(IDialogControls& c, int k);
    // A new entry of slot k's list becomes the referenced block.
    virtual void OnReferenceSelChange(IDialogControls& c, int k);
    // OK: slots whose flag is 0 lose their index and block.
    void ClearInactiveReferences();

    // ---- Tab chain: the visible controls in Tab order.
    virtual std::vector<int> TabChain(const IDialogControls& c) const { return {}; }
    void ArrangeTabOrder(const IDialogControls& c);
    // The widget puts the chain into effect.
    std::function<void(const std::vector<int>& chain)> m_pfnApplyTabOrder;

    // ---- Tooltips.
    virtual std::vector<PageTip> Tips() const { return {}; }
    // The text of a tip registered without one.
    virtual QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const {
        return QString();
    }

    // ---- Live value group.
    virtual LiveGroupVariant LiveGroup() const { return LiveGroupVariant::kStandard; }

    // The edited block, looked up by the page's own block number.
    CBlockObj* OwnBlock() const;

private:
    IDialogControls* m_pControls = nullptr;
};
