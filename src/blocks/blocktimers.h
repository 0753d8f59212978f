#pragma once

#include "blocks/blocktime.h"

// The delay timers 400-404. Input 0 is Trg; 401 and 403 have R at input 1.

// 400: on-delay (Trg, T).
class CBlockDPR : public CBlockTime {
    DECLARE_SERIAL(CBlockDPR)
public:
    CBlockDPR();
    explicit CBlockDPR(int nType, const ViewContext* pView = nullptr);
    bool Simulate(const ViewContext& view) override;
};

// 401: off-delay (Trg, R, T).
class CBlockDDR : public CBlockTime {
    DECLARE_SERIAL(CBlockDDR)
public:
    CBlockDDR();
    explicit CBlockDDR(int nType, const ViewContext* pView = nullptr);
    bool Simulate(const ViewContext& view) override;
    void OnResetRunState(const ViewContext& view) override { m_nTimerRunning = 0; }
};

// 402: on-/off-delay (Trg, Par): parameter 1 the on delay, parameter 2 the off delay.
class CBlockMPLR : public CBlockTime {
    DECLARE_SERIAL(CBlockMPLR)
public:
    CBlockMPLR();
    explicit CBlockMPLR(int nType, const ViewContext* pView = nullptr);
    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
    void OnResetRunState(const ViewContext& view) override { m_nTimerPhase = 0; }
};

// 403: retentive on-delay (Trg, R, T): the output stays 1 until R.
class CBlockPLR : public CBlockTime {
    DECLARE_SERIAL(CBlockPLR)
public:
    CBlockPLR();
    explicit CBlockPLR(int nType, const ViewContext* pView = nullptr);
    bool Simulate(const ViewContext& view) override;
    void OnResetRunState(const ViewContext& view) override { m_nTimerRunning = 0; }
};

// 404: wiping relay, pulse output (Trg, T).
class CBlockCPG : public CBlockTime {
    DECLARE_SERIAL(CBlockCPG)
public:
    CBlockCPG();
    explicit CBlockCPG(int nType, const ViewContext* pView = nullptr);
    bool Simulate(const ViewContext& view) override;
    void OnResetRunState(const ViewContext& view) override { m_nTimerRunning = 0; }
};

// Registers CBlockTime and the delay timers.
void RegisterTimerBlocks();
