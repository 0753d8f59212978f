// Default behaviour of the block operations in the simulation, and the shared
// routines of the block families: inputs, timing, loop search, references,
// ladder contacts, word inputs, time splitting, formulas, BCD and GCD.
#include <algorithm>
#include <cmath>

#include "model/blockdrawfields.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/scanlinks.h"

namespace {

constexpr TimeBaseEntry kTimeBaseTable[3] = {
    {60000, 60, 1},  // hours:minutes
    {1000, 60, 1},   // minutes:seconds
    {10, 100, 10},   // seconds:hundredths
};

// The low 16 bits of a double truncated toward zero, without overflow.
int16_t TruncToWord(double d) {
    if (!std::isfinite(d)) return 0;
    const double dLow = std::fmod(std::trunc(d), 65536.0);
    return static_cast<int16_t>(static_cast<int32_t>(dLow));
}

// The family value kept outside the base fields (the analog actual value).
int ActualValueOf(const CBlockObj& block) {
    int nValue = 0;
    block.GetActualValue(nValue);
    return nValue;
}

}  // namespace

const TimeBaseEntry& TimeBaseOf(int nTimeBase) {
    return kTimeBaseTable[nTimeBase >= 0 && nTimeBase < 3 ? nTimeBase : 0];
}

bool CBlockObj::Simulate(const ViewContext&) { return true; }

bool CBlockObj::ElapsedAtLeast(const ViewContext& view, double dThreshold) {
    if (!IsPaused()) {
        if (view.sim.TimeRuns()) m_bRestart1 = 0;
        m_dCurrent = static_cast<double>(SystemTimeToMs(view.stSimNow) - SystemTimeToMs(m_stStart1));
    }
    return m_dCurrent >= dThreshold;
}

bool CBlockObj::ElapsedWithin(const ViewContext& view, int nLimit) {
    int32_t nElapsed = 0;
    if (!IsPaused()) {
        m_bRestart2 = 0;
        nElapsed = static_cast<int32_t>(SystemTimeToMs(view.stSimNow) - SystemTimeToMs(m_stStart2));
    }
    return nElapsed <= nLimit;
}

void CBlockObj::ReadInputs(const ViewContext& view) {
    for (int i = 0; i < m_nInputCount && i < kFirstOutputSlot && m_nPinKind[i] == PIN_BIT; ++i) {
        const int nOld = m_nValue[i];
        const CBlockObj* pSource = InputSource(view, i);
        SetInput(i, pSource ? pSource->OutputValue() : SLOT_OPEN);
        m_bChanged[i] = m_nValue[i] != nOld ? 1 : 0;
    }
}

void CBlockObj::SetInput(int nSlot, int nValue) {
    if (nSlot < 0 || nSlot >= kPinSlots) return;
    int nRaw = nValue;
    if (nValue == SLOT_OPEN) {
        // An open input of an AND, NAND or NOT reads 1, of anything else 0.
        nRaw =
            (m_nType == 300 || m_nType == 301 || m_nType == 302 || m_nType == 303 || m_nType == 307) ? 1 : 0;
    }
    m_nValue[nSlot] = nRaw ^ m_bInvert[nSlot];
}

int CBlockObj::CombineInputs(int nAccumulator, int nFlags) {
    for (int i = 0; i < m_nInputCount && i < kFirstOutputSlot && m_nSource[i] != SLOT_PARAM; ++i) {
        if (nFlags & 1)
            nAccumulator &= m_nValue[i];
        else if (nFlags & 2)
            nAccumulator |= m_nValue[i];
        else if (nFlags & 4)
            nAccumulator ^= m_nValue[i];
    }
    if (m_bInvert[kFirstOutputSlot]) return nAccumulator == 0 ? 1 : 0;
    return nAccumulator;
}

