#pragma once

#include "blocks/simlifecycle.h"
#include "model/blockobj.h"

class CDorvaDoc;

// The elements of a ladder diagram: contacts pass power from their input to
// their output while closed (m_nLadderState), coils take the power that
// reaches them and push it into every contact that names them.

// 700: make contact; closed when its operand is on.
class CBlockMake : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockMake)
public:
    CBlockMake();
    explicit CBlockMake(int nType, const ViewContext* pView = nullptr);

    // On a change of the input: output := input while closed, else 0. True
    // when the input changed.
    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
};

// 701: break contact; closed when its operand is off.
class CBlockBreak : public CBlockMake {
    DECLARE_SERIAL(CBlockBreak)
public:
    CBlockBreak();
    explicit CBlockBreak(int nType, const ViewContext* pView = nullptr);
};

// 702: analog contact; its value reaches analog consumers through GetWordInput.
class CBlockAContact : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockAContact)
public:
    CBlockAContact();
    explicit CBlockAContact(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
    // Leaving simulation: a contact on an analog input drops its slider and value.
    void OnLeaveSimulation(const ViewContext& view) override;
};

// 703: relay coil; its state (m_nValue of slot 10 and m_nLadderState) is its input.
class CBlockRelayCoil : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockRelayCoil)
public:
    CBlockRelayCoil();
    explicit CBlockRelayCoil(int nType, const ViewContext* pView = nullptr);

    // On a change of the input the state follows it (704: inverted) and goes
    // into the contacts that name the coil. True when it did.
    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
};

// 704: inverted output coil.
class CBlockInvOut : public CBlockRelayCoil {
    DECLARE_SERIAL(CBlockInvOut)
public:
    CBlockInvOut();
    explicit CBlockInvOut(int nType, const ViewContext* pView = nullptr);
};

// 705: analog output of a ladder diagram.
class CBlockAOutLAD : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockAOutLAD)
public:
    CBlockAOutLAD();
    explicit CBlockAOutLAD(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override { m_nWordValue = 0; }
};

// The element's operand lies in the operand areas of its class whose
// operands a ladder diagram names in m_mapOperandNames (contacts I, S, Low,
// High; analog contacts AI; coils Q, M, X; analog outputs AQ, AM). Deleting
// the last element that names such an operand drops its name.
bool HasNameableOperand(const CBlockObj& element);

void RegisterLadderBlocks();
