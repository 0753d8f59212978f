#pragma once

#include "pages/memdata.h"
#include "pages/paramframepage.h"

// The page of the memory block: the source block list, the value list of
// the source's stored values, and retentivity.
class CMEM : public CParamFramePage {
    Q_OBJECT
public:
    explicit CMEM(PageServices services, QWidget* pParent = nullptr);
    CMEMData& Page() const { return static_cast<CMEMData&>(Data()); }
};
