#include "pages/blockparamwriters.h"

#include <array>
#include <initializer_list>

#include "blocks/analogblocks.h"
#include "blocks/blocktime.h"
#include "blocks/commblocks.h"
#include "blocks/datalogblock.h"
#include "model/dorvadoc.h"

namespace {

template <class... Names>
bool Is(const CBlockObj& b, Names... names) {
    return (b.IsKindOfClass(names) || ...);
}

template <class Ref>
void SetReference(CBlockObj& b, int k, const Ref& ref) {
    b.m_bUseRef[size_t(k - 1)] = ref.bOn;
    b.m_pRefBlock[size_t(k - 1)] = ref.pBlock;
}

// The general words Pk (k = 1 .. 22) as the block and the record hold them:
// the block keeps Pk in m_nPar(k-1); P12 and P13 travel in the reference
// groups, so the record has no field for them.
constexpr std::array<int CBlockObj::*, 22> kBlockWords = {
    &CBlockObj::m_nPar0,  &CBlockObj::m_nPar1,  &CBlockObj::m_nPar2,  &CBlockObj::m_nPar3,
    &CBlockObj::m_nPar4,  &CBlockObj::m_nPar5,  &CBlockObj::m_nPar6,  &CBlockObj::m_nPar7,
    &CBlockObj::m_nPar8,  &CBlockObj::m_nPar9,  &CBlockObj::m_nPar10, &CBlockObj::m_nPar11,
    &CBlockObj::m_nPar12, &CBlockObj::m_nPar13, &CBlockObj::m_nPar14, &CBlockObj::m_nPar15,
    &CBlockObj::m_nPar16, &CBlockObj::m_nPar17, &CBlockObj::m_nPar18, &CBlockObj::m_nPar19,
    &CBlockObj::m_nPar20, &CBlockObj::m_nPar21};
using G = GeneralBlockParams;
constexpr std::array<int G::*, 22> kRecordWords = {&G::nP1,  &G::nP2,  &G::nP3,  &G::nP4,  &G::nP5,  &G::nP6,
                                                   &G::nP7,  &G::nP8,  &G::nP9,  &G::nP10, &G::nP11, nullptr,
                                                   nullptr,  &G::nP14, &G::nP15, &G::nP16, &G::nP17, &G::nP18,
                                                   &G::nP19, &G::nP20, &G::nP21, &G::nP22};

// Name, comment and the listed words Pk of a family's record.
void ApplyWords(CBlockObj& b, const GeneralBlockParams& r, std::initializer_list<int> words) {
    b.m_strName = r.strName;
    b.m_strComment = r.strComment;
    for (int k : words) b.*kBlockWords[size_t(k - 1)] = r.*kRecordWords[size_t(k - 1)];
}

// ---- GeneralBlockParams

// "Use standard values for the pre-warning" is switched on when the user's
// times are the standard ones of the switch's time base.
void PreWarningRuleA(CBlockObj& b) {
    if (b.m_nPar17 != 0 || b.m_pRefBlock[2] || b.m_pRefBlock[3]) return;
    const int nBase = b.m_pRefBlock[0] ? b.m_nPar11 : b.m_nPar10;
    const bool bStandard = b.m_nPar19 == 0 && b.m_nPar21 == 0 &&
                           ((nBase < 2 && b.m_nPar18 == 15 && b.m_nPar20 == 1) ||
                            (nBase == 2 && b.m_nPar18 == 75 && b.m_nPar20 == 5));
    if (bStandard) b.m_nPar17 = 1;
}

void PreWarningRuleB(CBlockObj& b) {
    if (b.m_nPar17 == 0 && !b.m_pRefBlock[2] && !b.m_pRefBlock[3] && b.m_nPar18 == 0 && b.m_nPar19 == 0 &&
        b.m_nPar20 == 0 && b.m_nPar21 == 0)
        b.m_nPar17 = 1;
}

// The encoder's source inputs follow its new source: the blocks 100 and 101
// (source 0) or 102 and 103 both on.
void RefreshEncoderInput(const CDorvaDoc& doc, CBlockObj& b, int nNewSource) {
    const auto bothOn = [&doc](int nFirst) {
        const CBlockObj* p1 = doc.FindObjectByNumber(nFirst);
        const CBlockObj* p2 = doc.FindObjectByNumber(nFirst + 1);
        return p1 && p2 && p1->OutputValue() == 1 && p2->OutputValue() == 1 ? 1 : 0;
    };
    if (nNewSource == 0)
        b.m_nValue[2] = bothOn(100);
    else
        b.m_nValue[3] = bothOn(102);
}

// The scaling fields, protection and run-time words every analog family takes.

void ApplyScaling(CBlockAnalog& a, const AnalogBlockParams& r) {
    a.m_strName = r.strName;
    a.m_nSensor = r.nSensor;
    a.m_nRangeMin = r.nRangeMinimum;
    a.m_nRangeMax = r.nRangeMaximum;
    a.m_dGain = r.dGain;
    a.m_nOffset = r.nOffset;
    a.m_nUnit = r.nPt100Unit;
    a.m_nResolution = r.nPt100Resolution;
    a.m_nThreshold1 = r.nThreshold1;
    a.m_nThreshold2 = r.nThreshold2;
    a.m_nDecimals = r.nDecimals;
    a.m_nPar1 = r.nP2;
    a.m_nActual = r.nRunWord1;
    a.m_nEnableValue = r.nRunWord2;
}

}  // namespace

