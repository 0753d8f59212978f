#pragma once

#include "pages/constantspardata.h"
#include "pages/parampage.h"

// The operand page of the other I/O elements: the operand list 1001 beside
// label 1003, and the flag page's note.
class CConstantsPar : public CParamPage {
    Q_OBJECT
public:
    explicit CConstantsPar(PageServices services, QWidget* pParent = nullptr);
    CConstantsParData& Page() const { return static_cast<CConstantsParData&>(Data()); }

protected:
    void OnInitPage() override;
};
