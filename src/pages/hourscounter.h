#pragma once

#include "pages/hourscounterdata.h"
#include "pages/paramframepage.h"

// The page of the hours counter.
class CHoursCounter : public CParamFramePage {
    Q_OBJECT
public:
    explicit CHoursCounter(PageServices services, QWidget* pParent = nullptr);
    CHoursCounterData& Page() const { return static_cast<CHoursCounterData&>(Data()); }

protected:
    void CreateRuntimeLists() override;
};
