// Deletion of the selection: lines, connector pairs, ladder contacts,
// references and message-text fields that go with deleted blocks, and the
// renumbering of the function blocks.
//
// The deletion touches each remaining object and line once, whatever the
// size of the selection: the lines leave in one pass, with the lines still
// at each of their pins counted beforehand, and the references, data log
// entries and message-text fields of the remaining objects are cleaned of
// all deleted blocks in one pass.
#include <algorithm>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "autolayout/pairresolution.h"
#include "blocks/blockcounters.h"
#include "blocks/blockio.h"
#include "blocks/blockladder.h"
#include "blocks/datalogblock.h"
#include "blocks/droppedreference.h"
#include "blocks/msgtextblock.h"
#include "model/blockcomment.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/widget.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

constexpr uint8_t kLastOlderSeries = 0x50;
constexpr int kMessageText = 810;

bool IsContact(const CBlockObj& block) { return block.m_nType >= 700 && block.m_nType <= 702; }

bool IsConnector(const CBlockObj& block) { return block.IsConnectorHalf(); }

// Elements whose message-text fields show the block itself.
bool IsFieldBlock(const CBlockObj& block) {
    for (const CRuntimeClass* pClass :
         {&CBlockAnalogIn::classInfo(), &CBlockIn::classInfo(), &CBlockOut::classInfo(),
          &CBlockFlag::classInfo(), &CBlockFKey::classInfo(), &CBlockShift::classInfo(),
          &CBlockAnalogFlag::classInfo()})
        if (block.IsKindOf(pClass)) return true;
    return false;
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

// Every message-text field array of the document.
template <class Fn>
void ForEachFieldArray(CDorvaDoc& doc, const CBlockObj* pExcept, Fn fn) {
    for (const auto& pObj : doc.m_listObjects) {
        if (pObj.get() == pExcept) continue;
        CBlockMSGTEXT* pTexts = RuntimeCast<CBlockMSGTEXT>(pObj.get());
        if (!pTexts) continue;
        for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i) fn(pTexts->FieldArray(i));
    }
}

void EraseFieldsIf(std::vector<std::unique_ptr<CObject>>& fields,
                   const std::function<bool(const CWidget&)>& pred) {
    std::erase_if(fields, [&](const auto& p) {
        const CWidget* pField = RuntimeCast<CWidget>(p.get());
        return pField && pred(*pField);
    });
}

void ReopenPin(CBlockObj* pBlock, int nPin) {
    if (!pBlock || nPin < 0 || nPin >= kPinSlots) return;
    pBlock->m_nSource[size_t(nPin)] = nPin >= kFirstOutputSlot ? 0 : SLOT_OPEN;
}

// One pin of one block, as a line end names it.
struct PinKey {
    const CBlockObj* pBlock;
    int nPin;
    bool operator==(const PinKey&) const = default;
};

struct PinKeyHash {
    size_t operator()(const PinKey& key) const {
        return std::hash<const void*>()(key.pBlock) ^ (size_t(key.nPin) * 0x9E3779B97F4A7C15ull);
    }
};

PinKey SourceEnd(const CConnectLineObj& line) { return {line.m_pSrc, line.m_nSrcPin}; }
PinKey DestinationEnd(const CConnectLineObj& line) { return {line.m_pDst, line.m_nDstPin}; }

// The lines at the pins where deleted lines end: how many lines of the
// document have an end there, and which of the lines that stay, in list order.
class PinLines {
public:
    PinLines(const std::vector<std::unique_ptr<CConnectLineObj>>& all,
             const std::vector<CConnectLineObj*>& deleted,
             const std::unordered_set<const CConnectLineObj*>& deletedSet) {
        for (const CConnectLineObj* p : deleted) {
            m_pins.try_emplace(SourceEnd(*p));
            m_pins.try_emplace(DestinationEnd(*p));
        }
        for (const auto& pLine : all) {
            const PinKey src = SourceEnd(*pLine);
            const PinKey dst = DestinationEnd(*pLine);
            Count(src, *pLine, deletedSet);
            if (!(dst == src)) Count(dst, *pLine, deletedSet);
        }
    }

    // Another line than the one being deleted has an end at the pin.
    bool HasOtherLine(const PinKey& pin) const { return m_pins.at(pin).nLines > 1; }
    const std::vector<CConnectLineObj*>& StayingLines(const PinKey& pin) const {
        return m_pins.at(pin).staying;
    }
    // The deleted line leaves its pins.
    void Remove(const CConnectLineObj& line) {
        const PinKey src = SourceEnd(line);
        const PinKey dst = DestinationEnd(line);
        --m_pins.at(src).nLines;
        if (!(dst == src)) --m_pins.at(dst).nLines;
    }

private:
    struct Pin {
        int nLines = 0;
        std::vector<CConnectLineObj*> staying;
    };

    void Count(const PinKey& key, CConnectLineObj& line,
               const std::unordered_set<const CConnectLineObj*>& deleted) {
        const auto it = m_pins.find(key);
        if (it == m_pins.end()) return;
        ++it->second.nLines;
        if (!deleted.count(&line)) it->second.staying.push_back(&line);
    }

