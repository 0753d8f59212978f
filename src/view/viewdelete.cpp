// Deletion of the selection: lines, connector pairs, ladder contacts,
// references and message-text fields that go with deleted blocks, and the
// renumbering of the function blocks.
#include <algorithm>
#include <functional>
#include <unordered_set>

#include "blocks/blockladder.h"
#include "blocks/datalogblock.h"
#include "blocks/droppedreference.h"
#include "blocks/msgtextblock.h"
#include "messagetext/widget.h"
#include "model/blockcomment.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "view/pairresolution.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

constexpr uint8_t kLastOlderSeries = 0x50;
constexpr int kMessageText = 810;

bool IsContact(const CBlockObj& block) { return block.m_nType >= 700 && block.m_nType <= 702; }

// Elements whose message-text fields show the block itself.
bool IsFieldBlock(const CBlockObj& block) {
    return block.IsKindOfAnyClass({"CBlockAnalogIn", "CBlockIn", "CBlockOut", "CBlockFlag", "CBlockFKey",
                                   "CBlockShift", "CBlockAnalogFlag"});
}

bool InAnyRange(int n, std::initializer_list<std::pair<int, int>> ranges) {
    return std::any_of(ranges.begin(), ranges.end(), [n](auto r) { return n >= r.first && n <= r.second; });
}

// Operands whose message-text fields show the operand rather than a block.
bool IsFieldOperand(int nOperand) {
    return InAnyRange(
        nOperand,
        {{100, 355}, {600, 727}, {1000, 1063}, {1300, 1304}, {1316, 1827}, {4000, 4127}, {4288, 4799}});
}

bool IsOnlyObjectWithOperand(const CDorvaDoc& doc, const CBlockObj& block) {
    return std::none_of(doc.m_listObjects.begin(), doc.m_listObjects.end(), [&](const auto& p) {
        return p.get() != &block && p->m_nOperand == block.m_nOperand;
    });
}

// Every message-text field array of the document.
template <class Fn>
void ForEachFieldArray(CDorvaDoc& doc, const CBlockObj* pExcept, Fn fn) {
    for (const auto& pObj : doc.m_listObjects) {
        if (pObj.get() == pExcept) continue;
        auto* pTexts = dynamic_cast<IMessageTextFieldArrays*>(pObj.get());
        if (!pTexts) continue;
        for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i) fn(pTexts->FieldArray(i));
    }
}

void EraseFieldsIf(std::vector<std::unique_ptr<CObject>>& fields,
                   const std::function<bool(const CWidget&)>& pred) {
    std::erase_if(fields, [&](const auto& p) {
        const auto* pField = dynamic_cast<const CWidget*>(p.get());
        return pField && pred(*pField);
    });
}

// Drops what still points at the deleted block once the rules of its class
// and series have run: resolved references and data log entries.
void DropDanglingPointers(CDorvaDoc& doc, const CBlockObj& deleted) {
    for (const auto& pObj : doc.m_listObjects) {
        for (size_t k = 0; k < pObj->m_pRefBlock.size(); ++k)
            if (pObj->m_pRefBlock[k] == &deleted) {
                pObj->m_pRefBlock[k] = nullptr;
                pObj->m_bUseRef[k] = 0;
            }
        if (auto* pLog = dynamic_cast<CBlockDataLog*>(pObj.get())) {
            std::erase_if(pLog->m_arrItems, [&](const DataLogItem& item) { return item.pBlock == &deleted; });
            pLog->m_nPar9 = pLog->ItemCount();
        }
    }
}

void ReopenPin(CBlockObj* pBlock, int nPin) {
    if (!pBlock || nPin < 0 || nPin >= kPinSlots) return;
    pBlock->m_nSource[size_t(nPin)] = nPin >= kFirstOutputSlot ? 0 : SLOT_OPEN;
}

}  // namespace

