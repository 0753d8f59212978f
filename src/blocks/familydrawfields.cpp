#include "blocks/familydrawfields.h"

#include "blocks/analogblocks.h"
#include "blocks/blocktime.h"
#include "blocks/commblocks.h"
#include "blocks/pulsetimers.h"
#include "model/blockdrawfields.h"

namespace {

void ReadFamilyFields(const CBlockObj& block, BlockDrawFields& f) {
    if (const auto* a = dynamic_cast<const CBlockAnalog*>(&block)) {
        f.bAnalog = true;
        f.dGain = a->m_dGain;
        f.nOffset = a->m_nOffset;
        f.nThreshold1 = a->m_nThreshold1;
        f.nThreshold2 = a->m_nThreshold2;
        f.nDecimals = a->m_nDecimals;
        f.dKC = a->m_dKC;
        f.nTIMinutes = a->m_nTIMinutes;
        f.nTISeconds = a->m_nTISeconds;
        f.nDirOut = a->m_nDirOut;
    } else if (const auto* t = dynamic_cast<const CBlockTime*>(&block)) {
        f.bTime = true;
        f.nTimerRunning = t->m_nTimerRunning;
        f.nTimerPhase = t->m_nTimerPhase;
        f.nShowParamFlag = t->m_nShowParamFlag;
        if (const auto* apg = dynamic_cast<const CBlockAPG*>(t)) f.nPhaseAtDisable = apg->m_nPhaseAtDisable;
        if (const auto* mfs = dynamic_cast<const CBlockMFS*>(t)) f.nSwitchState = mfs->m_nSwitchState;
        f.camDays = t->m_nCamDays;
        f.camOnTime = t->m_nCamOnTime;
        f.camOnUnset = t->m_nCamOnUnset;
        f.camOffTime = t->m_nCamOffTime;
        f.camOffUnset = t->m_nCamOffUnset;
    } else if (const auto* mr = dynamic_cast<const CBlockMR*>(&block)) {
        f.bModbus = true;
        f.nSlave = mr->m_bySlave;
        f.nCommand = mr->m_byCommand;
        f.nPort = mr->m_nPort;
    } else if (const auto* wifi = dynamic_cast<const CBlockWIFI*>(&block)) {
        f.bWifi = true;
        f.nMode = wifi->m_nMode;
        f.nWifiId = wifi->m_nWifiId;
        f.nBlockType = wifi->m_nBlockType;
        f.nBlockNumber = wifi->m_nBlockNumber;
    }
}

}  // namespace

void RegisterBlockDrawing() { SetBlockDrawFieldReader(&ReadFamilyFields); }
