#pragma once

#include <cstdint>

#include "blocks/simlifecycle.h"
#include "model/blockobj.h"

// The digital special functions: counters, the threshold trigger, the relays,
// the shift register, the mathematical-instruction error detection and the
// Boolean function. None stores more than the block record.

// 800: up/down counter (R, Cnt, Dir, Par). The count is m_dCurrent, its start
// value m_nPar7; on threshold m_nPar9 or reference 1, off threshold m_nPar14 or
// reference 2; the count stays within 0 .. m_nMaxValue.
class CBlockCOUNTER : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockCOUNTER)
public:
    CBlockCOUNTER();
    explicit CBlockCOUNTER(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;
    void OnEnterSimulation(const ViewContext& view) override;
    // Texts of the message-text fields that show the block (counterwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

    int m_nRefInUse = 0;  // the threshold of the counting direction is a reference
};

// 801: hours counter (R, En, Ral, Par), retentive by default. Maintenance
// interval MI: hours m_nPar9, minutes m_nPar8, or reference 1 in hours;
// operating time OT: hours m_nPar14, minutes m_nPar13; m_nPar17 holds the
// output while En is off.
class CBlockHCOUNTER : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockHCOUNTER)
public:
    static constexpr int kOtLimitMinutes = 6000000;  // 100000 hours
    static constexpr int kOtWrapMinutes = 5999940;   // 99999 hours 0 minutes

    CBlockHCOUNTER();
    explicit CBlockHCOUNTER(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;
    void OnEnterSimulation(const ViewContext& view) override;
    void OnControlStart(const ViewContext& view) override;
    // Texts of the message-text fields that show the block (counterwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

    int m_nMiSetpoint = 0;    // minutes, the last setpoint taken
    int m_nMnRemaining = 0;   // minutes to maintenance
    int m_nOtMinutes = 0;     // operating time
    int m_nOtAtRunStart = 0;  // operating time when the present run started
    SYSTEMTIME m_stRunStamp{};

private:
    int SetpointMinutes() const;
    QString HoursFieldText(int nParamIndex, bool bParamForm) const;
};

// 802: threshold trigger (Fre, Par): counts rising edges of Fre per gate time
// (seconds m_nPar14, hundredths m_nPar13, or reference 1 in ms) and compares
// the count with the on threshold m_nPar9 and the off threshold m_nPar8.
class CBlockTHTRG : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockTHTRG)
public:
    CBlockTHTRG();
    explicit CBlockTHTRG(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;
    // The measured count of the last gate.
    bool GetActualValue(int& nValue) const override;
    void OnEnterSimulation(const ViewContext& view) override;
    void OnControlStart(const ViewContext& view) override { m_nLastCount = 0; }

    // The gate time has passed (m_dCurrent then holds the gate time).
    virtual bool GateTimePassed(const ViewContext& view);
    // Texts of the message-text fields that show the block (counterwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

    int m_nLastCount = 0;
    int m_nPulseCounter = 0;
    int m_nGateStarted = 0;

private:
    double GateMs() const;
    QString TriggerFieldText(int nParamIndex, bool bParamForm) const;
};

// 808: latching relay (S, R, Par); reset wins.
class CBlockLR : public CBlockObj {
    DECLARE_SERIAL(CBlockLR)
public:
    CBlockLR();
    explicit CBlockLR(int nType, const ViewContext* pView = nullptr);
    bool Simulate(const ViewContext& view) override;
};

// 809: pulse relay (Trg, S, R, Par); with S and R both 1 the priority
// m_nPar24 decides (non-zero: set wins).
class CBlockPR : public CBlockObj {
    DECLARE_SERIAL(CBlockPR)
public:
    CBlockPR();
    explicit CBlockPR(int nType, const ViewContext* pView = nullptr);
    bool Simulate(const ViewContext& view) override;
};

// 812: shift register (In, Trg, Dir, Par): output bit m_nPar22 of the shift
// word, register index m_nPar23; drives the shift register bit elements.
class CBlockSREG : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockSREG)
public:
    CBlockSREG();
    explicit CBlockSREG(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override { m_wShiftWord = 0; }
    // Not retentive: the bit elements go to 0; the shift word stays.
    void OnResetRunState(const ViewContext& view) override;

    uint16_t m_wShiftWord = 0;
};

// 823: mathematical-instruction error detection (En, R, Par); not simulated.
class CBlockMATHERR : public CBlockObj {
    DECLARE_SERIAL(CBlockMATHERR)
public:
    CBlockMATHERR();
    explicit CBlockMATHERR(int nType, const ViewContext* pView = nullptr);
    // Texts of the message-text fields that show the block (counterwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
};

// 830: Boolean function of four inputs; the truth table is the low 16 bits of m_nPar23.
class CBlockBoolean : public CBlockObj {
    DECLARE_SERIAL(CBlockBoolean)
public:
    CBlockBoolean();
    explicit CBlockBoolean(int nType, const ViewContext* pView = nullptr);
    bool Simulate(const ViewContext& view) override;
};

void RegisterCounterRelayBlocks();
