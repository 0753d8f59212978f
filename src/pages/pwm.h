#pragma once

#include "pages/pwmdata.h"
#include "pages/timepage.h"

// The page of the PWM block.
class CPWM : public CTimePage {
    Q_OBJECT
public:
    explicit CPWM(PageServices services, QWidget* pParent = nullptr);
    CPWMData& Page() const { return static_cast<CPWMData&>(Data()); }
};