namespace BlockParamWriters {

void ApplyTimer(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {1, 2, 9, 10, 11});
    b.m_nPar11 = r.refs[0].nParamIndex;
    SetReference(b, 1, r.refs[0]);
}

void ApplyTwoTimeTimer(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {2, 9, 10, 11, 14, 15, 16});
    if (!b.IsKindOfClass("CBlockRG")) b.m_nPar0 = r.nP1;
    if (b.IsKindOfClass("CBlockRPR")) b.m_nPar16 = r.nP17;
    b.m_nPar11 = r.refs[0].nParamIndex;
    SetReference(b, 1, r.refs[0]);
    b.m_nPar12 = r.refs[1].nParamIndex;
    SetReference(b, 2, r.refs[1]);
}

void ApplyStairway(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {1, 2, 14, 15, 16, 18, 19, 20, 21, 22});
    b.m_nPar12 = r.refs[1].nParamIndex;
    for (int k = 2; k <= 4; ++k) SetReference(b, k, r.refs[size_t(k - 1)]);
    PreWarningRuleA(b);
}

void ApplyMultiFunctionSwitch(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {1, 2, 9, 10, 11, 14, 15, 16, 18, 19, 20, 21, 22});
    b.m_nPar11 = r.refs[0].nParamIndex;
    b.m_nPar12 = r.refs[1].nParamIndex;
    for (int k = 1; k <= 4; ++k) SetReference(b, k, r.refs[size_t(k - 1)]);
    PreWarningRuleB(b);
}

void ApplyWeeklyTimer(CBlockObj& b, const WeeklyTimerParams& r) {
    b.m_strName = r.strName;
    b.m_nPar1 = r.nP2;
    b.m_nPar3 = r.nP4;
    if (auto* pTime = dynamic_cast<CBlockTime*>(&b)) {
        for (size_t cam = 0; cam < size_t(WeeklyTimerParams::kCams); ++cam) {
            for (size_t day = 0; day < size_t(WeeklyTimerParams::kDays); ++day)
                pTime->m_nCamDays[cam][day] = r.dayFlags[cam * WeeklyTimerParams::kDays + day];
            pTime->m_nCamOnTime[cam] = {r.onTimes[cam * 2], r.onTimes[cam * 2 + 1]};
            pTime->m_nCamOnUnset[cam] = r.onDisabled[cam];
            pTime->m_nCamOffTime[cam] = {r.offTimes[cam * 2], r.offTimes[cam * 2 + 1]};
            pTime->m_nCamOffUnset[cam] = r.offDisabled[cam];
        }
    }
    b.m_strComment = r.strComment;
}

