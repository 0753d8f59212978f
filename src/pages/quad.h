#pragma once

#include "pages/paramframepage.h"
#include "pages/quaddata.h"

// The page of the quadratic equation block: A, B and C with their spins,
// the direction, the amplification (two decimals, its spin moving by
// hundredths), the formula texts and the protection box.
class CQUAD : public CParamFramePage {
    Q_OBJECT
public:
    explicit CQUAD(PageServices services, QWidget* pParent = nullptr);
    CQuadData& Page() const { return static_cast<CQuadData&>(Data()); }
};
