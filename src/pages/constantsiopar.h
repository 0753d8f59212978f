#pragma once

#include "pages/constantsiopardata.h"
#include "pages/parampage.h"

// The operand page of inputs and outputs: module list 1002, operand
// list 1001, "High Speed" 1215 and the two analog-output buttons.
class CConstantsIOPar : public CParamPage {
    Q_OBJECT
public:
    explicit CConstantsIOPar(PageServices services, QWidget* pParent = nullptr);
    CConstantsIOParData& Page() const { return static_cast<CConstantsIOParData&>(Data()); }

protected:
    void OnInitPage() override;
};