void ApplyYearlyTimer(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {2, 3, 4, 5, 6, 7, 9, 10, 14, 15});
}

void ApplyAstroClock(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {2, 9, 10, 11, 14, 15, 16, 19, 20, 21, 22});
    b.m_strExtra = r.strLocation;
}

void ApplyStopwatch(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {1, 2, 11});
    b.m_dExtra = r.dAmplification;
    SetReference(b, 1, r.refs[0]);
}

void ApplyQuadratic(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {2, 10, 11, 15, 20});
    b.m_dExtra = r.dAmplification;
}

void ApplyCounter(const CDorvaDoc& doc, CBlockObj& b, const GeneralBlockParams& r) {
    // The encoder compares the new source (P20) with the one it had.
    if (b.IsKindOfClass("CBlockENCODER") && r.nP20 != b.m_nPar19) RefreshEncoderInput(doc, b, r.nP20);
    ApplyWords(b, r, {1, 2, 8, 10, 15, 20});
    SetReference(b, 1, r.refs[0]);
    SetReference(b, 2, r.refs[1]);
}

void ApplyThresholdTrigger(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {2, 9, 10, 14, 15});
    SetReference(b, 1, r.refs[0]);
}

void ApplyAverage(CBlockObj& b, const GeneralBlockParams& r) { ApplyWords(b, r, {1, 2, 9, 10, 11}); }

bool IsMask(const CBlockObj& b) {
    return Is(b, "CBlockANDM", "CBlockORM", "CBlockNOTM", "CBlockNANDM", "CBlockNORM", "CBlockXORM");
}

void ApplyWordFunction(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {2, 10, 18});
    if (!IsMask(b)) b.m_nPar0 = r.nP1;
    SetReference(b, 1, r.refs[0]);
}

void ApplyMathError(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {1, 2, 9, 10, 18});
    SetReference(b, 1, r.refs[0]);
}

void ApplyMemory(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {1, 9, 10});
    SetReference(b, 1, r.refs[0]);
}

void ApplyDataArray(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {2, 9, 10, 14, 15, 20});
    SetReference(b, 1, r.refs[0]);
    SetReference(b, 2, r.refs[1]);
}

void ApplyUdc(CBlockObj& b, const GeneralBlockParams& r) {
    ApplyWords(b, r, {2, 3, 4, 5, 6, 7, 9, 10, 11, 14, 15, 16, 18, 19, 20, 21, 22});
}

void ApplyDataLog(CBlockObj& b, const GeneralBlockParams& r) {
    b.m_nPar1 = r.nP2;
    b.m_strComment = r.strComment;
    // The page saved the items straight into the block.
    if (const auto* pLog = dynamic_cast<const CBlockDataLog*>(&b)) b.m_nPar9 = pLog->ItemCount();
}

// ---- AnalogBlockParams

void ApplyAnalogMath(CBlockObj& b, const AnalogBlockParams& r) {
    b.m_strName = r.strName;
    b.m_nPar9 = r.nPt100Unit;
    b.m_nPar14 = r.nPt100Resolution;
    b.m_nPar19 = r.nThreshold1;
    b.m_nPar21 = r.nThreshold2;
    if (b.IsKindOfClass("CBlockAMATH")) {
        b.m_nPar8 = r.nSensor;
        b.m_nPar13 = r.nRangeMinimum;
        b.m_nPar18 = r.nRangeMaximum;
        b.m_nPar10 = r.nRampSpeed;
        b.m_nPar15 = r.nRampMaximum;
        b.m_nPar20 = r.nRampOffset;
        b.m_nPar24 = r.nOffset;
    }
    if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&b)) pAnalog->m_nDecimals = r.nDecimals;
    b.m_nPar1 = r.nP2;
    for (int k = 1; k <= 4; ++k) SetReference(b, k, r.refs[size_t(k - 1)]);
    b.m_strComment = r.strComment;
}

