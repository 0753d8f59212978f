#pragma once

#include "pages/basicfunpardata.h"
#include "pages/parampage.h"

// The page of a basic logic block: "Block name" and its edit.
class CBasicFunPar : public CParamPage {
    Q_OBJECT
public:
    explicit CBasicFunPar(PageServices services, QWidget* pParent = nullptr);
    CBasicFunParData& Page() const { return static_cast<CBasicFunParData&>(Data()); }
};
