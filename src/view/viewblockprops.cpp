// Block Properties: the command's frame around the property sheets, and the
// relinking of lines after a block's number changed.
#include "model/blockcomment.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

void CViewEditOps::OnBlockProperties() {
    CViewEditor& editor = Editor();
    Host().ShowBalloonTip(QString(), QPoint(), nullptr);
    if (editor.m_pCurComment) OpenCommentProperties(*editor.m_pCurComment);
    if (editor.m_pCurBlock) OpenBlockProperties(*editor.m_pCurBlock);
}

void CViewEditOps::OpenBlockProperties(CBlockObj& block) {
    Host().ShowBalloonTip(QString(), QPoint(), nullptr);
    if (m_pfnOpenBlockSheet && !m_pfnOpenBlockSheet(block)) return;
    Host().ShowBalloonTip(QString(), QPoint(), nullptr);
    Host().InvalidateView();
}

void CViewEditOps::UpdateLineEndNumbers(int nOldNumber) {
    const auto slot = [](CBlockObj* pBlock, int nPin) -> int* {
        return pBlock && nPin >= 0 && nPin < kPinSlots ? &pBlock->m_nSource[nPin] : nullptr;
    };
    const auto isFunctionBlock = [](int n) { return n >= kFirstFunctionBlock && n <= kLastFunctionBlock; };
    for (const auto& pLine : Doc().m_listLines) {
        CConnectLineObj& line = *pLine;
        int* pSrcSlot = slot(line.m_pSrc, line.m_nSrcPin);
        int* pDstSlot = slot(line.m_pDst, line.m_nDstPin);
        if (line.m_nSrcNumber == nOldNumber && line.m_pSrc) {
            const int n = line.m_pSrc->m_nNumber;
            line.m_nSrcNumber = n;
            if (pDstSlot) *pDstSlot = isFunctionBlock(n) && pSrcSlot ? *pSrcSlot : n;
        }
        if (line.m_nDstNumber == nOldNumber && line.m_pDst) {
            const int n = line.m_pDst->m_nNumber;
            line.m_nDstNumber = n;
            if (pSrcSlot) *pSrcSlot = isFunctionBlock(n) && pDstSlot ? *pDstSlot : n;
        }
    }
}
