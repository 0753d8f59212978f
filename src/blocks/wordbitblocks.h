#pragma once

#include "blocks/simlifecycle.h"
#include "model/blockobj.h"

// The word and bit operations 831-846 and 856. Each type has its own class
// derived from CBlockObj; the result is kept in m_dCurrent (a whole number)
// and shown in a value box under the block. None stores anything beyond the
// block record.
class CWordBitBlock : public CBlockObj, public ISimLifecycle {
public:
    CWordBitBlock() = default;
    CWordBitBlock(int nType, const ViewContext* pView);

    bool Simulate(const ViewContext& view) override;
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;
    // The trigger date-time block in the colour of its output, the others in black; then the result.
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;
    // Entering simulation clears the result, as for every block without a preparation of its own.
    void OnEnterSimulation(const ViewContext&) override { m_dCurrent = 0.0; }
    // Texts of the message-text fields that show the block (wordmathwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

private:
    // Parameter reference k (0..3) when in place.
    bool ReferenceValue(int k, double& dValue) const;
    // -1, then 0 when the parameter and input words equal those of the previous step, else 1.
    void DetectChange(int nParam, int nWord1, int nWord2);
    int ShiftCount() const;
    int Mode() const;
    bool SimulateTrigger(const ViewContext& view);
    bool SimulateArrayStatistic(const ViewContext& view);
    bool SimulateRandom();
    bool SimulateCrc(const ViewContext& view);
};

#define TAMSO_DECLARE_WORDBIT_CLASS(ClassName, nTypeCode)                  \
    class ClassName : public CWordBitBlock {                               \
        DECLARE_SERIAL(ClassName)                                          \
    public:                                                                \
        static constexpr int kType = nTypeCode;                            \
        ClassName();                                                       \
        explicit ClassName(int nType, const ViewContext* pView = nullptr); \
    };

TAMSO_DECLARE_WORDBIT_CLASS(CBlockTDT, 831)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockBCD, 832)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockBIN, 833)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockROL, 834)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockROR, 835)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockSHL, 836)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockSHR, 837)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockANDM, 838)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockORM, 839)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockNOTM, 840)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockNANDM, 841)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockNORM, 842)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockXORM, 843)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockARRMXIV, 844)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockACMXIV, 845)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockRAND, 846)
TAMSO_DECLARE_WORDBIT_CLASS(CBlockCRC16, 856)

#undef TAMSO_DECLARE_WORDBIT_CLASS

// Registers the classes for loading by class name and with the type-code factory.
void RegisterWordBitBlocks();
