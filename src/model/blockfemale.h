#pragma once

#include "model/blockmale.h"

// The connector that a cut wire leaves from: no inputs, one bit output that
// repeats the signal entering its partner CBlockMale (numbered 2000 below).
class CBlockFemale : public CBlockObj {
    DECLARE_SERIAL(CBlockFemale)
public:
    CBlockFemale() = default;
    explicit CBlockFemale(int nType, const ViewContext* pView = nullptr);

    void Serialize(CArchive& ar) override;
    // A connected output repeats the first output of the block that feeds the
    // partner male; an unconnected one, or a half-deleted pair, gives 0.
    bool Simulate(const ViewContext& view) override;
};