void ApplyAnalog(CBlockObj& b, const AnalogBlockParams& r) {
    auto* pAnalog = dynamic_cast<CBlockAnalog*>(&b);
    if (!pAnalog) return;
    CBlockAnalog& a = *pAnalog;
    ApplyScaling(a, r);
    if (b.IsKindOfClass("CBlockARAMP")) {
        SetReference(b, 1, r.refs[0]);
        SetReference(b, 2, r.refs[1]);
        b.m_nPar9 = r.nRampSpeed;
        b.m_nPar14 = r.nRampMaximum;
        b.m_nPar19 = r.nRampOffset;
    } else if (b.IsKindOfClass("CBlockPI")) {
        SetReference(b, 1, r.refs[0]);
        SetReference(b, 2, r.refs[1]);
        b.m_nPar0 = r.nP1;
        a.m_nParamSet = r.nPiParamSet;
        a.m_dKC = r.dPiAmplification;
        a.m_bIntegration = r.bPiIntegration;
        a.m_nTIMinutes = r.nPiIntegration1;
        a.m_nTISeconds = r.nPiIntegration2;
        a.m_nDirOut = r.nDirection;
    } else if (b.IsKindOfClass("CBlockPWM")) {
        SetReference(b, 1, r.refs[0]);
        b.m_nPar8 = r.nPwmP9;
        b.m_nPar9 = r.nPwmP10;
        b.m_nPar10 = r.nPwmP11;
        b.m_nPar11 = r.nPwmP12;
        a.m_nDirOut = r.nDirection;
    } else {
        b.m_nPar0 = r.nP1;
        SetReference(b, 1, r.refs[0]);
        SetReference(b, 2, r.refs[1]);
    }
    b.m_strComment = r.strComment;
}

// ---- MiscBlockParams

void ApplyRelay(CBlockObj& b, const MiscBlockParams& r) {
    b.m_strName = r.strName;
    b.m_nPar22 = r.nList1;
    b.m_nPar24 = r.nPriority;
    b.m_nPar0 = r.nP1;
    b.m_strComment = r.strComment;
    b.m_nPar23 = r.nList2;
}

void ApplyWifi(CBlockObj& b, const MiscBlockParams& r) {
    b.m_strName = r.strName;
    if (auto* pWifi = dynamic_cast<CBlockWIFI*>(&b)) {
        pWifi->m_nMode = r.nPriority;
        pWifi->m_nWifiId = r.nWifiId;
        pWifi->m_nBlockType = r.nWifiBlockType;
        pWifi->m_nBlockNumber = r.nWifiBlockNumber;
    }
    b.m_strComment = r.strComment;
}

void ApplyBoolean(CBlockObj& b, const MiscBlockParams& r) {
    b.m_strName = r.strName;
    b.m_nPar23 = r.nList2;
    b.m_nPar1 = r.nP2;
    b.m_strComment = r.strComment;
}

// ---- ModbusBlockParams

void ApplyModbus(CBlockObj& b, const ModbusBlockParams& r) {
    b.m_strName = r.strName;
    b.m_nPar10 = r.nCycle;
    if (auto* pMb = dynamic_cast<CBlockMR*>(&b)) {
        pMb->m_bySlave = r.bySlave;
        pMb->m_byCommand = r.byCommand;
        pMb->m_byFunction = r.byThird;
        pMb->m_wRegister = r.wRegister;
        pMb->m_wCount = r.wCount;
        pMb->m_wData1 = r.wFurther1;
        pMb->m_nDataArea = r.nDataArea;
        pMb->m_wDataAddress = r.wDataAddress;
        pMb->m_wData2 = r.wFurther2;
        pMb->m_strValue1 = r.strManualData1;
        pMb->m_strValue2 = r.strManualData2;
        pMb->m_nPort = r.nPort;
        pMb->m_byWriteMode = r.byWriteMode;
    }
    b.m_strComment = r.strComment;
}

}  // namespace BlockParamWriters
