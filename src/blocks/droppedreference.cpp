#include "blocks/droppedreference.h"

#include <initializer_list>

#include "blocks/analogblocks.h"
#include "model/blockobj.h"

namespace {

constexpr int kTimeBaseHundredths = 2;

// The parameter words that reference k (0..3) stands for in the block record:
// the value (its major word) and, for times and hour counts, its minor word.
int& ValueWord(CBlockObj& b, int k) {
    switch (k) {
        case 0:
            return b.m_nPar9;
        case 1:
            return b.m_nPar14;
        case 2:
            return b.m_nPar19;
        default:
            return b.m_nPar21;
    }
}

int& MinorWord(CBlockObj& b, int k) {
    switch (k) {
        case 0:
            return b.m_nPar8;
        case 1:
            return b.m_nPar13;
        case 2:
            return b.m_nPar18;
        default:
            return b.m_nPar20;
    }
}

// The time base of the first two time parameters.
void ResetTime(CBlockObj& b, int k) {
    ValueWord(b, k) = MinorWord(b, k) = 0;
    if (k == 0) b.m_nPar10 = kTimeBaseHundredths;
    if (k == 1) b.m_nPar15 = kTimeBaseHundredths;
}

bool IsAny(const CBlockObj& b, std::initializer_list<const char*> classes) {
    return b.IsKindOfAnyClass(classes);
}

// Timers whose references carry times; the clocks and the stopwatch keep theirs.
bool IsResettingTimer(const CBlockObj& b) {
    return b.IsKindOfClass("CBlockTime") && !IsAny(b, {"CBlockWT", "CBlockYT", "CBlockAC", "CBlockSW"});
}

// The analog blocks whose first two references feed the two thresholds
// (On/Off, Threshold 1/2, L1/L2, SP/Mq).
bool IsThresholdAnalog(const CBlockObj& b) {
    return IsAny(b, {"CBlockACOMP", "CBlockATHTRG", "CBlockAWDOG", "CBlockARAMP", "CBlockPI"});
}

// Resets the value that reference k fed, for the classes and references that have one to return to.
void ResetFedValue(CBlockObj& b, int k) {
    if (IsResettingTimer(b)) {
        if (k < 2)
            ResetTime(b, k);
        else
            ValueWord(b, k) = MinorWord(b, k) = 0;
    } else if (IsAny(b, {"CBlockCOUNTER", "CBlockARRMXIV", "CBlockENCODER"})) {
        if (k < 2) ValueWord(b, k) = 0;
    } else if (IsAny(b, {"CBlockPTO", "CBlockPTOE"})) {
        // The number of pulses (reference 1) and the pulse width.
        if (k == 0) b.m_nPar19 = 0;
        if (k == 1) b.m_nPar14 = 0;
    } else if (IsAny(b, {"CBlockSMC", "CBlockSMCE"})) {
        // The steps (reference 1) and the speed, whose own default is 250.
        if (k == 0) b.m_nPar19 = 0;
        if (k == 1) b.m_nPar14 = 250;
    } else if (IsAny(b, {"CBlockHCOUNTER", "CBlockMEM"})) {
        // Hours and minutes of the maintenance interval; the memory block's source entry and index.
        if (k == 0) b.m_nPar9 = b.m_nPar8 = 0;
    } else if (b.IsKindOfClass("CBlockTHTRG")) {
        // The gate time: seconds and hundredths.
        if (k == 0) b.m_nPar14 = b.m_nPar13 = 0;
    } else if (b.IsKindOfClass("CBlockPWM")) {
        if (k == 0) ResetTime(b, 0);
    } else if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&b); pAnalog && IsThresholdAnalog(b)) {
        if (k == 0) pAnalog->m_nThreshold1 = 0;
        if (k == 1) pAnalog->m_nThreshold2 = 0;
    } else if (IsAny(b, {"CBlockAMATH", "CBlockAMUX"})) {
        ValueWord(b, k) = 0;  // V1 .. V4
    } else if (IsAny(b, {"CBlockMAXMIN", "CBlockMATHERR", "CBlockANDM", "CBlockORM", "CBlockNOTM",
                         "CBlockNANDM", "CBlockNORM", "CBlockXORM", "CBlockACMXIV", "CBlockWORD2BIT"})) {
        if (k == 0) b.m_nPar9 = 0;
    } else if (IsAny(b, {"CBlockROL", "CBlockROR", "CBlockSHL", "CBlockSHR", "CBlockRAND"})) {
        if (k == 0) b.m_nPar9 = 1;
    } else if (IsAny(b, {"CBlockMOD", "CBlockREM"})) {
        if (k == 0) b.m_nPar9 = 10;
    } else if (IsAny(b, {"CBlockLOG", "CBlockFIX", "CBlockROUND"})) {
        // The base selector of the logarithm, the decimal places of the other two.
        if (k == 0) b.m_nPar10 = 0;
    }
}

}  // namespace

void DropDeletedReference(CBlockObj& block, int k) {
    if (k < 0 || k > 3) return;
    block.m_bUseRef[size_t(k)] = 0;
    block.m_pRefBlock[size_t(k)] = nullptr;
    ResetFedValue(block, k);
}
