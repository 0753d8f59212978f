#pragma once

#include "blocks/simlifecycle.h"
#include "model/blockobj.h"

// The mathematical function blocks 860-879: one function of a signed input
// word per class, evaluated once per scan. Each derives from CBlockObj and
// keeps everything in the block record (Base in m_nPar9 or m_nPar10, Amp in
// m_dExtra). The word-output classes 862-879 draw black and show their result
// under the block; ODD and EVEN draw in the state colour.
class CMathBlock : public CBlockObj, public ISimLifecycle {
public:
    CMathBlock() = default;
    CMathBlock(int nType, const ViewContext* pView);

    bool Simulate(const ViewContext& view) override;
    // The evaluation, the drawing and (but for the parity blocks) the live values of the open sheet.
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;
    // Parity blocks as every block; the others in black with their result below.
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;
    // Entering simulation clears the result, as for every block without a preparation of its own.
    void OnEnterSimulation(const ViewContext&) override { m_dCurrent = 0.0; }
    // Texts of the message-text fields that show the block (wordmathwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

private:
    // The change flag: 0 when the input, Base and Amp equal those of the
    // previous step; otherwise they become the previous values and it is 1.
    void DetectChange(int x, int* pBase, int* pPrevBase, const double* pAmp);
    bool SimulateParity(const ViewContext& view);
    bool SimulateDivisorPair(const ViewContext& view);
    bool SimulateQuadratic(const ViewContext& view);
    bool SimulateFunction(const ViewContext& view);
};

#define TAMSO_DECLARE_MATH_CLASS(ClassName, nTypeCode)                     \
    class ClassName : public CMathBlock {                                  \
        DECLARE_SERIAL(ClassName)                                          \
    public:                                                                \
        static constexpr int kType = nTypeCode;                            \
        ClassName();                                                       \
        explicit ClassName(int nType, const ViewContext* pView = nullptr); \
    };

TAMSO_DECLARE_MATH_CLASS(CBlockODD, 860)
TAMSO_DECLARE_MATH_CLASS(CBlockEVEN, 861)
TAMSO_DECLARE_MATH_CLASS(CBlockMOD, 862)
TAMSO_DECLARE_MATH_CLASS(CBlockREM, 863)
TAMSO_DECLARE_MATH_CLASS(CBlockLOG, 864)
TAMSO_DECLARE_MATH_CLASS(CBlockSQRT, 865)
TAMSO_DECLARE_MATH_CLASS(CBlockABS, 866)
TAMSO_DECLARE_MATH_CLASS(CBlockGCD, 867)
TAMSO_DECLARE_MATH_CLASS(CBlockLCM, 868)
TAMSO_DECLARE_MATH_CLASS(CBlockPOW2, 869)
TAMSO_DECLARE_MATH_CLASS(CBlockEXP, 870)
TAMSO_DECLARE_MATH_CLASS(CBlockFIX, 871)
TAMSO_DECLARE_MATH_CLASS(CBlockROUND, 872)
TAMSO_DECLARE_MATH_CLASS(CBlockSIN, 873)
TAMSO_DECLARE_MATH_CLASS(CBlockCOS, 874)
TAMSO_DECLARE_MATH_CLASS(CBlockTAN, 875)
TAMSO_DECLARE_MATH_CLASS(CBlockCOT, 876)
TAMSO_DECLARE_MATH_CLASS(CBlockSEC, 877)
TAMSO_DECLARE_MATH_CLASS(CBlockCSC, 878)
TAMSO_DECLARE_MATH_CLASS(CBlockQUAD, 879)

#undef TAMSO_DECLARE_MATH_CLASS

// Registers the classes for loading by class name and with the type-code factory.
void RegisterMathBlocks();
