// Placing a block from the palette: the placement rule, the admission checks
// and the type-code factory of the view.
#include <algorithm>
#include <new>

#include "model/blockfactory.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "platform/uiservices.h"
#include "view/moveroom.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewplacelimits.h"

namespace {

// Margins of a block's reference point inside the drawing base.
constexpr int kMarginSide = 25;
constexpr int kMarginBottom = 50;

constexpr int kMessageTextType = 810;

// The placed element's left edge keeps this distance right of the ladder power rail.
constexpr int kRailGap = 7;

}  // namespace

bool CViewEditOps::ClampIntoBase(QPoint& pt, const QSize* pSize) {
    const DiagramRect& base = Doc().m_rcExtent;
    if (!base.PtInRect(pt)) {
        Ui().Beep(BeepKind::exclamation);
        StopBox(
            LoadText(PlaceLimits::kStrOutsideBase, PlaceLimits::EnglishText(PlaceLimits::kStrOutsideBase)));
        return false;
    }
    // A sized object (a comment) is pulled where the move rule holds it
    // inside, so that it can be selected and moved like any other.
    const MoveRoom room = pSize ? MoveRoom::OfComment(*pSize, base.Size()) : MoveRoom();
    const DiagramRect inner = pSize ? DiagramRect{base.left + std::max(pSize->width() / 2, room.nLeft),
                                                  base.top + std::max(pSize->height(), room.nTop),
                                                  base.left + room.nRight, base.bottom - pSize->height() - 10}
                                    : DiagramRect{base.left + kMarginSide, base.top + kMarginSide,
                                                  base.right - kMarginSide, base.bottom - kMarginBottom};
    if (inner.PtInRect(pt)) return true;
    // Band by band, each edge inclusive.
    if (base.left <= pt.x() && pt.x() <= inner.left) pt.setX(inner.left);
    if (inner.right <= pt.x() && pt.x() <= base.right) pt.setX(inner.right);
    if (base.top <= pt.y() && pt.y() <= inner.top) pt.setY(inner.top);
    if (inner.bottom <= pt.y() && pt.y() <= base.bottom) pt.setY(inner.bottom);
    return true;
}

void CViewEditOps::ShowRefusal(int nType) {
    // A type without a message of its own (no palette item offers one) shows nothing.
    if (const int nId = PlaceLimits::RefusalStringId(nType))
        StopBox(LoadText(nId, PlaceLimits::EnglishText(nId)));
}

std::unique_ptr<CBlockObj> CViewEditOps::PlaceBlock(int nType, QPoint pt) {
    CDorvaDoc& doc = Doc();
    MsgPriorityTable& priorities = Editor().MsgPriorities();
    if (CDorvaDoc::ClassifyTypeCode(nType) == TYPE_FUNCTION_BLOCK) {
        if (doc.CountFunctionBlocks() >= PlaceLimits::kMaxFunctionBlocks) {
            const QString strFormat =
                LoadText(PlaceLimits::kStrBlockCount, PlaceLimits::EnglishText(PlaceLimits::kStrBlockCount));
            StopBox(PlaceLimits::BlockCountText(strFormat));
            return nullptr;
        }
        if ((nType == kMessageTextType || nType == 812 || nType == 820) &&
            !doc.CanAddElement(nType, nullptr)) {
            ShowRefusal(nType);
            return nullptr;
        }
        // Two message texts must never share one device record: the number
        // comes from the document's own blocks, and with none free the text is refused.
        if (nType == kMessageTextType) {
            priorities.Rebuild(doc);
            if (priorities.LowestFree() < 0) {
                ShowRefusal(nType);
                return nullptr;
            }
        }
        if (doc.GetCodeSize() + PlaceLimits::PrecheckCost(nType, doc.SeriesByte()) >=
            PlaceLimits::kCodeMemoryBound) {
            StopBox(LoadText(PlaceLimits::kStrNoResources,
                             PlaceLimits::EnglishText(PlaceLimits::kStrNoResources)));
            ShowRefusal(nType);
            return nullptr;
        }
    } else {
        ElementQuota quota;
        quota.nType = nType;
        if (!doc.CanAddElement(nType, &quota)) {
            ShowRefusal(nType);
            return nullptr;
        }
    }

    const ViewContext ctx = Editor().MakeContext();
    std::unique_ptr<CBlockObj> pBlock = CreateRegisteredBlock(nType, &ctx);
    if (!pBlock) return nullptr;

    const bool bOlder = !doc.IsNewerSeries();
    switch (nType) {
        case 411:
            pBlock->m_nRecordSize = bOlder ? 8 : 14;
            break;
        case 812:
            pBlock->m_nRecordSize = bOlder ? 12 : 16;
            break;
        case 814:
            pBlock->m_nRecordSize = bOlder ? 18 : 22;
            break;
        case kMessageTextType: {
            const int nIndex = priorities.LowestFree();
            priorities.Mark(nIndex);
            pBlock->m_nPar16 = nIndex;
            break;
        }
        default:
            break;
    }

    int x = pt.x() - 12;
    if (const CBlockObj* pRail = Editor().PowerRail()) {
        const int nRailRight = pRail->m_ptPos.x() + pRail->m_nWidth;
        if (nRailRight >= x - 5) x = nRailRight + kRailGap;
    }
    pBlock->m_ptPos = QPoint(x, pt.y());
    // Where the move rule holds it, with all it draws beside itself (a
    // contact's symbol name can run to several lines, a legend far left and down).
    const MoveRoom room = MoveRoom::OfBlock(*pBlock, doc.m_rcExtent.Size(), ctx);
    if (room.nLeft <= room.nRight && room.nTop <= room.nBottom)
        pBlock->m_ptPos = room.Nearest(pBlock->m_ptPos);
    pBlock->m_ptOrigPos = pBlock->m_ptPos;
    return pBlock;
}