void CViewEditOps::OnEditDelete() {
    DeleteSelection();
    Doc().TakeUndoSnapshot();
}

bool CViewEditOps::PinHasOtherLine(const CDorvaDoc& doc, const CBlockObj* pBlock,
                                   const CConnectLineObj* pLine, int nPin) {
    return std::any_of(doc.m_listLines.begin(), doc.m_listLines.end(), [&](const auto& p) {
        return p.get() != pLine && ((p->m_pSrc == pBlock && p->m_nSrcPin == nPin) ||
                                    (p->m_pDst == pBlock && p->m_nDstPin == nPin));
    });
}

void CViewEditOps::DeleteSelection() {
    CDorvaDoc& doc = Doc();
    CViewEditor& editor = Editor();
    const std::vector<CBlockObj*> selBlocks = editor.SelectedBlocks();
    const std::vector<CConnectLineObj*> selLines = editor.SelectedLines();
    const std::vector<CBlockComment*> selComments = editor.SelectedComments();

    // Blocks in the order they are marked.
    std::vector<CBlockObj*> blocks;
    std::unordered_set<const CBlockObj*> marked;
    auto mark = [&](CBlockObj* p) {
        if (p && marked.insert(p).second) blocks.push_back(p);
    };
    auto isLive = [&](const CBlockObj* p) {
        return std::any_of(doc.m_listObjects.begin(), doc.m_listObjects.end(),
                           [p](const auto& q) { return q.get() == p; });
    };
    for (CBlockObj* p : selBlocks) {
        if (!isLive(p)) continue;
        mark(p);
        if (IsConnectorBlock(*p)) mark(ConnectorPartner(doc, p));
    }
    if (doc.IsLadder()) {
        const std::vector<CBlockObj*> named = blocks;
        for (const CBlockObj* p : named) {
            if (IsConnectorBlock(*p) || IsContact(*p)) continue;
            for (const auto& q : doc.m_listObjects)
                if (IsContact(*q) && q->m_nOperand == p->m_nNumber) mark(q.get());
        }
    }

    // Lines: selected ones and those at marked blocks; a cut wire into a
    // connector takes the pair and the pair's other line along. Repeated
    // until nothing more is marked, so that lines at the pair go as well.
    std::vector<CConnectLineObj*> lines;
    std::unordered_set<const CConnectLineObj*> markedLines;
    std::unordered_set<const CConnectLineObj*> selectedLines(selLines.begin(), selLines.end());
    for (bool bMore = true; bMore;) {
        bMore = false;
        for (const auto& pLine : doc.m_listLines) {
            CConnectLineObj* p = pLine.get();
            if (markedLines.count(p)) continue;
            if (!selectedLines.count(p) && !marked.count(p->m_pSrc) && !marked.count(p->m_pDst)) continue;
            markedLines.insert(p);
            lines.push_back(p);
            bMore = true;
            CBlockObj* pConnector = p->m_pDst;
            if (pConnector && IsConnectorBlock(*pConnector) &&
                std::find(selBlocks.begin(), selBlocks.end(), pConnector) == selBlocks.end()) {
                mark(pConnector);
                if (CBlockObj* pPartner = ConnectorPartner(doc, pConnector)) {
                    mark(pPartner);
                    if (CConnectLineObj* pInto = doc.FindLineIntoConnector(pPartner);
                        pInto && markedLines.insert(pInto).second)
                        lines.push_back(pInto);
                }
            }
        }
    }

    // Pins that lose their last line reopen; lines left at shared pins get their junction dots re-examined.
    std::vector<CConnectLineObj*> remaining;
    auto collect = [&](const CBlockObj* pBlock, int nPin, const CConnectLineObj* pLine) {
        for (const auto& q : doc.m_listLines) {
            CConnectLineObj* p = q.get();
            const bool bAtPin = (p->m_pSrc == pBlock && p->m_nSrcPin == nPin) ||
                                (p->m_pDst == pBlock && p->m_nDstPin == nPin);
            if (bAtPin && p != pLine && !markedLines.count(p) &&
                std::find(remaining.begin(), remaining.end(), p) == remaining.end())
                remaining.push_back(p);
        }
    };
    for (CConnectLineObj* pLine : lines) {
        bool bLeavesOthers = false;
        if (PinHasOtherLine(doc, pLine->m_pSrc, pLine, pLine->m_nSrcPin))
            bLeavesOthers = true;
        else
            ReopenPin(pLine->m_pSrc, pLine->m_nSrcPin);
        if (PinHasOtherLine(doc, pLine->m_pDst, pLine, pLine->m_nDstPin))
            bLeavesOthers = true;
        else
            ReopenPin(pLine->m_pDst, pLine->m_nDstPin);
        if (bLeavesOthers) {
            collect(pLine->m_pSrc, pLine->m_nSrcPin, pLine);
            collect(pLine->m_pDst, pLine->m_nDstPin, pLine);
        }
        std::erase(remaining, pLine);
        doc.RemoveLine(pLine);
    }
    PruneJunctions(remaining);
    if (!lines.empty()) doc.SetModifiedFlag();

    bool bFunctionBlockDeleted = false;
    const bool bNewer = doc.SeriesByte() > kLastOlderSeries;
    for (CBlockObj* p : blocks) {
        if (CDorvaDoc::ClassifyTypeCode(p->m_nType) == TYPE_FUNCTION_BLOCK) {
            bFunctionBlockDeleted = true;
            ClearReferencesTo(*p);
        } else if (bNewer && !IsFieldBlock(*p) && IsFieldOperand(p->m_nOperand) &&
                   IsOnlyObjectWithOperand(doc, *p)) {
            RemoveOperandWidgets(p->m_nOperand);
        }
        // No field or reference may keep pointing at the block, whatever its class and series.
        RemoveBlockWidgets(*p);
        DropDanglingPointers(doc, *p);
        if (p->m_nType == kMessageText) Editor().MsgPriorities().Free(p->m_nPar16);
        if (doc.IsLadder()) DropOperandNameIfUnused(doc, *p);
        std::erase_if(doc.m_listObjects, [p](const auto& q) { return q.get() == p; });
    }

    if (bFunctionBlockDeleted) {
        std::vector<std::pair<CBlockObj*, CBlockObj*>> contacts;  // contact, the block it names
        if (doc.IsLadder())
            for (const auto& q : doc.m_listObjects)
                if ((q->IsKindOfClass("CBlockMake") || q->IsKindOfClass("CBlockAContact")) &&
                    q->m_nOperand >= kFirstFunctionBlock && q->m_nOperand <= kLastFunctionBlock)
                    if (CBlockObj* pNamed = doc.FindObjectByNumber(q->m_nOperand))
                        contacts.emplace_back(q.get(), pNamed);
        RenumberBlocks();
        for (auto [pContact, pNamed] : contacts) pContact->m_nOperand = pNamed->m_nNumber;
        RefreshWidgetNumbers();
        doc.SetModifiedFlag();
    }

    for (CBlockComment* pComment : selComments)
        std::erase_if(doc.m_listComments, [pComment](const auto& q) { return q.get() == pComment; });

    editor.DeselectAll();
    editor.ForgetDocumentObjects();
    Host().InvalidateView();
}

