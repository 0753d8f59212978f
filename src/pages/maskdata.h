#pragma once

#include <functional>
#include <optional>

#include "pages/paramframedata.h"

// Control ids of the mask page.
namespace MaskControl {
constexpr int kGroup = 1007;
constexpr int kMask = 1289;
constexpr int kSetting = 1183;
constexpr int kHexLabel = 1330;
constexpr int kReference = 1546;
constexpr int kRefList = 104;
}  // namespace MaskControl

// What the page of the mask blocks (AND, OR, NOT, NAND, NOR and XOR MASK,
// 838 to 843) edits: the 16-bit mask as four hexadecimal digits, set by
// typing, bit by bit in the bit mask dialog, or taken from another block;
// the name and the protection flag. NOT MASK has no mask to edit: its page
// shows only the name and the protection flag.
class CMaskData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4593;
    static constexpr int kNotMask = 840;
    static constexpr int kMaskDigits = 4;
    // The reference list reaches this far right of the mask edit, and this far down.
    static constexpr int kRefListExtra = 140;
    static constexpr int kRefListHeight = 200;

    CMaskData() : CParamFrameData(kDialogId) { m_refs.resize(1); }
    const char* ClassName() const override { return "CMask"; }
    bool HasCurrentValueGroup() const override { return true; }
    LiveGroupVariant LiveGroup() const override { return LiveGroupVariant::kFullHeight; }
    bool HasMask() const { return m_nType != kNotMask; }

    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override;
    ReferenceSlotControls SlotControls(int k) const override;
    std::vector<int> TabChain(const IDialogControls& c) const override;
    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;
    using CParamFrameData::OnOK;
    // With a referenced block the mask is stored as 0.
    void OnOK(IDialogControls& c) override;

    // Every update of the mask edit's text: the mask value from its
    // hexadecimal digits, kept to 16 bits (an empty text gives 0).
    void OnMaskUpdate(const QString& strText);
    // "Setting": the bit mask dialog over the edit's text; OK there puts its
    // text into the edit. The runner shows the dialog and gives its text
    // after OK, none after Cancel.
    using BitMaskRunner = std::function<std::optional<QString>(const QString& strMask)>;
    void OnSetting(IDialogControls& c, const BitMaskRunner& runDialog);

    // The mask text the view fills: the low 16 bits of the stored mask.
    static QString MaskText(int nMask);

    QString m_strMask = QStringLiteral("0000");
    int m_nMask = 0;

    ReferenceGroup& MaskRef() { return m_refs[0]; }
};