bool CViewEditOps::MayStartConnection(const CBlockObj& block, int nPin) const {
    if (nPin < 0 || nPin >= kPinSlots) return false;
    if (Doc().IsLadder()) return true;
    return nPin >= kFirstOutputSlot || block.m_nSource[nPin] == SLOT_OPEN;
}

bool CViewEditOps::PlaceBlockClick(QPoint pt) {
    CViewEditor& editor = Editor();
    CDorvaDoc& doc = Doc();
    QPoint ptPlace = pt;
    if (editor.m_nArmedType > 100 && !ClampIntoBase(ptPlace)) {
        Host().ReleaseCapture();
        return false;
    }
    // Hit tests take the point as clicked; only the placement is pulled inside.
    if (CBlockObj* pBlock = doc.HitTestPinArea(pt.x(), pt.y())) {
        if (MayStartConnection(*pBlock, editor.PinUnderPoint(*pBlock, pt))) {
            editor.m_bPinDrag = 1;
            Host().SetCapture();
            ConnectStep(pt);
            return true;
        }
    }
    if (doc.HitTestObject(pt.x(), pt.y()) || doc.HitTestLine(pt.x(), pt.y())) return true;

    std::unique_ptr<CBlockObj> pNew = PlaceBlock(editor.m_nArmedType, ptPlace);
    if (!pNew) return true;
    editor.DeselectAll();
    CBlockObj* pBlock = doc.AddObject(std::move(pNew));
    doc.TakeUndoSnapshot();
    editor.m_pCurBlock = nullptr;
    editor.m_pCurLine = nullptr;
    editor.m_pCurComment = nullptr;
    // A make or analog contact asks for its operand at once.
    if (pBlock->m_nType == 700 || pBlock->m_nType == 702) {
        editor.DeselectAll();
        editor.m_pCurBlock = pBlock;
        OpenBlockProperties(*pBlock);
    }
    return true;
}

std::unique_ptr<CBlockObj> CViewEditOps::CreateBlockByType(int nType) {
    const ViewContext ctx = Editor().MakeContext();
    std::unique_ptr<CBlockObj> pBlock;
    try {
        pBlock = ::CreateBlockByType(nType, &ctx);
    } catch (const std::bad_alloc&) {
        return nullptr;  // the caller skips the block
    }
    if (nType == kMessageTextType) {
        MsgPriorityTable& priorities = Editor().MsgPriorities();
        priorities.Rebuild(Doc());
        // With every number taken the constructor's stays.
        if (const int nIndex = priorities.LowestFree(); nIndex >= 0) {
            priorities.Mark(nIndex);
            pBlock->m_nPar16 = nIndex;
        }
    }
    return pBlock;
}
