#include "pages/maxmindata.h"

#include "pages/dataexchange.h"
#include "pages/pagetexts.h"

namespace {

constexpr MaxMinParam kParams[] = {
    {CMaxMinData::kMaxMin, "", 1, false, 0, 3, 0},
    {834, "Number of bit(s) of Rotation", 2, false, 1, 15, 1},
    {835, "Number of bit(s) of Rotation", 2, false, 1, 15, 1},
    {836, "Number of bit(s) of Shift", 2, false, 1, 15, 1},
    {837, "Number of bit(s) of Shift", 2, false, 1, 15, 1},
    {CMaxMinData::kRand, "Base", 5, false, 1, 32767, 1},
    {CMaxMinData::kWordToBit, "Bit Position:", 2, false, 0, 15, 0},
    {CMaxMinData::kModulo, "Base", 5, true, -32767, 32767, 10},
    {CMaxMinData::kRemainder, "Base", 5, true, -32767, 32767, 10},
};

// The controls only Max/Min shows.
constexpr int kMaxMinOnly[] = {1303, 1304, 1305, 1306, MaxMinControl::kReset, PageControl::kRetentivityAlt};

bool DividesByBase(int nType) { return nType == CMaxMinData::kModulo || nType == CMaxMinData::kRemainder; }

}  // namespace

const MaxMinParam& CMaxMinData::ParamOf(int nType) {
    for (const MaxMinParam& p : kParams)
        if (p.nType == nType) return p;
    return kParams[0];
}

void CMaxMinData::DoDataExchange(CDataExchange& dx) {
    using namespace MaxMinControl;
    ExchangeName(dx, m_strName);
    DDX_Text(dx, kValue, m_nValue);
    // A base of 0 divides by zero in the block. A referenced base is not
    // read from the hidden edit, so its text cannot refuse OK.
    if (dx.IsSaving() && !dx.Failed() && DividesByBase(m_nType) && m_nValue == 0 && !ValueRef().bOn)
        dx.Fail(kValue, QStringLiteral("Base number cannot be zero!"));
    DDX_Check(dx, kReset, m_nReset);
    DDX_Check(dx, PageControl::kProtectionAlt, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivityAlt, m_nRetentivity);
}

void CMaxMinData::InitControls(IDialogControls& c, const PageTexts&) {
    using namespace MaxMinControl;
    const MaxMinParam& p = Param();
    c.SetSpinRange(kSpin, p.nMin, p.nMax);
    if (m_nType != kMaxMin) {
        c.SetText(kGroup, QString::fromLatin1(p.pszCaption));
        for (int nId : kMaxMinOnly) c.ShowControl(nId, false);
        // Protection takes the place of the hidden retentivity box, at the left of the bottom line.
        c.MoveControl(PageControl::kProtectionAlt, c.ControlRect(PageControl::kRetentivityAlt));
    }
    c.EnableControl(kReference, ValueRef().bAvailable != 0);
    ShowReferenceSlot(c, 0, ValueRef().bOn != 0);
}

void CMaxMinData::FillReferenceLists(IDialogControls& c) {
    if (m_context.pDoc) c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
    FillReferenceSlot(c, 0);
}

ReferenceSlotControls CMaxMinData::SlotControls(int) const {
    using namespace MaxMinControl;
    return {kReference, kRefList, {kValue, kSpin}, {}};
}

std::vector<int> CMaxMinData::TabChain(const IDialogControls&) const {
    using namespace MaxMinControl;
    std::vector<int> chain{PageControl::kName};
    if (m_refs[0].bOn)
        chain.push_back(kRefList);
    else
        chain.insert(chain.end(), {kValue, kSpin});
    chain.push_back(kReference);
    return chain;
}

std::vector<PageTip> CMaxMinData::Tips() const {
    return {{MaxMinControl::kValue, Param().nMin, Param().nMax, true}};
}

QString CMaxMinData::RequestedTipText(int nControl, const IDialogControls&, const PageTexts& texts) const {
    if (nControl != MaxMinControl::kValue) return QString();
    QString strText = NumberTipText(texts, Param().nMin, Param().nMax);
    if (m_nType == kModulo) strText += QStringLiteral(" and <> 0");
    return strText;
}

void CMaxMinData::OnOK(IDialogControls&) {
    ReferenceGroup& ref = ValueRef();
    if (ref.pRefBlock) {
        m_nValue = Param().nReferencedValue;
        ref.bOn = 1;
        return;
    }
    ref.bOn = 0;
    ClearInactiveReferences();
}

std::optional<QString> CMaxMinData::ClampValueText(const QString& strText, bool bFocused) const {
    if (!bFocused) return std::nullopt;
    bool bOk = false;
    const long long nRead = strText.trimmed().toLongLong(&bOk);
    const long long nValue = bOk ? nRead : 0;
    if (nValue < Param().nMin) return QString::number(Param().nMin);
    if (nValue > Param().nMax) return QString::number(Param().nMax);
    return std::nullopt;
}
