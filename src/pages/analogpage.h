#pragma once

#include "pages/analogpagedata.h"
#include "pages/paramframepage.h"

// The widget of the analog comparator, ramp and PI pages: the scaling
// group's widgets, the two value rows with their Reference buttons and the
// block lists made at initialisation over them, and the edits whose typing
// the page limits.
class CAnalogPage : public CParamFramePage {
    Q_OBJECT
public:
    CAnalogPage(std::unique_ptr<CAnalogPageData> pData, PageServices services, QWidget* pParent = nullptr);
    CAnalogPageData& Analog() const { return static_cast<CAnalogPageData&>(Data()); }

protected:
    // Row k's number edit (with its label when the row has one) and spin,
    // and its Reference button at x nButtonX.
    void AddValueRow(int k, int y, const QString& strLabel, int nEditX, int nButtonX, bool bNegative);
    // An integer edit with its spin whose typing the page limits.
    void AddLimitedEdit(int nId, int nSpin, const QRect& rc, bool bNegative);
    // Lists 105 and 106: from the row's first value control to one and a
    // half spin widths right of its spin, at the top of its button.
    void CreateRuntimeLists() override;
};