void CBlockObj::CheckRecursion(const ViewContext& view, CBlockObj* pBlock, int nSlot, int& nDepth) {
    if (m_bLoopFound || !pBlock || pBlock->m_nFirstLinkedInput == -1 || !view.pDoc) return;
    if (nSlot < 0 || nSlot >= kFirstOutputSlot) return;
    // A source that names no block ends this path: there is no loop through it.
    // A connector pair is the wire it stands for: the walk steps over it.
    CBlockObj* pSource = pBlock->InputSource(view, nSlot);
    if (!pSource) return;
    if (pSource == m_pLoopTarget) {
        m_bLoopFound = 1;
        return;
    }
    ++nDepth;
    // The steps are bounded by the blocks a walk can meet, connectors not among them.
    if (nDepth >= view.CountNonConnectorObjects()) {
        m_bLoopFound = 0;
        return;
    }
    const int nFirst = pSource->m_nFirstLinkedInput;
    CheckRecursion(view, pSource, nFirst, nDepth);
    for (int j = nFirst + 1; j < pSource->m_nInputCount && j < kFirstOutputSlot; ++j) {
        const int nSrc = pSource->m_nSource[j];
        if (nSrc < kNoBlockSourceFirst || nSrc > kNoBlockSourceLast) CheckRecursion(view, pSource, j, nDepth);
    }
}

void CBlockObj::CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType) {
    if (!pDest) return;
    CBlockObj& d = *pDest;
    d.m_nNumber = m_nNumber;
    d.m_bShowComment = m_bShowComment;
    d.m_strComment = m_strComment;
    d.m_strLabel = m_strLabel;
    d.m_nOperand = m_nOperand;
    d.m_strName = m_strName;
    d.m_nPar0 = m_nPar0;
    d.m_nPar1 = m_nPar1;
    d.m_nPar2 = m_nPar2;
    d.m_nPar8 = m_nPar8;
    d.m_nPar9 = m_nPar9;
    d.m_nPar10 = m_nPar10;
    d.m_nPar11 = m_nPar11;
    for (int k = 0; k < 2; ++k) {
        d.m_bUseRef[k] = m_bUseRef[k];
        d.m_nRefNumber[k] = m_nRefNumber[k];
        d.m_pRefBlock[k] = m_pRefBlock[k];
    }
    d.m_nPar13 = m_nPar13;
    d.m_nPar14 = m_nPar14;
    d.m_nPar15 = m_nPar15;
    d.m_nPar16 = m_nPar16;
    d.m_nPar17 = m_nPar17;
    d.m_nPar18 = m_nPar18;
    d.m_nPar19 = m_nPar19;
    d.m_nPar20 = m_nPar20;
    d.m_nPar21 = m_nPar21;
    d.m_nPar22 = m_nPar22;
    d.m_nPar24 = m_nPar24;
    d.m_nPar25 = m_nPar25;
    d.m_nPar26 = m_nPar26;
    d.m_nPar27 = m_nPar27;

    // Fields of the newer series, by the class of the destination (first match decides).
    if ((wHardwareType >> 8) >= 0x51) {
        if (d.IsKindOfAnyClass({"CBlockSLS", "CBlockAMATH", "CBlockAMUX"})) {
            for (int k = 2; k < 4; ++k) {
                d.m_bUseRef[k] = m_bUseRef[k];
                d.m_pRefBlock[k] = m_pRefBlock[k];
            }
        } else if (d.IsKindOfClass("CBlockWT")) {
            d.m_nPar3 = m_nPar3;
        } else if (d.IsKindOfAnyClass({"CBlockYT", "CBlockUDC"})) {
            d.m_nPar3 = m_nPar3;
            d.m_nPar4 = m_nPar4;
            d.m_nPar5 = m_nPar5;
            d.m_nPar6 = m_nPar6;
        } else if (d.IsKindOfAnyClass({"CBlockCOUNTER", "CBlockENCODER"})) {
            d.m_nPar7 = m_nPar7;
        } else if (d.IsKindOfAnyClass({"CBlockSREG", "CBlockBoolean"})) {
            d.m_nPar23 = m_nPar23;
        } else if (d.IsKindOfAnyClass({"CBlockAC", "CBlockANDM", "CBlockORM", "CBlockNOTM", "CBlockNANDM",
                                       "CBlockNORM", "CBlockXORM"})) {
            d.m_strExtra = m_strExtra;
        } else if (d.IsKindOfAnyClass({"CBlockLOG", "CBlockSQRT", "CBlockPOW2", "CBlockEXP", "CBlockFIX",
                                       "CBlockROUND", "CBlockSIN", "CBlockCOS", "CBlockTAN", "CBlockCOT",
                                       "CBlockSEC", "CBlockCSC", "CBlockQUAD"})) {
            d.m_dExtra = m_dExtra;
        }
    }

    if (bWithGeometry) {
        d.m_ptPos = m_ptPos;
        for (int i = 0; i < m_nInputCount && i < kFirstOutputSlot; ++i) d.m_nSource[i] = m_nSource[i];
        for (int i = kFirstOutputSlot; i < kFirstOutputSlot + m_nOutputCount && i < kPinSlots; ++i)
            d.m_nSource[i] = m_nSource[i];
        d.m_ptOrigPos = m_ptOrigPos;
        d.m_nWidth = m_nWidth;
        d.m_nHeight = m_nHeight;
    }
}

