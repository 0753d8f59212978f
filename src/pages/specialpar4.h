#pragma once

#include "pages/specialpar4data.h"
#include "pages/timepage.h"

// `CSpecialPar4` (dialog 4554 "Parameter"): the multiple function switch's
// off-delay, permanent light and pre-warning.
class CSpecialPar4 : public CTimePage {
    Q_OBJECT
public:
    explicit CSpecialPar4(PageServices services, QWidget* pParent = nullptr);
    CSpecialPar4Data& Page() const { return static_cast<CSpecialPar4Data&>(Data()); }
};
