#pragma once

#include "model/blockmale.h"

// The connector that a cut wire leaves from: no inputs, one bit output that
// repeats the signal entering its partner CBlockMale (numbered 2000 below).
class CBlockFemale : public CBlockObj {
    DECLARE_SERIAL(CBlockFemale)
public:
    CBlockFemale() { m_connectorHalf = ConnectorHalf::kFemale; }
    explicit CBlockFemale(int nType, const ViewContext* pView = nullptr);

    void Serialize(CArchive& ar) override;
    // Shows what the pair carries: a connected output repeats the first output
    // of the block an input wired to this Female reads (PairSource); an
    // unconnected one, or a pair that carries nothing, gives 0. The blocks the
    // pair feeds read that block themselves, not this output.
    bool Simulate(const ViewContext& view) override;
};
