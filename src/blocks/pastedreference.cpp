#include "blocks/pastedreference.h"

#include "blocks/analogblocks.h"
#include "model/blockobj.h"

namespace {

constexpr int kTimeBaseHundredths = 2;

// A time parameter of the reference: value 0 in hundredths of a second.
void ClearTime(CBlockObj& b, int k) {
    if (k == 0) {
        b.m_nPar8 = b.m_nPar9 = 0;
        b.m_nPar10 = kTimeBaseHundredths;
    } else {
        b.m_nPar13 = b.m_nPar14 = 0;
        b.m_nPar15 = kTimeBaseHundredths;
    }
}

// The two words of reference 3 or 4.
void ClearUpperWords(CBlockObj& b, int k) {
    if (k == 2) b.m_nPar18 = b.m_nPar19 = 0;
    if (k == 3) b.m_nPar20 = b.m_nPar21 = 0;
}

// The value a pasted block's parameter takes for reference k, by class; the
// first matching row of the table decides.
void ResetFedParameter(CBlockObj& b, int k) {
    if (b.IsKindOfAnyClass({"CBlockCOUNTER", "CBlockARRMXIV", "CBlockENCODER"})) {
        if (k == 0) b.m_nPar9 = 0;
        if (k == 1) b.m_nPar14 = b.IsKindOfClass("CBlockCOUNTER") ? 0 : 1;
    } else if (b.IsKindOfAnyClass({"CBlockHCOUNTER", "CBlockMATHERR", "CBlockMEM"})) {
        if (k == 0) b.m_nPar8 = b.m_nPar9 = 0;
    } else if (b.IsKindOfClass("CBlockTHTRG")) {
        if (k == 0) b.m_nPar13 = b.m_nPar14 = 0;
    } else if (b.IsKindOfAnyClass({"CBlockPWM", "CBlockDPR", "CBlockDDR", "CBlockPLR", "CBlockCPG"})) {
        if (k == 0) ClearTime(b, k);
    } else if (b.IsKindOfAnyClass({"CBlockMPLR", "CBlockRPR", "CBlockAPG", "CBlockRG"})) {
        if (k <= 1) ClearTime(b, k);
    } else if (b.IsKindOfClass("CBlockSLS")) {
        if (k == 1) ClearTime(b, k);
        ClearUpperWords(b, k);
    } else if (b.IsKindOfClass("CBlockMFS")) {
        if (k <= 1) ClearTime(b, k);
        ClearUpperWords(b, k);
    } else if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&b)) {
        // Thresholds and multiplexer or formula values.
        if (k == 0) b.m_nPar9 = pAnalog->m_nThreshold1 = 0;
        if (k == 1) b.m_nPar14 = pAnalog->m_nThreshold2 = 0;
        ClearUpperWords(b, k);
    } else if (b.IsKindOfAnyClass({"CBlockROL", "CBlockROR", "CBlockSHL", "CBlockSHR", "CBlockRAND"})) {
        if (k == 0) b.m_nPar9 = 1;
    } else if (b.IsKindOfAnyClass({"CBlockANDM", "CBlockORM", "CBlockNOTM", "CBlockNANDM", "CBlockNORM",
                                   "CBlockXORM", "CBlockACMXIV", "CBlockMOD", "CBlockREM", "CBlockWORD2BIT",
                                   "CBlockLOG", "CBlockFIX", "CBlockROUND"})) {
        if (k == 0) b.m_nPar9 = 0;
    } else if (b.IsKindOfAnyClass({"CBlockPTO", "CBlockPTOE"})) {
        if (k == 0) b.m_nPar19 = 0;
        if (k == 1) b.m_nPar14 = 0;
    } else if (b.IsKindOfAnyClass({"CBlockSMC", "CBlockSMCE"})) {
        if (k == 0) b.m_nPar19 = 0;
        if (k == 1) b.m_nPar14 = 20;
    }
}

}  // namespace

void DropPastedReferences(CBlockObj& block) {
    for (int k = 0; k < 4; ++k) {
        if (!block.m_bUseRef[size_t(k)]) continue;
        block.m_bUseRef[size_t(k)] = 0;
        block.m_pRefBlock[size_t(k)] = nullptr;
        ResetFedParameter(block, k);
    }
}
