#pragma once

#include "pages/analogpage.h"
#include "pages/arampdata.h"

// The page of the analog ramp.
class CARAMP : public CAnalogPage {
    Q_OBJECT
public:
    explicit CARAMP(PageServices services, QWidget* pParent = nullptr);
    CARAMPData& Page() const { return static_cast<CARAMPData&>(Data()); }
};
