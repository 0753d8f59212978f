#include "pages/memdata.h"

#include "model/paramtables.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "pages/dataexchange.h"

namespace {
const QString kNoSourceEntry(51, QLatin1Char('-'));
// The value list of a page opened without a source.
const QString kNoValueEntry(33, QLatin1Char('-'));
}  // namespace

void CMEMData::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(MemControl::kTypeList, {QStringLiteral("Function Block")});
}

void CMEMData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    DDX_Check(dx, PageControl::kRetentivity, m_nRetentivity);
    DDX_CBIndex(dx, MemControl::kBlockList, m_nBlockIndex);
    DDX_CBIndex(dx, MemControl::kValueList, m_nValueIndex);
}

void CMEMData::InitControls(IDialogControls& c, const PageTexts&) {
    c.SetCurSel(MemControl::kTypeList, 0);
    BuildParameterNameTable();
}

QStringList CMEMData::StoredValueNames(int nType) {
    QStringList names;
    for (const int nIndex : BlockParamLayoutTable::StoredValues(nType))
        names << (nIndex >= 0 && nIndex < g_arrParameterNames.size() ? g_arrParameterNames[nIndex]
                                                                     : QString());
    return names;
}

void CMEMData::FillLists(IDialogControls& c) {
    using namespace MemControl;
    QStringList blocks{kNoSourceEntry};
    if (m_context.pDoc) m_context.pDoc->FillValueBlockCombo(m_nBlockNumber, &blocks);
    c.SetEntries(kBlockList, blocks);
    if (const CBlockObj* pSource = SourceRef().pRefBlock) {
        const int nEntry = ReferenceList::IndexOfBlock(blocks, pSource);
        c.SetCurSel(kBlockList, nEntry > 0 ? nEntry : 0);
        c.SetEntries(kValueList, StoredValueNames(pSource->m_nType));
        c.SetCurSel(kValueList, m_nValueIndex);
        return;
    }
    c.SetCurSel(kBlockList, 0);
    c.SetEntries(kValueList, {kNoValueEntry});
    c.SetCurSel(kValueList, 0);
}

void CMEMData::OnBlockSelChange(IDialogControls& c) {
    using namespace MemControl;
    const int nSel = c.GetCurSel(kBlockList);
    ReferenceGroup& source = SourceRef();
    source.pRefBlock = nSel > 0 && m_context.pDoc
                           ? ReferenceList::BlockOfEntry(*m_context.pDoc, c.GetText(kBlockList))
                           : nullptr;
    source.bOn = source.pRefBlock ? 1 : 0;
    const QStringList values =
        source.pRefBlock ? StoredValueNames(source.pRefBlock->m_nType) : QStringList{kNoSourceEntry};
    c.SetEntries(kValueList, values);
    c.SetCurSel(kValueList, values.isEmpty() ? -1 : 0);
    // The exchange keeps the index of a list without a selection: a source
    // without stored values is stored with none.
    m_nValueIndex = values.isEmpty() ? -1 : 0;
    SetModified();
}

void CMEMData::OnOK(IDialogControls&) { SourceRef().bOn = SourceRef().pRefBlock ? 1 : 0; }
