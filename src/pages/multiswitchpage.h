#pragma once

#include "pages/multiswitchpagedata.h"
#include "pages/timepage.h"

// The multiple function switch's page: its
// off-delay, permanent light and pre-warning.
class CSpecialPar4 : public CTimePage {
    Q_OBJECT
public:
    explicit CSpecialPar4(PageServices services, QWidget* pParent = nullptr);
    CSpecialPar4Data& Page() const { return static_cast<CSpecialPar4Data&>(Data()); }
};
