#pragma once

#include <optional>

#include "pages/paramframedata.h"

// Control ids of the max/min page.
namespace MaxMinControl {
constexpr int kGroup = 1007;
constexpr int kReset = 1008;
constexpr int kValue = 1289;
constexpr int kSpin = 1290;
constexpr int kFirstModeLabel = 1303;
constexpr int kLastModeLabel = 1306;
constexpr int kReference = 1546;
constexpr int kRefList = 104;
}  // namespace MaxMinControl

// The one small integer parameter of a max/min page type and how it is typed.
struct MaxMinParam {
    int nType;
    // Caption of group 1007; empty keeps the template's "Mode".
    const char* pszCaption;
    int nWholeDigits;
    bool bSigned;
    int nMin;
    int nMax;
    // The value stored when another block supplies it.
    int nReferencedValue;
};

// What the page of Max/Min (821), the rotations (834, 835), the shifts (836,
// 837), RAND (846), Word to Bit (854), Modulo (862) and Remainder (863)
// edits: the type's parameter (mode, bit count, bit position or base), its
// reference, the name, protection, and for Max/Min the reset and
// retentivity flags. The range is kept while the user types; a value the
// view fills in stays as stored until the user edits it. Neither Modulo nor
// Remainder takes a base of 0.
class CMaxMinData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4584;
    static constexpr int kMaxMin = 821;
    static constexpr int kRand = 846;
    static constexpr int kWordToBit = 854;
    static constexpr int kModulo = 862;
    static constexpr int kRemainder = 863;
    static constexpr int kRefListExtra = 140;
    static constexpr int kRefListHeight = 200;

    CMaxMinData() : CParamFrameData(kDialogId) { m_refs.resize(1); }
    const char* ClassName() const override { return "CMaxMin"; }
    // Word to Bit shows no value.
    bool HasCurrentValueGroup() const override { return m_nType != kWordToBit; }
    LiveGroupVariant LiveGroup() const override { return LiveGroupVariant::kFullHeight; }

    // The parameter of a type (Max/Min's for a type the table lacks).
    static const MaxMinParam& ParamOf(int nType);
    const MaxMinParam& Param() const { return ParamOf(m_nType); }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override;
    ReferenceSlotControls SlotControls(int k) const override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;
    using CParamFrameData::OnOK;
    // With a referenced block the value is the type's referenced value.
    void OnOK(IDialogControls& c) override;

    // An update of the value edit while it has the focus: a number outside
    // the type's range becomes the nearer bound (a text that is no number
    // counts as 0). None when the text stays.
    std::optional<QString> ClampValueText(const QString& strText, bool bFocused) const;

    int m_nValue = 0;
    int m_nReset = 0;

    ReferenceGroup& ValueRef() { return m_refs[0]; }
};
