#pragma once

#include "pages/singletimepagedata.h"
#include "pages/timepage.h"

// The page of the single-time timers (on-delay, off-delay, retentive
// on-delay, wiping relay with pulse output): their time T and its reference.
class CSpecialFunPar : public CTimePage {
    Q_OBJECT
public:
    explicit CSpecialFunPar(PageServices services, QWidget* pParent = nullptr);
    CSpecialFunParData& Page() const { return static_cast<CSpecialFunParData&>(Data()); }
};
