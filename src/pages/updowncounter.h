#pragma once

#include "pages/paramframepage.h"
#include "pages/updowncounterdata.h"

// The page of the up/down counter and the encoder.
class CUpDownCounter : public CParamFramePage {
    Q_OBJECT
public:
    explicit CUpDownCounter(PageServices services, QWidget* pParent = nullptr);
    CUpDownCounterData& Page() const { return static_cast<CUpDownCounterData&>(Data()); }

protected:
    // The reference lists over the threshold edits.
    void CreateRuntimeLists() override;
};
