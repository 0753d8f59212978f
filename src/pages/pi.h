#pragma once

#include "pages/analogpage.h"
#include "pages/pidata.h"

// The page of the PI controller.
class CPI : public CAnalogPage {
    Q_OBJECT
public:
    explicit CPI(PageServices services, QWidget* pParent = nullptr);
    CPIData& Page() const { return static_cast<CPIData&>(Data()); }
};
