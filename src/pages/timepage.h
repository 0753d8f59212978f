#pragma once

#include "pages/paramframepage.h"
#include "pages/timeparamdata.h"

// The widget of a time block's page: each time's template controls in a row
// (the two edits with their spins and separator, the time base list or a
// unit label, the Reference button), the unit and reference lists made at
// initialisation, and the handlers, which know their time from the control
// that sent them.
class CTimePage : public CParamFramePage {
    Q_OBJECT
public:
    CTimePage(std::unique_ptr<CTimePageData> pData, PageServices services, QWidget* pParent = nullptr);
    CTimePageData& Times() const { return static_cast<CTimePageData&>(Data()); }

protected:
    // Time k's controls in the row at y; a time without a base list shows the
    // label nUnitLabel in its place.
    void AddTimeRow(int k, int y, int nUnitLabel = 0);
    // Unit lists over the base lists, shifted right by a tenth of their
    // width; reference lists from the first edit to 2 pixels left of the
    // unit list of the governing time.
    void CreateRuntimeLists() override;
};
