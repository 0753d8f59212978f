#pragma once

#include "pages/specialfunpardata.h"
#include "pages/timepage.h"

// `CSpecialFunPar` (dialog 4565 "Parameter"): the time T of the on-delay,
// off-delay, retentive on-delay and wiping relay with pulse output.
class CSpecialFunPar : public CTimePage {
    Q_OBJECT
public:
    explicit CSpecialFunPar(PageServices services, QWidget* pParent = nullptr);
    CSpecialFunParData& Page() const { return static_cast<CSpecialFunParData&>(Data()); }
};
