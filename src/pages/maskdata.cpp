#include "pages/maskdata.h"

#include "model/hextext.h"
#include "pages/dataexchange.h"

void CMaskData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Text(dx, MaskControl::kMask, m_strMask);
    // The mask is what the edit shows: loading sets the text, which the
    // update handler reads, and reading back takes it again, so that a mask
    // cleared for a reference that was turned off again follows the text.
    if (!dx.Failed()) OnMaskUpdate(m_strMask);
    DDX_Check(dx, PageControl::kProtectionAlt, m_nProtection);
}

void CMaskData::OnMaskUpdate(const QString& strText) {
    // Only the hexadecimal digits count, whatever else the text holds.
    m_nMask = HexTextToWord(FilterHexText(strText)).value_or(0);
}

void CMaskData::InitControls(IDialogControls& c, const PageTexts&) {
    using namespace MaskControl;
    if (!HasMask()) {
        for (int nId : {kGroup, kMask, kSetting, kReference, kHexLabel}) c.ShowControl(nId, false);
        return;
    }
    c.LimitText(kMask, kMaskDigits);
    c.EnableControl(kReference, MaskRef().bAvailable != 0);
    if (MaskRef().bOn) {
        ShowReferenceSlot(c, 0, true);
        return;
    }
    QString strText = c.GetText(kMask);
    if (strText.size() < kMaskDigits) c.SetText(kMask, strText.rightJustified(kMaskDigits, QLatin1Char('0')));
    ShowReferenceSlot(c, 0, false);
}

void CMaskData::FillReferenceLists(IDialogControls& c) {
    if (!HasMask()) return;
    if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
    FillReferenceSlot(c, 0);
}

ReferenceSlotControls CMaskData::SlotControls(int) const {
    using namespace MaskControl;
    return {kReference, kRefList, {kMask, kSetting, kHexLabel}, {}};
}

std::vector<int> CMaskData::TabChain(const IDialogControls&) const {
    using namespace MaskControl;
    std::vector<int> chain{PageControl::kName};
    if (!HasMask()) return chain;
    if (m_refs[0].bOn)
        chain.push_back(kRefList);
    else
        chain.insert(chain.end(), {kMask, kSetting});
    chain.push_back(kReference);
    return chain;
}

std::vector<PageTip> CMaskData::Tips() const {
    if (!HasMask()) return {};
    return {{MaskControl::kMask, 0, 0xFFFF, true}};
}

QString CMaskData::RequestedTipText(int nControl, const IDialogControls&, const PageTexts&) const {
    return nControl == MaskControl::kMask ? QStringLiteral("Number(Hex) between 0x0000 and 0xFFFF")
                                          : QString();
}

void CMaskData::OnOK(IDialogControls&) {
    if (MaskRef().pRefBlock) m_nMask = 0;
    ClearInactiveReferences();
}

void CMaskData::OnSetting(IDialogControls& c, const BitMaskRunner& runDialog) {
    if (!runDialog) return;
    const std::optional<QString> strText = runDialog(c.GetText(MaskControl::kMask));
    if (!strText) return;
    c.SetText(MaskControl::kMask, *strText);
    OnMaskUpdate(*strText);
    SetModified();
}

QString CMaskData::MaskText(int nMask) { return QString::asprintf("%04X", unsigned(nMask) & 0xFFFFu); }
