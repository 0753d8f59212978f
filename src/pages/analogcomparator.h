#pragma once

#include "pages/analogcomparatordata.h"
#include "pages/analogpage.h"

// The page of the analog comparator, threshold trigger, amplifier, watchdog
// and differential trigger.
class CAnalogComparator : public CAnalogPage {
    Q_OBJECT
public:
    explicit CAnalogComparator(PageServices services, QWidget* pParent = nullptr);
    CAnalogComparatorData& Page() const { return static_cast<CAnalogComparatorData&>(Data()); }
};
