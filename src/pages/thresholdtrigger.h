#pragma once

#include "pages/paramframepage.h"
#include "pages/thresholdtriggerdata.h"

// The page of the threshold trigger.
class CThresholdTrigger : public CParamFramePage {
    Q_OBJECT
public:
    explicit CThresholdTrigger(PageServices services, QWidget* pParent = nullptr);
    CThresholdTriggerData& Page() const { return static_cast<CThresholdTriggerData&>(Data()); }

protected:
    void CreateRuntimeLists() override;
};
