#pragma once

#include "model/blockobj.h"

constexpr int kTypePowerRail = 951;

// The left power rail of a ladder diagram: number -1, no pins, output
// always 1 so that every contact wired to it sees a high signal. The
// document keeps it as the only element of its power-rail list; the view
// sets its width and lower end (m_nHeight) on every drawing.
class CPowerBusObj : public CBlockObj {
    DECLARE_SERIAL(CPowerBusObj)
public:
    // For loading: no inputs, no outputs, at (24, 20), number -1.
    CPowerBusObj();
    explicit CPowerBusObj(int nType, const ViewContext* pView = nullptr);

    void Serialize(CArchive& ar) override;
};
