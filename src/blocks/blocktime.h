#pragma once

#include <array>

#include "blocks/simlifecycle.h"
#include "model/blockobj.h"

// Common base of the time blocks 400-413: timing against the simulated clock,
// the time parameters and their conversion to milliseconds, the week cams of
// the weekly timer, and the block's part in entering, stopping and cycle
// stepping. Never made by the factory itself.
//
// Time parameters: 1 = low m_nPar8, high m_nPar9, base m_nPar10, or reference
// 1 with base m_nPar11; 2 = m_nPar13, m_nPar14, base m_nPar15, or reference 2
// with base m_nPar12; 3 = m_nPar18, m_nPar19 and 4 = m_nPar20, m_nPar21 with
// parameter 2's bases and references 3 and 4.
class CBlockTime : public CBlockObj, public ISimLifecycle {
    DECLARE_SERIAL(CBlockTime)
public:
    static constexpr int kCams = 3;
    static constexpr int kDays = 7;

    CBlockTime();
    CBlockTime(int nType, const ViewContext* pView);

    // The block record, then the 39 words of the week cams.
    void Serialize(CArchive& ar) override;
    // The evaluation and drawing of the base, then the value text and the
    // live values of the block's open sheet.
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;
    // The drawing of the base, then the value box (not for the weekly timer).
    void DrawScanState(const ViewContext& view, DeviceContext& dc) override;
    // The elapsed (or shown) time in the active parameter's time base, kept
    // as the block's value text.
    void DrawValueText(const ViewContext& view, DeviceContext& dc) override;

    // Measures timing 1 and compares it with time parameter 1 (nWhich = 1) or
    // 2 (nWhich = 0); 1 once the elapsed time exceeds the threshold.
    virtual int UpdateElapsed(const ViewContext& view, int nWhich);
    // Loads time parameter 1 (nWhich = 1) or 2 (nWhich = 0) into the shown
    // time value; 1 when it changed.
    virtual int LoadTimeParam(int nWhich);

    // The threshold of time parameter 1..4 in milliseconds; a reference is
    // read anew on every call.
    double TimeParamMs(int nParam) const;

    // One cycle step of the clock tick while the simulation steps by cycles:
    // 10 ms more for a block whose timer runs (or, except 405 and 407, whose
    // second phase runs).
    void AddCycleStep();

    // Entering simulation: elapsed and retained time 0, run flags 0, timing 1
    // starts at the scan's time.
    void OnEnterSimulation(const ViewContext& view) override;

    // Texts of the message-text fields that show the block (timewidgettexts.cpp).
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

    int m_nTimerRunning = 0;   // measuring a delay (405, 406: active)
    int m_nTimerPhase = 0;     // second state word (402 off delay, 405/406 pause phase, 407 off phase)
    int m_nShowParamFlag = 0;  // 402, 405: show the parameter while idle

    // Week cams of the weekly timer, stored by every time block.
    std::array<std::array<int, kDays>, kCams> m_nCamDays{};
    std::array<std::array<int, 2>, kCams> m_nCamOnTime{};  // hour, minute
    std::array<int, kCams> m_nCamOnUnset{1, 1, 1};
    std::array<std::array<int, 2>, kCams> m_nCamOffTime{};
    std::array<int, kCams> m_nCamOffUnset{1, 1, 1};

protected:
    // Clears the elapsed and retained time.
    void ClearTime() {
        m_dCurrent = 0.0;
        m_dAux1 = 0.0;
    }

private:
    void InitTimeDefaults();
    // The value text: the time that the block shows beside its symbol.
    void UpdateValueText(const ViewContext& view);
    QString TimeFieldText(const ViewContext& view, int nParamIndex, int nKind, bool bParamForm);
};