void CViewEditOps::RenumberBlocks() {
    CDorvaDoc& doc = Doc();
    int n = kFirstFunctionBlock;
    CBlockDataLog* pLog = nullptr;
    for (const auto& p : doc.m_listObjects) {
        const int nClass = CDorvaDoc::ClassifyTypeCode(p->m_nType);
        if (nClass == TYPE_FUNCTION_BLOCK) p->m_nNumber = n++;
        if (nClass == TYPE_DATA_LOG && !pLog) pLog = dynamic_cast<CBlockDataLog*>(p.get());
    }
    UpdateAllLineLinks();
    if (pLog) {
        for (DataLogItem& item : pLog->m_arrItems) {
            if (!item.pBlock || item.nOperand == item.pBlock->m_nNumber) continue;
            item.nOperand = item.pBlock->m_nNumber;
            const auto it = g_mapBlockTypeNames.find(item.pBlock->m_nType);
            item.strName = QStringLiteral("B%1%2")
                               .arg(item.nOperand - kFirstFunctionBlock)
                               .arg(it != g_mapBlockTypeNames.end() ? it->second : QString());
        }
    }
    doc.SetModifiedFlag();
}

void CViewEditOps::UpdateAllLineLinks() {
    for (const auto& pLine : Doc().m_listLines) {
        CBlockObj* pSrc = pLine->m_pSrc;
        CBlockObj* pDst = pLine->m_pDst;
        if (!pSrc || !pDst) continue;
        pLine->m_nSrcNumber = pSrc->m_nNumber;
        pLine->m_nDstNumber = pDst->m_nNumber;
        if (pLine->m_nSrcPin >= 0 && pLine->m_nSrcPin < kPinSlots)
            pSrc->m_nSource[size_t(pLine->m_nSrcPin)] = pDst->m_nNumber;
        if (pLine->m_nDstPin >= 0 && pLine->m_nDstPin < kPinSlots)
            pDst->m_nSource[size_t(pLine->m_nDstPin)] = pSrc->m_nNumber;
    }
}

