#pragma once

#include "pages/specialpar3data.h"
#include "pages/timepage.h"

class QCheckBox;

// The stairway and multiple function switch pages share the check box of the
// standard pre-warning values.
void ConnectStandardValues(QCheckBox* pBox, CTimePage& page, CPrewarningPageData& data);

// `CSpecialPar3` (dialog 4553 "Parameter"): the stairway lighting switch's
// off-delay and pre-warning.
class CSpecialPar3 : public CTimePage {
    Q_OBJECT
public:
    explicit CSpecialPar3(PageServices services, QWidget* pParent = nullptr);
    CSpecialPar3Data& Page() const { return static_cast<CSpecialPar3Data&>(Data()); }
};
