#pragma once

#include "pages/paramframepage.h"
#include "pages/yearlytimerdata.h"

class CDateSelectDlg;

// The page of the yearly timer.
class CYearlyTimer : public CParamFramePage {
    Q_OBJECT
public:
    explicit CYearlyTimer(PageServices services, QWidget* pParent = nullptr);
    CYearlyTimerData& Page() const { return static_cast<CYearlyTimerData&>(Data()); }

    // Runs the date selection dialog; tests replace it.
    std::function<bool(CDateSelectDlg& dlg)> m_pfnRunDateDialog;
};