void CBlockObj::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    Simulate(view);
    if (pDc) DrawScanState(view, *pDc);
}

void CBlockObj::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    Draw(view, dc, 1, OutputValue() == 1 ? QColor(255, 0, 0) : QColor(0, 0, 255));
}

void CBlockObj::GetReferenceValue(const CBlockObj* pRef, double& dValue) const {
    if (!pRef) return;
    const CBlockObj& r = *pRef;
    const int t = r.m_nType;
    if (t == 803 || t == 804 || t == 805 || t == 815 || t == 816) {
        dValue = ActualValueOf(r);
    } else if (t == 800 || (t >= 832 && t <= 848) || (t >= 862 && t <= 879)) {
        dValue = r.m_dCurrent;
    } else if (r.IsKindOfClass("CBlockTHTRG")) {
        dValue = ActualValueOf(r);
    } else if (r.IsKindOfClass("CBlockTime")) {
        const int nBase1 = r.m_pRefBlock[0] ? r.m_nPar11 : r.m_nPar10;
        const int nBase2 = r.m_pRefBlock[1] ? r.m_nPar12 : r.m_nPar15;
        // The wiping relay's phase word lives in the library's class; its field reader gives it.
        const bool bSecond =
            (r.IsKindOfClass("CBlockMPLR") && r.m_nValue[0] == 0) ||
            (r.IsKindOfClass("CBlockAPG") && r.m_nValue[kFirstOutputSlot] == r.m_nValue[1]) ||
            (r.IsKindOfClass("CBlockRPR") && r.m_nValue[kFirstOutputSlot] == 0 &&
             ReadBlockDrawFields(r).nTimerPhase != 0) ||
            r.IsKindOfClass("CBlockSLS");
        dValue = r.m_dCurrent / TimeBaseOf(bSecond ? nBase2 : nBase1).nMsPerLowUnit;
    }
}

void CBlockObj::UpdateLinkedContacts(const ViewContext& view) {
    if (!view.pDoc) return;
    const int nOutput = OutputValue();
    auto update = [nOutput](CBlockObj& o) {
        if (o.IsKindOfClass("CBlockBreak")) {
            const int nState = nOutput == 0 ? 1 : 0;
            o.m_nLadderState = nState;
            if (o.m_nValue[0] != 0) o.m_nValue[kFirstOutputSlot] = nState;
        } else if (o.IsKindOfClass("CBlockMake")) {
            o.m_nLadderState = nOutput != 0 ? 1 : 0;
            if (o.m_nValue[0] != 0) o.m_nValue[kFirstOutputSlot] = nOutput;
        }
    };
    if (view.pLinks) {
        for (CBlockObj* p : view.pLinks->WithOperand(m_nNumber)) update(*p);
        return;
    }
    for (const auto& pObj : view.pDoc->m_listObjects)
        if (pObj->m_nOperand == m_nNumber) update(*pObj);
}

CBlockObj* CBlockObj::InputSource(const ViewContext& view, int nSlot) const {
    if (nSlot < 0 || nSlot >= kPinSlots || m_nSource[nSlot] == SLOT_OPEN) return nullptr;
    return view.FindSource(m_nSource[nSlot]);
}

int16_t CBlockObj::GetWordInput(const ViewContext& view, int nSlot) const {
    if (!view.pDoc) return 0;
    const CBlockObj* s = InputSource(view, nSlot);
    if (!s) return 0;
    if (s->IsKindOfClass("CBlockAnalog")) return static_cast<int16_t>(ActualValueOf(*s));
    if (s->IsKindOfAnyClass({"CBlockAnalogIn", "CBlockAnalogOut", "CBlockAnalogFlag"}))
        return static_cast<int16_t>(s->m_nWordValue);
    if (s->IsKindOfClass("CBlockAContact")) {
        if (s->m_nOperand >= 4000 && s->m_nOperand <= 4127) return static_cast<int16_t>(s->m_nWordValue);
        // The element the contact names; a contact naming nothing delivers 0.
        const CBlockObj* pNamed = view.FindObject(s->m_nOperand);
        if (!pNamed) return 0;
        if (pNamed->IsKindOfClass("CBlockAOutLAD")) return static_cast<int16_t>(pNamed->m_nWordValue);
        if (pNamed->IsKindOfClass("CBlockAnalog")) return static_cast<int16_t>(ActualValueOf(*pNamed));
        return TruncToWord(pNamed->m_dCurrent);
    }
    return TruncToWord(s->m_dCurrent);
}

