#pragma once

#include "pages/avgvaldata.h"
#include "pages/paramframepage.h"

// The page of the average value block: sampling time with its unit, number
// of samples, "Retentivity" and "Protection Active", and the block's
// current average while simulating.
class CAVGVAL : public CParamFramePage {
    Q_OBJECT
public:
    explicit CAVGVAL(PageServices services, QWidget* pParent = nullptr);
    CAVGVALData& Page() const { return static_cast<CAVGVALData&>(Data()); }
};
