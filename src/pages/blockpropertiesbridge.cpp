#include "pages/blockpropertiesbridge.h"

#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "pages/blockpropertieshost.h"
#include "pages/blocksheet.h"
#include "pages/iomapping.h"

QString BlockSheetCaption(const CDorvaDoc& doc, const CBlockObj& block) {
    const auto it = g_mapTypeDisplayNames.find(block.m_nType);
    return doc.FormatOperandName(&block) + QLatin1Char(' ') +
           (it != g_mapTypeDisplayNames.end() ? it->second : QString());
}

bool CBlockPropertiesBridge::OpenBlockProperties(CBlockObj& block) {
    const CBlockFamilyTable::Row* pRow = m_families.Find(block);
    // Cursor keys, softkeys and connectors open nothing.
    if (!pRow) return true;
    const QString strCaption = BlockSheetCaption(m_host.Doc(), block);
    if (pRow->kind == CBlockFamilyTable::kLadderSheet) return OpenLadderSheet(block, strCaption);
    return OpenBlockSheet(block, *pRow, strCaption);
}

bool CBlockPropertiesBridge::OpenBlockSheet(CBlockObj& block, const CBlockFamilyTable::Row& row,
                                            const QString& strCaption) {
    CDorvaDoc& doc = m_host.Doc();
    const IBlockFamilyMapping* pMapping = row.pMapping.get();
    if (m_host.IsSimulating()) {
        if (m_host.IsBlockSheetOpen(block.m_nNumber)) return false;
        IBlockSheet* pSheet = m_host.CreateModelessBlockSheet(block, strCaption);
        if (!pSheet) return true;
        pSheet->SetBlockNumber(block.m_nNumber);
        pSheet->CommentText() = block.m_strComment;
        if (pMapping) pMapping->Fill(block, *pSheet, doc, true);
        m_host.ShowBlockSheetModeless(*pSheet);
        return true;
    }

    std::unique_ptr<IBlockSheet> pSheet = m_host.CreateBlockSheet(block.m_nType, strCaption);
    if (!pSheet) return true;
    pSheet->SetBlockNumber(block.m_nNumber);
    pSheet->CommentText() = block.m_strComment;
    if (pMapping) pMapping->Fill(block, *pSheet, doc, false);
    if (!pSheet->DoModal()) return true;
    m_host.WriteBackKeepingRooms([&] {
        block.m_strComment = pSheet->CommentText();
        if (pMapping) pMapping->WriteBack(block, *pSheet, m_host);
    });
    doc.SetModifiedFlag(true);
    doc.TakeUndoSnapshot();
    return true;
}

bool CBlockPropertiesBridge::OpenLadderSheet(CBlockObj& element, const QString& strCaption) {
    CDorvaDoc& doc = m_host.Doc();
    if (m_host.IsSimulating()) {
        if (m_host.IsLadderSheetOpen(element)) return false;
        ILadderSheet* pSheet = m_host.CreateModelessLadderSheet(element, strCaption);
        if (!pSheet) return true;
        LadderMapping::Fill(element, *pSheet, doc, true);
        m_host.ShowLadderSheetModeless(*pSheet);
        return true;
    }
    std::unique_ptr<ILadderSheet> pSheet = m_host.CreateLadderSheet(element, strCaption);
    if (!pSheet) return true;
    LadderMapping::Fill(element, *pSheet, doc, false);
    if (!pSheet->DoModal()) return true;
    m_host.WriteBackKeepingRooms([&] { LadderMapping::WriteBack(element, *pSheet, m_host); });
    doc.SetModifiedFlag(true);
    doc.TakeUndoSnapshot();
    return true;
}
