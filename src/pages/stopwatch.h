#pragma once

#include "pages/paramframepage.h"
#include "pages/stopwatchdata.h"

class CNumericEdit;

// The page of the stopwatch, the analog filter and the single-operand math
// functions.
class CStopWatch : public CParamFramePage {
    Q_OBJECT
public:
    explicit CStopWatch(PageServices services, QWidget* pParent = nullptr);
    CStopWatchData& Page() const { return static_cast<CStopWatchData&>(Data()); }
    CNumericEdit* AmplificationEdit() const { return m_pAmplification; }

protected:
    void CreateRuntimeLists() override;

private:
    CNumericEdit* m_pAmplification = nullptr;
};
