#pragma once

#include "pages/timepage.h"
#include "pages/twotimepagedata.h"

// The page of the timers with two times, TH and TL: on-/off-delay,
// edge-triggered wiping relay, asynchronous pulse generator and random
// generator.
class CSpecialFunPar2 : public CTimePage {
    Q_OBJECT
public:
    explicit CSpecialFunPar2(PageServices services, QWidget* pParent = nullptr);
    CSpecialFunPar2Data& Page() const { return static_cast<CSpecialFunPar2Data&>(Data()); }
};
