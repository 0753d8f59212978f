#pragma once

#include "pages/paramframepage.h"
#include "pages/weeklycams1data.h"

// One cam page of the weekly timer.
class CWeeklyCams1 : public CParamFramePage {
    Q_OBJECT
public:
    explicit CWeeklyCams1(PageServices services, QWidget* pParent = nullptr);
    CWeeklyCams1Data& Page() const { return static_cast<CWeeklyCams1Data&>(Data()); }
};
