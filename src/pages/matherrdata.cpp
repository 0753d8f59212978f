#include "pages/matherrdata.h"

#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "pages/dataexchange.h"

namespace {

const QString kNoBlockEntry(35, QLatin1Char('-'));
constexpr int kErrorKindButtons[] = {MathErrControl::kZeroDivision, MathErrControl::kOverflow,
                                     MathErrControl::kEither};

// The radio group from its first button: the index of the checked button.
void ExchangeErrorKind(CDataExchange& dx, int& nKind) {
    if (dx.Failed()) return;
    dx.PrepareControl(MathErrControl::kZeroDivision);
    IDialogControls& c = dx.Controls();
    for (int i = 0; i < int(std::size(kErrorKindButtons)); ++i) {
        if (!dx.IsSaving())
            c.SetCheck(kErrorKindButtons[i], nKind == i ? 1 : 0);
        else if (c.GetCheck(kErrorKindButtons[i]))
            nKind = i;
    }
}

}  // namespace

void CMathErrData::DoDataExchange(CDataExchange& dx) {
    DDX_Check(dx, MathErrControl::kAutoReset, m_nAutoReset);
    DDX_Check(dx, PageControl::kProtectionAlt, m_nProtection);
    DDX_Check(dx, PageControl::kRetentivityAlt, m_nRetentivity);
    DDX_CBIndex(dx, MathErrControl::kBlockList, m_nListIndex);
    // A block name holds at most 8 characters here as on every page.
    ExchangeName(dx, m_strName);
    ExchangeErrorKind(dx, m_nErrorKind);
}

QStringList CMathErrData::BlockEntries(const CDorvaDoc& doc) {
    QStringList entries{kNoBlockEntry};
    for (const auto& pObj : doc.m_listObjects) {
        if (!pObj->IsKindOfClass("CBlockAMATH")) continue;
        const auto it = g_mapBlockTypeNames.find(pObj->m_nType);
        entries << QStringLiteral("B%1").arg(pObj->m_nNumber - kFirstFunctionBlock) +
                       (it != g_mapBlockTypeNames.end() ? it->second : QString());
    }
    return entries;
}

void CMathErrData::FillBlockList(IDialogControls& c) {
    QStringList entries{kNoBlockEntry};
    if (m_context.pDoc) {
        c.EnableControl(PageControl::kName, IsNameEditEnabled(*m_context.pDoc));
        entries = BlockEntries(*m_context.pDoc);
    }
    c.SetEntries(MathErrControl::kBlockList, entries);
    const int nIndex = ReferenceList::IndexOfBlock(entries, WatchRef().pRefBlock);
    c.SetCurSel(MathErrControl::kBlockList, nIndex > 0 ? nIndex : 0);
}

void CMathErrData::OnBlockSelChange(IDialogControls& c) {
    const int nSel = c.GetCurSel(MathErrControl::kBlockList);
    WatchRef().pRefBlock =
        nSel > 0 && m_context.pDoc
            ? ReferenceList::BlockOfEntry(*m_context.pDoc, c.GetText(MathErrControl::kBlockList))
            : nullptr;
    SetModified();
}

void CMathErrData::OnErrorKind(int nControl) {
    for (int i = 0; i < int(std::size(kErrorKindButtons)); ++i)
        if (kErrorKindButtons[i] == nControl) m_nErrorKind = i;
    SetModified();
}

void CMathErrData::OnOK(IDialogControls&) {
    ReferenceGroup& ref = WatchRef();
    if (ref.pRefBlock) {
        m_nListIndex = 0;
        ref.bOn = 1;
        return;
    }
    ref.nIndex = -1;
    ref.bOn = 0;
}