void CBlockObj::SplitTimeValue(double dMs, int nTimeBase, int& nHigh, int& nLow) {
    const TimeBaseEntry& base = TimeBaseOf(nTimeBase);
    double dUnits = std::trunc(dMs / base.nMsPerLowUnit);
    if (!std::isfinite(dUnits)) dUnits = 0.0;
    dUnits = std::clamp(dUnits, -2147483648.0, 2147483647.0);
    const auto nUnits = static_cast<int64_t>(dUnits);
    nHigh = static_cast<int>(nUnits / base.nLowPerHigh);
    nLow = static_cast<int>(nUnits % base.nLowPerHigh);
}

void CBlockObj::BuildFormulaText(QString& strText, QStringList& tokens) const {
    if (!IsKindOfClass("CBlockAMATH")) return;
    const int nValues[4] = {m_nPar9, m_nPar14, m_nPar19, m_nPar21};
    const int nOperators[3] = {m_nPar8, m_nPar13, m_nPar18};
    const int p1 = m_nPar10;
    const int p2 = m_nPar15;
    const int p3 = m_nPar20;

    // The bracketing as a pattern: V a value, o an operator, in formula order.
    const char* pszPattern = "VoVoVoV";
    if (p1 == 2) {
        pszPattern = p2 == 1 ? "((VoV)oV)oV" : p3 == 1 ? "(VoV)o(VoV)" : "(VoV)oVoV";
    } else if (p2 == 2) {
        pszPattern = p3 == 1 ? "Vo((VoV)oV)" : p1 == 1 ? "(Vo(VoV))oV" : "Vo(VoV)oV";
    } else if (p3 == 2) {
        pszPattern = p1 == 1 ? "(VoV)o(VoV)" : p2 == 1 ? "Vo(Vo(VoV))" : "VoVo(VoV)";
    }

    static const QString kOperatorChars = QStringLiteral("+-*/");
    QStringList formula;
    int nValue = 0;
    int nOperator = 0;
    for (const char* p = pszPattern; *p; ++p) {
        if (*p == 'V') {
            formula.append(QString::number(nValues[nValue++]));
        } else if (*p == 'o') {
            // An operator index outside 0..3 (from a file or a device) reads as "+".
            const int nIndex = nOperators[nOperator++];
            formula.append(kOperatorChars.at(nIndex >= 0 && nIndex <= 3 ? nIndex : 0));
        } else {
            formula.append(QString(QChar(*p)));
        }
    }

    for (const QString& token : formula) strText += token;
    tokens = formula;
    while (tokens.size() < 20) tokens.append(QString());
    while (tokens.size() > 20) tokens.removeLast();
}

uint16_t CBlockObj::BinToBcd(int n) {
    n = std::clamp(n, 0, 9999);
    return static_cast<uint16_t>((n / 1000) << 12 | (n / 100 % 10) << 8 | (n / 10 % 10) << 4 | (n % 10));
}

int CBlockObj::BcdToBin(int nBcd) {
    // A digit above 9 in the four low nibbles makes the word no BCD at all;
    // otherwise values beyond 0x9999 read as 9999.
    for (int nShift = 0; nShift < 16; nShift += 4)
        if (((nBcd >> nShift) & 0xF) > 9) return 0;
    const int w = std::clamp(nBcd, 0, 0x9999);
    int nResult = 0;
    for (int nShift = 12; nShift >= 0; nShift -= 4) nResult = nResult * 10 + ((w >> nShift) & 0xF);
    return nResult;
}

int CBlockObj::Gcd(int a, int b) {
    // Callers never pass b = 0; answer a then rather than divide by zero.
    int64_t x = a;
    int64_t y = b;
    if (y == 0) return a;
    while (x % y != 0) {
        const int64_t r = x % y;
        x = y;
        y = r;
    }
    return static_cast<int>(y);
}

int CBlockObj::Lcm(int a, int b) {
    const int nGcd = Gcd(a, b);
    if (nGcd == 0) return 0;
    return static_cast<int>(static_cast<int64_t>(a) / nGcd * b);
}
