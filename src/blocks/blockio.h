#pragma once

#include "blocks/simlifecycle.h"
#include "model/blockobj.h"

// The elements of a function block diagram that stand for device operands:
// inputs, function keys, shift register bits, the constant levels, outputs,
// open connectors, flags and the analog inputs, outputs and flags. Inputs are
// driven from the simulation's Inputs panel, outputs drive the Outputs panel.

// How a simulated digital input reacts (m_nPar25 of 600 and 611).
enum SimInputKind : int {
    SIM_INPUT_SWITCH = 0,
    SIM_INPUT_MAKE = 1,
    SIM_INPUT_BREAK = 2,
    SIM_INPUT_FREQUENCY = 3,
};

// 600: digital input I.
class CBlockIn : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockIn)
public:
    static constexpr int kType = 600;

    CBlockIn();
    explicit CBlockIn(int nType, const ViewContext* pView = nullptr);

    // The block record, then InputSetting.
    void Serialize(CArchive& ar) override;
    // Pushes a changed state (or frequency) to the Inputs panel.
    bool Simulate(const ViewContext& view) override;
    // "ON"/"OFF", for the device's inputs I0-I255 with the input voltage.
    void DrawStateText(const ViewContext& view, DeviceContext& dc) override;
    void ClearInputSetting() override { m_nInputSetting = 0; }

    void OnEnterSimulation(const ViewContext& view) override;

    float m_fInputVoltage = 0.0f;  // shown in the state text only
    int m_nLastShownValue = 0;     // frequency last pushed to the panel
    int m_nInputSetting = 0;       // the input's device setting
};

// 611: function key F; simulated like an input.
class CBlockFKey : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockFKey)
public:
    static constexpr int kType = 611;

    CBlockFKey();
    explicit CBlockFKey(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;

    int m_nLastShownValue = 0;
};

// 602: shift register bit S; its output is set by the shift registers.
class CBlockShift : public CBlockObj {
    DECLARE_SERIAL(CBlockShift)
public:
    static constexpr int kType = 602;

    CBlockShift();
    explicit CBlockShift(int nType, const ViewContext* pView = nullptr);

    // The block is drawn without a state text.
    void DrawStateText(const ViewContext& view, DeviceContext& dc) override;
};

// 603: constant level 0.
class CBlockLow : public CBlockObj {
    DECLARE_SERIAL(CBlockLow)
public:
    static constexpr int kType = 603;

    CBlockLow();
    explicit CBlockLow(int nType, const ViewContext* pView = nullptr);

    // The block is drawn without a state text.
    void DrawStateText(const ViewContext& view, DeviceContext& dc) override;
};

// 604: constant level 1.
class CBlockHigh : public CBlockLow, public ISimLifecycle {
    DECLARE_SERIAL(CBlockHigh)
public:
    static constexpr int kType = 604;

    CBlockHigh();
    explicit CBlockHigh(int nType, const ViewContext* pView = nullptr);

    void OnEnterSimulation(const ViewContext& view) override;
};

// 605: digital output Q.
class CBlockOut : public CBlockObj {
    DECLARE_SERIAL(CBlockOut)
public:
    static constexpr int kType = 605;

    CBlockOut();
    explicit CBlockOut(int nType, const ViewContext* pView = nullptr);

    // Copies the source's output (the input's inversion is not applied) and
    // refreshes the Outputs panel when it changes.
    bool Simulate(const ViewContext& view) override;
};

// 606: open connector X; takes its input, has no output pin.
class CBlockOpenX : public CBlockObj {
    DECLARE_SERIAL(CBlockOpenX)
public:
    static constexpr int kType = 606;

    CBlockOpenX();
    explicit CBlockOpenX(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
};

// 607: flag M; its output is the OR of its inputs.
class CBlockFlag : public CBlockObj {
    DECLARE_SERIAL(CBlockFlag)
public:
    static constexpr int kType = 607;

    CBlockFlag();
    explicit CBlockFlag(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
};

// 608: analog input AI; its current word is m_nWordValue, its simulated value m_nSimValue.
class CBlockAnalogIn : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockAnalogIn)
public:
    static constexpr int kType = 608;

    CBlockAnalogIn();
    explicit CBlockAnalogIn(int nType, const ViewContext* pView = nullptr);

    bool Simulate(const ViewContext& view) override;
    // The drawing of the base, then the value box.
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    // As the input's, with the voltage for AI0-AI127.
    void DrawStateText(const ViewContext& view, DeviceContext& dc) override;
    // The simulated value and, when not negative, the word under the block.
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;
    void OnEnterSimulation(const ViewContext& view) override;
    void OnLeaveSimulation(const ViewContext& view) override;
    // The analog value as the text of a message-text field (analogwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

    float m_fInputVoltage = 0.0f;
    int m_nLastShownValue = 0;  // value last pushed to the panel
};

// 609: analog output AQ.
class CBlockAnalogOut : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockAnalogOut)
public:
    static constexpr int kType = 609;

    CBlockAnalogOut();
    explicit CBlockAnalogOut(int nType, const ViewContext* pView = nullptr);

    // Takes the source's word and refreshes the Outputs panel when it changes.
    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
};

// 610: analog flag AM.
class CBlockAnalogFlag : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockAnalogFlag)
public:
    static constexpr int kType = 610;

    CBlockAnalogFlag();
    explicit CBlockAnalogFlag(int nType, const ViewContext* pView = nullptr);

    // Takes the source's word; a change leaves input 0 marked.
    bool Simulate(const ViewContext& view) override;
    void OnEnterSimulation(const ViewContext& view) override;
    // The analog value as the text of a message-text field (analogwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
};

// Takes the word of input 0 into m_nWordValue; true (and input 0 marked) when
// it changed. The analog flag and the ladder analog output share it.
bool TakeWordInput(CBlockObj& block, const ViewContext& view);

// Registers the classes of this family.
void RegisterIoBlocks();