    std::unordered_map<PinKey, Pin, PinKeyHash> m_pins;
};

// Objects with each operand of the deleted blocks, counted down as the
// deleted blocks leave in the order they were marked: an operand whose count
// is 1 when its block leaves is held by no other object at that moment.
class OperandUse {
public:
    OperandUse(const CDorvaDoc& doc, const std::vector<CBlockObj*>& deleted) {
        for (const CBlockObj* p : deleted) m_count.try_emplace(p->m_nOperand, 0);
        for (const auto& p : doc.m_listObjects)
            if (const auto it = m_count.find(p->m_nOperand); it != m_count.end()) ++it->second;
    }
    bool IsOnlyHolder(const CBlockObj& block) const { return m_count.at(block.m_nOperand) == 1; }
    void Leave(const CBlockObj& block) { --m_count.at(block.m_nOperand); }

private:
    std::unordered_map<int, int> m_count;
};

}  // namespace

void CViewEditOps::OnEditDelete() {
    DeleteSelection();
    Doc().TakeUndoSnapshot();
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
    if (!selBlocks.empty()) {
        std::unordered_set<const CBlockObj*> live;
        for (const auto& p : doc.m_listObjects) live.insert(p.get());
        for (CBlockObj* p : selBlocks) {
            if (!live.count(p)) continue;
            mark(p);
            if (IsConnector(*p)) mark(ConnectorPartner(doc, p));
        }
    }
    if (doc.IsLadder() && !blocks.empty()) {
        std::unordered_map<int, std::vector<CBlockObj*>> contactsByOperand;
        for (const auto& q : doc.m_listObjects)
            if (IsContact(*q)) contactsByOperand[q->m_nOperand].push_back(q.get());
        const std::vector<CBlockObj*> named = blocks;
        for (const CBlockObj* p : named) {
            if (IsConnector(*p) || IsContact(*p)) continue;
            if (const auto it = contactsByOperand.find(p->m_nNumber); it != contactsByOperand.end())
                for (CBlockObj* q : it->second) mark(q);
        }
    }

    // Lines: selected ones and those at marked blocks; a cut wire into a
    // connector takes the pair and the pair's other line along. Repeated
    // until nothing more is marked, so that lines at the pair go as well.
    std::vector<CConnectLineObj*> lines;
    std::unordered_set<const CConnectLineObj*> markedLines;
    const std::unordered_set<const CConnectLineObj*> selectedLines(selLines.begin(), selLines.end());
    const std::unordered_set<const CBlockObj*> selectedBlocks(selBlocks.begin(), selBlocks.end());
    // The first line into each connector, made when a connector is first met.
    std::unordered_map<const CBlockObj*, CConnectLineObj*> lineInto;
    auto firstLineInto = [&](const CBlockObj* pConnector) -> CConnectLineObj* {
        if (lineInto.empty())
            for (const auto& pLine : doc.m_listLines)
                if (pLine->m_pDst && IsConnector(*pLine->m_pDst))
                    lineInto.try_emplace(pLine->m_pDst, pLine.get());
        const auto it = lineInto.find(pConnector);
        return it == lineInto.end() ? nullptr : it->second;
    };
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
            if (pConnector && IsConnector(*pConnector) && !selectedBlocks.count(pConnector)) {
                mark(pConnector);
                if (CBlockObj* pPartner = ConnectorPartner(doc, pConnector)) {
                    mark(pPartner);
                    if (CConnectLineObj* pInto = firstLineInto(pPartner);
                        pInto && markedLines.insert(pInto).second)
                        lines.push_back(pInto);
                }
            }
        }
    }

    // Pins that lose their last line reopen; lines left at shared pins get
    // their junction dots re-examined. The lines leave one after another, as
    // the pin counts follow.
    std::vector<CConnectLineObj*> remaining;
    std::unordered_set<const CConnectLineObj*> remainingSet;
    if (!lines.empty()) {
        PinLines pins(doc.m_listLines, lines, markedLines);
        auto collect = [&](const PinKey& pin) {
            for (CConnectLineObj* p : pins.StayingLines(pin))
                if (remainingSet.insert(p).second) remaining.push_back(p);
        };
        for (CConnectLineObj* pLine : lines) {
            const PinKey src = SourceEnd(*pLine);
            const PinKey dst = DestinationEnd(*pLine);
            bool bLeavesOthers = false;
            if (pins.HasOtherLine(src))
                bLeavesOthers = true;
            else
                ReopenPin(pLine->m_pSrc, pLine->m_nSrcPin);
            if (pins.HasOtherLine(dst))
                bLeavesOthers = true;
            else
                ReopenPin(pLine->m_pDst, pLine->m_nDstPin);
            if (bLeavesOthers) {
                collect(src);
                collect(dst);
            }
            pins.Remove(*pLine);
        }
        std::erase_if(doc.m_listLines, [&](const auto& p) { return markedLines.count(p.get()) != 0; });
    }
    PruneJunctions(remaining);
    if (!lines.empty()) doc.SetModifiedFlag();

    bool bFunctionBlockDeleted = false;
    if (!blocks.empty()) {
        const bool bNewer = doc.SeriesByte() > kLastOlderSeries;
        DeletedBlocks deleted;
        deleted.all = std::move(marked);
        std::unordered_set<int> fieldOperands;  // operands whose fields go
        OperandUse operands(doc, blocks);
        for (CBlockObj* p : blocks) {
            if (CDorvaDoc::ClassifyTypeCode(p->m_nType) == TYPE_FUNCTION_BLOCK) {
                bFunctionBlockDeleted = true;
                deleted.functionBlocks.insert(p);
            } else if (bNewer && !IsFieldBlock(*p) && IsFieldOperand(p->m_nOperand) &&
                       operands.IsOnlyHolder(*p)) {
                fieldOperands.insert(p->m_nOperand);
            }
            if (p->m_nType == kMessageText) Editor().MsgPriorities().Free(p->m_nPar16);
            if (doc.IsLadder() && HasNameableOperand(*p) && operands.IsOnlyHolder(*p))
                doc.m_mapOperandNames.erase(p->m_nOperand);
            operands.Leave(*p);
        }
        // No field or reference may keep pointing at a deleted block, whatever its class and series.
        ClearReferencesTo(deleted);
        RemoveBlockWidgets(deleted.all, fieldOperands);
        doc.m_listObjects.EraseIf([&](const auto& q) { return deleted.all.count(q.get()) != 0; });
    }

    if (bFunctionBlockDeleted) {
        std::vector<std::pair<CBlockObj*, CBlockObj*>> contacts;  // contact, the block it names
        if (doc.IsLadder())
            for (const auto& q : doc.m_listObjects)
                if ((q->IsKindOf(&CBlockMake::classInfo()) || q->IsKindOf(&CBlockAContact::classInfo())) &&
                    q->m_nOperand >= kFirstFunctionBlock && q->m_nOperand <= kLastFunctionBlock)
                    if (CBlockObj* pNamed = doc.FindObjectByNumber(q->m_nOperand))
                        contacts.emplace_back(q.get(), pNamed);
        RenumberBlocks();
        for (auto [pContact, pNamed] : contacts) pContact->m_nOperand = pNamed->m_nNumber;
        RefreshWidgetNumbers();
        doc.SetModifiedFlag();
    }

    if (!selComments.empty()) {
        const std::unordered_set<const CBlockComment*> comments(selComments.begin(), selComments.end());
        std::erase_if(doc.m_listComments, [&](const auto& q) { return comments.count(q.get()) != 0; });
    }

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
        if (nClass == TYPE_DATA_LOG && !pLog) pLog = RuntimeCast<CBlockDataLog>(p.get());
    }
    doc.m_listObjects.Reindex();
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

