#pragma once

#include "model/blockobj.h"

// Type code and number offset of the wire-break connector pair: the female
// partner of male n is numbered n + 2000.
constexpr int kTypeConnectorMale = 900;
constexpr int kTypeConnectorFemale = 901;
constexpr int kConnectorPartnerOffset = 2000;

// The connector that a cut wire enters: one bit input, no outputs. The
// signal leaves at its partner CBlockFemale.
class CBlockMale : public CBlockObj {
    DECLARE_SERIAL(CBlockMale)
public:
    CBlockMale() { m_connectorHalf = ConnectorHalf::kMale; }
    explicit CBlockMale(int nType, const ViewContext* pView = nullptr);

    // The block record (with tail); a connector adds no fields.
    void Serialize(CArchive& ar) override;
    // Each real input takes the first output of the block that drives it.
    bool Simulate(const ViewContext& view) override;
    // The pair's first half in the colour of the signal it takes.
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
};
