#pragma once

#include "toolkit/numericedit.h"

// A numeric edit without decimal places.
class CIntegerEdit : public CNumericEdit {
    Q_OBJECT
public:
    explicit CIntegerEdit(int nMaxWholeDigits = 9, QWidget* pParent = nullptr)
        : CNumericEdit(nMaxWholeDigits, 0, pParent) {}
};
