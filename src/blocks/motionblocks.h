#pragma once

#include "blocks/simlifecycle.h"
#include "model/blockobj.h"

// The pulse and motion blocks 847-854: parameter memory (MEM), encoder
// counter, stepping-motor control and pulse-train output (level-enabled and
// edge-triggered), seven-segment decoder and word-to-bit selector. None adds a
// field or a record tail; the parameters are base fields of the block record.

// Base for the motion classes: the type-code constructor with the table's
// constants, and the clamped value of a parameter reference.
class CMotionBlock : public CBlockObj {
public:
    CMotionBlock() = default;
    CMotionBlock(int nType, const ViewContext* pView);
    // Texts of the message-text fields that show the block (wordmathwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

protected:
    // Parameter k (0..3): the referenced block's value limited to dLow..dHigh
    // when reference k is resolved, else dOwn.
    double ParamOrReference(int k, double dOwn, double dLow, double dHigh) const;
};

// Class identity, type code and the two constructors of a motion class.
#define TAMSO_MOTION_MEMBERS(ClassName, nTypeCode) \
    DECLARE_SERIAL(ClassName)                      \
public:                                            \
    static constexpr int kType = nTypeCode;        \
    ClassName();                                   \
    explicit ClassName(int nType, const ViewContext* pView = nullptr);

// 847: the device takes parameter m_nPar8 of the referenced block; nothing is simulated.
class CBlockMEM : public CMotionBlock {
    TAMSO_MOTION_MEMBERS(CBlockMEM, 847)
};

// 848: counts the moments at which two of the device's inputs are both on.
class CBlockENCODER : public CMotionBlock, public ISimLifecycle {
    TAMSO_MOTION_MEMBERS(CBlockENCODER, 848)
    bool Simulate(const ViewContext& view) override;
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;
    // Entering simulation loads the count with Start (m_nPar7).
    void OnEnterSimulation(const ViewContext& view) override;
};

// 849: the output follows the enable input.
class CBlockSMC : public CMotionBlock {
    TAMSO_MOTION_MEMBERS(CBlockSMC, 849)
    bool Simulate(const ViewContext& view) override;
};

// 850: a start edge runs the step sequence for its computed duration.
class CBlockSMCE : public CMotionBlock {
    TAMSO_MOTION_MEMBERS(CBlockSMCE, 850)
    bool Simulate(const ViewContext& view) override;
    // 1 when the sequence started by the last start edge has run its duration.
    virtual int IsSequenceDone(const ViewContext& view);
};

// 851: the output follows the enable input.
class CBlockPTO : public CMotionBlock {
    TAMSO_MOTION_MEMBERS(CBlockPTO, 851)
    bool Simulate(const ViewContext& view) override;
};

// 852: a start edge runs the pulse train for its computed duration.
class CBlockPTOE : public CMotionBlock, public ISimLifecycle {
    TAMSO_MOTION_MEMBERS(CBlockPTOE, 852)
    bool Simulate(const ViewContext& view) override;
    virtual int IsSequenceDone(const ViewContext& view);
    // Entering simulation: no elapsed time, timing starts at the scan's time.
    void OnEnterSimulation(const ViewContext& view) override;
};

// 853: the seven-segment pattern of the low digit of the input word.
class CBlockSEG : public CMotionBlock {
    TAMSO_MOTION_MEMBERS(CBlockSEG, 853)
    bool Simulate(const ViewContext& view) override;
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;
};

// 854: one bit of the input word; the step answers its change flag.
class CBlockWORD2BIT : public CMotionBlock {
    TAMSO_MOTION_MEMBERS(CBlockWORD2BIT, 854)
    bool Simulate(const ViewContext& view) override;
};

#undef TAMSO_MOTION_MEMBERS

// Segments a..g in bits 0..6 for a hexadecimal digit (only its low 4 bits count).
int SegmentPattern(int nDigit);

// Registers the motion classes with the archive and the type-code factory.
void RegisterMotionBlocks();
