#pragma once

#include "pages/paramframepage.h"
#include "pages/weeklygeneraldata.h"

// The weekly timer's "General" page.
class CWeeklyGeneral : public CParamFramePage {
    Q_OBJECT
public:
    explicit CWeeklyGeneral(PageServices services, QWidget* pParent = nullptr);
    CWeeklyGeneralData& Page() const { return static_cast<CWeeklyGeneralData&>(Data()); }
};
