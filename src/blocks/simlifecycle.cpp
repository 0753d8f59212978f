#include "blocks/simlifecycle.h"

#include "blocks/blocksupport.h"

namespace {

ISimLifecycle* LifecycleOf(CBlockObj& block) { return dynamic_cast<ISimLifecycle*>(&block); }

bool IsBlockSource(int nSource) { return nSource < kNoBlockSourceFirst || nSource > kNoBlockSourceLast; }

}  // namespace

void EnterSimulation(CBlockObj& block, const ViewContext& view) {
    block.m_nFirstLinkedInput = -1;
    for (int i = 0; i < block.m_nInputCount && i < kFirstOutputSlot; ++i) {
        if (IsBlockSource(block.m_nSource[i])) {
            block.m_nFirstLinkedInput = i;
            break;
        }
    }
    if (ISimLifecycle* pLifecycle = LifecycleOf(block))
        pLifecycle->OnEnterSimulation(view);
    else
        block.m_dCurrent = 0.0;
}

void LeaveSimulation(CBlockObj& block, const ViewContext& view) {
    block.m_nFirstLinkedInput = -1;
    block.m_bRestart1 = 0;
    block.m_bRestart2 = 0;
    BlockSupport::ClearInputs(block);
    block.m_nValue[kFirstOutputSlot] = 0;
    block.m_bChanged[kFirstOutputSlot] = 0;
    if (view.DiagramKind() == DIAGRAM_LAD) block.m_nLadderState = 0;
    if (ISimLifecycle* pLifecycle = LifecycleOf(block)) pLifecycle->OnLeaveSimulation(view);
}

void ResetBlockState(CBlockObj& block, const ViewContext& view) {
    if (block.IsKindOfAnyClass({"CBlockAnalog", "CBlockMSGTEXT"})) return;
    if (block.m_nPar0 != 0) {
        block.m_dAux1 = block.m_dCurrent;
        return;
    }
    block.m_dCurrent = 0.0;
    block.m_dAux1 = 0.0;
    if (ISimLifecycle* pLifecycle = LifecycleOf(block)) pLifecycle->OnResetRunState(view);
    for (int i = 0; i < block.m_nInputCount && i < kFirstOutputSlot; ++i) {
        const int nSource = block.m_nSource[i];
        if (nSource < SLOT_END || nSource > kNoBlockSourceLast) block.m_nValue[i] = 0;
    }
    block.m_nValue[kFirstOutputSlot] = 0;
}

void StartFromControlBar(CBlockObj& block, const ViewContext& view) {
    if (ISimLifecycle* pLifecycle = LifecycleOf(block)) pLifecycle->OnControlStart(view);
}
