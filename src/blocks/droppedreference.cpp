#include "blocks/droppedreference.h"

#include "model/blockobj.h"

namespace {

constexpr int kTimeBaseHundredths = 2;

// Timers whose references carry times; the clocks and the stopwatch keep theirs.
bool IsResettingTimer(const CBlockObj& block) {
    return block.IsKindOfClass("CBlockTime") &&
           !block.IsKindOfAnyClass({"CBlockWT", "CBlockYT", "CBlockAC", "CBlockSW"});
}

void ResetTimerReference(CBlockObj& block, int k) {
    switch (k) {
        case 0:
            block.m_nPar8 = block.m_nPar9 = 0;
            block.m_nPar10 = kTimeBaseHundredths;
            break;
        case 1:
            block.m_nPar13 = block.m_nPar14 = 0;
            block.m_nPar15 = kTimeBaseHundredths;
            break;
        case 2:
            block.m_nPar18 = block.m_nPar19 = 0;
            break;
        case 3:
            block.m_nPar20 = block.m_nPar21 = 0;
            break;
        default:
            break;
    }
}

}  // namespace

void DropDeletedReference(CBlockObj& block, int k) {
    if (k < 0 || k > 3) return;
    block.m_bUseRef[size_t(k)] = 0;
    block.m_pRefBlock[size_t(k)] = nullptr;

    if (IsResettingTimer(block)) {
        ResetTimerReference(block, k);
    } else if (block.IsKindOfAnyClass({"CBlockCOUNTER", "CBlockENCODER"})) {
        if (k == 0) block.m_nPar9 = 0;
        if (k == 1) block.m_nPar14 = 0;
    } else if (block.IsKindOfAnyClass({"CBlockSMC", "CBlockSMCE"})) {
        if (k == 0) block.m_nPar19 = 0;
        if (k == 1) block.m_nPar14 = 250;
    } else if (block.IsKindOfAnyClass({"CBlockPTO", "CBlockPTOE"})) {
        if (k == 0) block.m_nPar19 = 0;
        if (k == 1) block.m_nPar14 = 0;
    }
}
