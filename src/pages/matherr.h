#pragma once

#include "pages/matherrdata.h"
#include "pages/paramframepage.h"

// The page of the math error detection block: the list of mathematical
// instruction blocks, the three error kinds, automatic reset, retentivity
// and protection.
class CMathErr : public CParamFramePage {
    Q_OBJECT
public:
    explicit CMathErr(PageServices services, QWidget* pParent = nullptr);
    CMathErrData& Page() const { return static_cast<CMathErrData&>(Data()); }
};