void CViewEditOps::ClearReferencesTo(const CBlockObj& block) {
    CDorvaDoc& doc = Doc();
    if (doc.SeriesByte() <= kLastOlderSeries) {
        for (const auto& p : doc.m_listObjects) {
            const int t = p->m_nType;
            if (t != 400 && t != 401 && t != 403 && t != 800) continue;
            if (!p->m_pRefBlock[0] && !p->m_pRefBlock[1]) continue;
            const bool bCounter = p->IsKindOfClass("CBlockCOUNTER");
            for (int k = 0; k < (bCounter ? 2 : 1); ++k)
                if (p->m_pRefBlock[size_t(k)] == &block) DropDeletedReference(*p, k);
        }
        return;
    }
    for (const auto& p : doc.m_listObjects) {
        if (auto* pLog = dynamic_cast<CBlockDataLog*>(p.get())) {
            std::erase_if(pLog->m_arrItems, [&](const DataLogItem& item) { return item.pBlock == &block; });
            pLog->m_nPar9 = pLog->ItemCount();
        }
        for (int k = 0; k < 4; ++k)
            if (p->m_pRefBlock[size_t(k)] == &block) DropDeletedReference(*p, k);
    }
}

void CViewEditOps::RemoveBlockWidgets(const CBlockObj& block) {
    ForEachFieldArray(Doc(), &block, [&](auto& fields) {
        EraseFieldsIf(fields, [&](const CWidget& field) { return field.m_pBlock == &block; });
    });
}

void CViewEditOps::RemoveOperandWidgets(int nOperand) {
    ForEachFieldArray(Doc(), nullptr, [&](auto& fields) {
        EraseFieldsIf(fields,
                      [&](const CWidget& field) { return !field.m_pBlock && field.m_nNumber == nOperand; });
    });
}

void CViewEditOps::RefreshWidgetNumbers() {
    CDorvaDoc& doc = Doc();
    std::unordered_set<const CBlockObj*> live;
    for (const auto& p : doc.m_listObjects) live.insert(p.get());
    ForEachFieldArray(doc, nullptr, [&](auto& fields) {
        for (const auto& p : fields)
            if (auto* pField = dynamic_cast<CWidget*>(p.get()); pField && live.count(pField->m_pBlock))
                pField->m_nNumber = pField->m_pBlock->m_nNumber;
    });
}
