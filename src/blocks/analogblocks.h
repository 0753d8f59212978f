#pragma once

#include <QStringList>

#include "blocks/simlifecycle.h"
#include "model/blockobj.h"

class CStringStack;

// The analog function blocks 803-807 and 815-822. One intermediate class
// holds every analog setting, the PI controller settings and the run-time
// values, and implements for all thirteen classes the file tail, the
// parameter copy, the simulation step and the value box. Types 817-822 run
// only in the device: their step computes nothing.
class CBlockAnalog : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockAnalog)

public:
    // For loading: run-time values 0; the settings keep the type-code
    // defaults until the record is read (a schema-0 record has no PI settings).
    CBlockAnalog();
    // A new block of an analog type: base constructor, analog defaults, range
    // -20000 .. 20000, then the type's table constants.
    CBlockAnalog(int nType, const ViewContext* pView);

    void Serialize(CArchive& ar) override;
    bool Simulate(const ViewContext& view) override;
    void CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType) override;
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;
    // Bit-output blocks in the colour of their output, the others in black; then the values.
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;
    bool GetActualValue(int& nValue) const override {
        nValue = m_nActual;
        return true;
    }

    // Run-time values when the simulation is entered: the mathematical
    // instruction and multiplexer start at 0; a comparator or trigger whose
    // analog input is open starts at its offset. 817-822 are not touched.
    void OnEnterSimulation(const ViewContext& view) override;
    // Texts of the message-text fields that show the block (analogwidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

    // ---- The mathematical instruction's formula (type 815).

    // Builds the formula of V1..V4, converts it to postfix order and evaluates
    // it into m_nActual.
    void EvaluateFormula();
    // Infix to postfix with an operator stack; both lists end at their first empty entry.
    void ConvertToPostfix(const QStringList& infix, QStringList& postfix, CStringStack& stack) const;
    // Evaluates a postfix list into m_nActual (-32768 .. 32767; 32767 on a
    // division by zero). A malformed list leaves one warning in the log.
    void EvaluatePostfix(const QStringList& postfix, CStringStack& stack);

    // ---- Fields (stored in the record tail unless marked).
    int m_nSensor = 0;
    int m_nRangeMin = 0;
    int m_nRangeMax = 1000;
    double m_dGain = 1.0;
    int m_nOffset = 0;
    int m_nThreshold1 = 0;  // On, Threshold 1, L1, SP, Range Min
    int m_nThreshold2 = 0;  // Off, Threshold 2, Delta, L2, Mq, Range Max
    int m_nDecimals = 0;
    int m_nUnit = 0;         // 0 Celsius, 1 Fahrenheit
    int m_nResolution = 1;   // 0 x 1, 1 x 0.1
    int m_nActual = 0;       // not stored: the output word
    int m_nEnableValue = 0;  // not stored: watchdog value at the last En change
    int m_nAx = 0;           // not stored: scaled Ax
    int m_nAy = 0;           // not stored: scaled Ay
    // PI controller settings (schema 1 only); m_nDirOut is also the PWM's high-speed output.
    int m_nParamSet = 0;
    double m_dKC = 0.5;
    int m_bIntegration = 1;
    int m_nTIMinutes = 0;
    int m_nTISeconds = 30;
    int m_nDirOut = 0;

private:
    int Scale(int nWord) const;
    QString AnalogFieldText(int nParamIndex, bool bParamForm) const;
    // The value of reference k (0..3) limited to -32767 .. 32767; false when not in place.
    bool ReferenceValue(int k, int& nValue) const;
    void RefreshThresholds();
    // The comparator rule of 803 and 804 (hysteresis when On >= Off, a window otherwise).
    void CompareOnOff(const ViewContext& view, int nOn, int nOff);
    // The actual value of the analog block found by walking the drivers of input 0 back (805 in a loop).
    int ActualOfDrivingAnalog(const ViewContext& view) const;
    void SimulateAmplifier(const ViewContext& view);
    void SimulateWatchdog(const ViewContext& view);
    void SimulateDifferentialTrigger(const ViewContext& view);
    void SimulateMultiplexer(const ViewContext& view);
    void SimulateMathInstruction(const ViewContext& view);
};

#define TAMSO_DECLARE_ANALOG_CLASS(ClassName, nTypeCode)                   \
    class ClassName : public CBlockAnalog {                                \
        DECLARE_SERIAL(ClassName)                                          \
    public:                                                                \
        static constexpr int kType = nTypeCode;                            \
        ClassName();                                                       \
        explicit ClassName(int nType, const ViewContext* pView = nullptr); \
    };

TAMSO_DECLARE_ANALOG_CLASS(CBlockACOMP, 803)
TAMSO_DECLARE_ANALOG_CLASS(CBlockATHTRG, 804)
TAMSO_DECLARE_ANALOG_CLASS(CBlockAAMP, 805)
TAMSO_DECLARE_ANALOG_CLASS(CBlockAWDOG, 806)
TAMSO_DECLARE_ANALOG_CLASS(CBlockADTRG, 807)
TAMSO_DECLARE_ANALOG_CLASS(CBlockAMATH, 815)
TAMSO_DECLARE_ANALOG_CLASS(CBlockAMUX, 816)
TAMSO_DECLARE_ANALOG_CLASS(CBlockARAMP, 817)
TAMSO_DECLARE_ANALOG_CLASS(CBlockPI, 818)
TAMSO_DECLARE_ANALOG_CLASS(CBlockPWM, 819)
TAMSO_DECLARE_ANALOG_CLASS(CBlockAFILTER, 820)
TAMSO_DECLARE_ANALOG_CLASS(CBlockMAXMIN, 821)
TAMSO_DECLARE_ANALOG_CLASS(CBlockAVGVAL, 822)

#undef TAMSO_DECLARE_ANALOG_CLASS

// Registers the analog classes (and their intermediate base) for loading by
// class name and with the type-code factory.
void RegisterAnalogBlocks();
