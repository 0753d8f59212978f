#pragma once

#include "blocks/simlifecycle.h"
#include "model/blockobj.h"

// The eight basic gates of a function block diagram, told apart by type code:
// 300 AND, 301 AND(Edge), 302 NAND, 303 NAND(Edge), 304 OR, 305 NOR, 306 XOR,
// 307 NOT. NAND, NOR and NOT are AND, OR and AND with the output inverted.
class CBlockLogic : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockLogic)
public:
    CBlockLogic();
    explicit CBlockLogic(int nType, const ViewContext* pView = nullptr);

    // The block record, then LogicFlag.
    void Serialize(CArchive& ar) override;
    // One scan: reads the inputs and sets the output.
    bool Simulate(const ViewContext& view) override;
    // Entering simulation: the edge gates time their pulse from the start stamp.
    void OnEnterSimulation(const ViewContext& view) override;

    int m_nLogicFlag = 1;  // stored with the block; nothing reads it
};

void RegisterLogicBlocks();
