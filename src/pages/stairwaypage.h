#pragma once

#include "pages/stairwaypagedata.h"
#include "pages/timepage.h"

class QCheckBox;

// Connects the check box of the standard pre-warning values, which the
// stairway and multiple function switch pages both have.
void ConnectStandardValues(QCheckBox* pBox, CTimePage& page, CPrewarningPageData& data);

// The stairway lighting switch's page: its off-delay and the pre-warning
// time and period.
class CSpecialPar3 : public CTimePage {
    Q_OBJECT
public:
    explicit CSpecialPar3(PageServices services, QWidget* pParent = nullptr);
    CSpecialPar3Data& Page() const { return static_cast<CSpecialPar3Data&>(Data()); }
};