void CViewEditOps::ClearReferencesTo(const DeletedBlocks& deleted) {
    CDorvaDoc& doc = Doc();
    const bool bNewer = doc.SeriesByte() > kLastOlderSeries;
    for (const auto& pObj : doc.m_listObjects) {
        CBlockObj& obj = *pObj;
        if (deleted.all.count(&obj)) continue;
        // The older series examine only the first reference of three timers
        // and the first two of the up/down counter.
        int nExamined = 4;
        if (!bNewer) {
            const int t = obj.m_nType;
            const bool bExaminedType = t == 400 || t == 401 || t == 403 || t == 800;
            nExamined = !bExaminedType ? 0 : obj.IsKindOf(&CBlockCOUNTER::classInfo()) ? 2 : 1;
        }
        for (int k = 0; k < 4; ++k) {
            const CBlockObj* pRef = obj.m_pRefBlock[size_t(k)];
            if (!pRef || !deleted.all.count(pRef)) continue;
            if (k < nExamined && deleted.functionBlocks.count(pRef)) {
                DropDeletedReference(obj, k);
            } else {
                obj.m_pRefBlock[size_t(k)] = nullptr;
                obj.m_bUseRef[size_t(k)] = 0;
            }
        }
        if (CBlockDataLog* pLog = RuntimeCast<CBlockDataLog>(&obj)) {
            std::erase_if(pLog->m_arrItems,
                          [&](const DataLogItem& item) { return deleted.all.count(item.pBlock) != 0; });
            pLog->m_nPar9 = pLog->ItemCount();
        }
    }
}

void CViewEditOps::RemoveBlockWidgets(const CBlockObj& block) {
    ForEachFieldArray(Doc(), &block, [&](auto& fields) {
        EraseFieldsIf(fields, [&](const CWidget& field) { return field.m_pBlock == &block; });
    });
}

void CViewEditOps::RemoveBlockWidgets(const std::unordered_set<const CBlockObj*>& blocks,
                                      const std::unordered_set<int>& operands) {
    ForEachFieldArray(Doc(), nullptr, [&](auto& fields) {
        EraseFieldsIf(fields, [&](const CWidget& field) {
            return field.m_pBlock ? blocks.count(field.m_pBlock) != 0 : operands.count(field.m_nNumber) != 0;
        });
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
            if (auto* pField = RuntimeCast<CWidget>(p.get()); pField && live.count(pField->m_pBlock))
                pField->m_nNumber = pField->m_pBlock->m_nNumber;
    });
}
