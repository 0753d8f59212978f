#pragma once

#include <cstdint>

#include "blocks/blocktime.h"

// The pulse and lighting timers 405-409 on the CBlockTime base: time
// parameter 1 is m_nPar8/9/10, parameter 2 m_nPar13/14/15, parameters 3 and 4
// (408, 409) m_nPar18/19 and m_nPar20/21 in parameter 2's time base.

// Routines shared by the pulse and lighting timers.
class CPulseTimer : public CBlockTime {
public:
    CPulseTimer() = default;
    CPulseTimer(int nType, const ViewContext* pView) : CBlockTime(nType, pView) {}

protected:
    // Own value of time parameter 1 or 2 (high + low), or the referenced value.
    double ParamValue(int nParam) const;
    // Own value of time parameter 1 or 2 (high + low), references ignored.
    double OwnParamValue(int nParam) const;
    // Referenced value of time parameter 1 or 2, 0 without a reference.
    double ReferencedValue(int nParam) const;
    // The warning step of the stairway and multiple function switches:
    // advances WarnState; true when it fires (the light toggles).
    bool WarningStep(const ViewContext& view, uint8_t& byWarnState) const;
};

// 405: after a rising Trg edge, N + 1 pulses (N = m_nPar16), each after the
// pause time; parameter 1 the pulse time, parameter 2 the pause time.
class CBlockRPR : public CPulseTimer {
    DECLARE_SERIAL(CBlockRPR)

public:
    static constexpr int kType = 405;
    CBlockRPR();
    explicit CBlockRPR(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
    void OnResetRunState(const ViewContext& view) override;

    int m_nPulseIndex = -1;  // pulse in progress, -1 before the first
    int m_nPulseCount = 0;   // N taken at the trigger
};

// 406: while En is on, pulses of parameter 1 separated by pauses of
// parameter 2; Inv inverts the train.
class CBlockAPG : public CPulseTimer {
    DECLARE_SERIAL(CBlockAPG)

public:
    static constexpr int kType = 406;
    CBlockAPG();
    explicit CBlockAPG(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
    void OnResetRunState(const ViewContext& view) override;

    int m_nPhaseAtDisable = 0;  // complement of the phase when En fell
};

// 407: switches on after a random delay below parameter 1 and off after a
// random delay below parameter 2.
class CBlockRG : public CPulseTimer {
    DECLARE_SERIAL(CBlockRG)

public:
    static constexpr int kType = 407;
    CBlockRG();
    explicit CBlockRG(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    // Compares with the drawn delay (nWhich 1 the on delay, 0 the off delay);
    // reaching it counts.
    int UpdateElapsed(const ViewContext& view, int nWhich) override;
    void OnEnterSimulation(const ViewContext& view) override;
    void OnResetRunState(const ViewContext& view) override;

    int m_nRandomOnSec = 0;
    int m_nRandomOnHundredths = 0;
    int m_nRandomOffSec = 0;
    int m_nRandomOffHundredths = 0;

private:
    // Draws a delay below time parameter nParam (1 on, 2 off).
    void DrawDelay(int nParam, int& nSec, int& nHundredths) const;
};

// 408: the light goes on with Trg and off the light time T after Trg falls,
// blinking off for T!L at T! before the end.
class CBlockSLS : public CPulseTimer {
    DECLARE_SERIAL(CBlockSLS)

public:
    static constexpr int kType = 408;
    CBlockSLS();
    explicit CBlockSLS(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
    void OnResetRunState(const ViewContext& view) override;

    uint8_t m_byWarnState = 0;  // 0, 1 warning (light off), 2 warned
};

// 409: a short Trg pulse gives the light time, holding Trg longer than
// parameter 1 gives permanent light; R switches off.
class CBlockMFS : public CPulseTimer {
    DECLARE_SERIAL(CBlockMFS)

public:
    static constexpr int kType = 409;
    enum SwitchState : int { OFF = 0, TRG_HELD = 1, LIGHT_TIME = 2, PERMANENT = 3, LIGHT_ENDED = 4 };
    CBlockMFS();
    explicit CBlockMFS(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
    void OnResetRunState(const ViewContext& view) override;

    int m_nSwitchState = OFF;
    uint8_t m_byWarnState = 0;

private:
    void StepWithoutEdge(const ViewContext& view);
    void RisingEdge(const ViewContext& view);
    void FallingEdge(const ViewContext& view);
};

// Registers the pulse and lighting timers with the archive and the type-code factory.
void RegisterPulseTimerBlocks();
