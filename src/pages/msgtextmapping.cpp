#include "pages/msgtextmapping.h"

#include "blocks/msgtextblock.h"
#include "model/widget.h"
#include "pages/blockparamapplier.h"
#include "pages/blockpropertieshost.h"
#include "pages/blocksheet.h"
#include "pages/messagetextsdata.h"
#include "pages/messagetextsnewdata.h"

namespace {

using FieldLists = std::array<std::vector<std::unique_ptr<CObject>>, CBlockMSGTEXT::kLines>;
using FieldGroup = CMsgTextPageData::FieldGroup;

void CopyIn(const FieldLists& from, FieldGroup& to, bool bWithBlockOnly) {
    for (size_t line = 0; line < from.size(); ++line) {
        to[line].clear();
        for (const std::unique_ptr<CObject>& pObj : from[line]) {
            const auto* pField = dynamic_cast<const CWidget*>(pObj.get());
            if (!pField || (bWithBlockOnly && !pField->m_pBlock)) continue;
            auto pCopy = std::make_unique<CWidget>();
            pField->CopyFieldsTo(pCopy.get());
            to[line].push_back(std::move(pCopy));
        }
    }
}

void CopyOut(const FieldGroup& from, FieldLists& to) {
    for (size_t line = 0; line < to.size(); ++line) {
        to[line].clear();
        for (const std::unique_ptr<CWidget>& pField : from[line]) {
            auto pCopy = std::make_unique<CWidget>();
            pField->CopyFieldsTo(pCopy.get());
            pCopy->m_bSelected = 0;
            to[line].push_back(std::move(pCopy));
        }
    }
}

std::array<int, CMessageTextsNewData::kSettings> SettingsOf(const CBlockMSGTEXT& b) {
    std::array<int, CMessageTextsNewData::kSettings> s{b.m_nCurrentSet, b.m_bSet1Enabled, b.m_bSet2Enabled,
                                                       b.m_nTickerMode1, b.m_nTickerMode2};
    for (size_t i = 0; i < b.m_bTickerLine.size(); ++i) s[5 + i] = b.m_bTickerLine[i];
    s[13] = b.m_bShowDetails;
    return s;
}

void WriteSettings(const std::array<int, CMessageTextsNewData::kSettings>& s, CBlockMSGTEXT& b) {
    b.m_nCurrentSet = s[0];
    b.m_bSet1Enabled = s[1];
    b.m_bSet2Enabled = s[2];
    b.m_nTickerMode1 = s[3];
    b.m_nTickerMode2 = s[4];
    for (size_t i = 0; i < b.m_bTickerLine.size(); ++i) b.m_bTickerLine[i] = s[5 + i];
    b.m_bShowDetails = s[13];
}

}  // namespace

void CMessageTextMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    const auto* pMsg = dynamic_cast<const CBlockMSGTEXT*>(&block);
    auto* pPage = dynamic_cast<CMsgTextPageData*>(sheet.TypePage());
    if (!pMsg || !pPage) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nAcknowledge = block.m_nPar17;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nPriority = block.m_nPar16;
    pPage->m_nBlockNumber = block.m_nNumber;
    if (auto* pNew = dynamic_cast<CMessageTextsNewData*>(pPage)) {
        pNew->m_strCells1 = pMsg->m_strCells1;
        pNew->m_strCells2 = pMsg->m_strCells2;
        pNew->m_nSettings = SettingsOf(*pMsg);
        CopyIn(pMsg->m_arrFields1, pNew->m_fields1, false);
        CopyIn(pMsg->m_arrFields2, pNew->m_fields2, false);
    } else if (auto* pOld = dynamic_cast<CMessageTextsData*>(pPage)) {
        for (int row = 0; row < CBlockMSGTEXT::kGridRows; ++row)
            for (int col = 0; col < CMessageTextsData::kColumns; ++col)
                pOld->m_strCells[size_t(CMessageTextsData::CellIndex(row, col))] =
                    pMsg->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(row, col))];
        CopyIn(pMsg->m_arrFields1, pOld->m_fields1, true);
    }
}

void CMessageTextMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const {
    auto* pMsg = dynamic_cast<CBlockMSGTEXT*>(&block);
    auto* pPage = dynamic_cast<CMsgTextPageData*>(sheet.TypePage());
    if (!pMsg || !pPage) return;
    block.m_strName = pPage->m_strName;
    if (pPage->m_nPriority != block.m_nPar16) {
        // The view's table of priorities in use; the scratch copy of an Apply has none.
        MsgPriorityTable* pTable = nullptr;
        if (auto* pView = dynamic_cast<IApplyParamsHost*>(&host)) pTable = &pView->MsgPriorities();
        if (pTable) pTable->Free(block.m_nPar16);
        block.m_nPar16 = pPage->m_nPriority;
        if (pTable) pTable->Mark(block.m_nPar16);
    }
    block.m_nPar17 = pPage->m_nAcknowledge;
    block.m_nPar1 = pPage->m_nProtection;
    if (auto* pNew = dynamic_cast<CMessageTextsNewData*>(pPage)) {
        // A modeless sheet's Apply reads the grid here; after a modal OK it holds the same.
        pNew->CollectFromGrid();
        const MsgTextEditedRect& rc = pNew->m_edited;
        for (int row = std::max(rc.nFirstRow, 0); row < std::min(rc.nEndRow, CBlockMSGTEXT::kGridRows); ++row)
            for (int col = std::max(rc.nFirstColumn, 0);
                 col < std::min(rc.nEndColumn, CBlockMSGTEXT::kGridColumns); ++col) {
                const size_t i = size_t(CBlockMSGTEXT::CellIndex(row, col));
                pMsg->m_strCells1[i] = pNew->m_strCells1[i];
                pMsg->m_strCells2[i] = pNew->m_strCells2[i];
            }
        WriteSettings(pNew->m_nSettings, *pMsg);
        CopyOut(pNew->m_fields1, pMsg->m_arrFields1);
        CopyOut(pNew->m_fields2, pMsg->m_arrFields2);
    } else if (auto* pOld = dynamic_cast<CMessageTextsData*>(pPage)) {
        pOld->CollectFromGrid();
        for (int row = 0; row < CBlockMSGTEXT::kGridRows; ++row)
            for (int col = 0; col < CMessageTextsData::kColumns; ++col)
                pMsg->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(row, col))] =
                    pOld->m_strCells[size_t(CMessageTextsData::CellIndex(row, col))];
        CopyOut(pOld->m_fields1, pMsg->m_arrFields1);
    }
}
