#pragma once

#include "pages/booleandata.h"
#include "pages/paramframepage.h"

// The page of the Boolean function block: name, "Protection Active" and the
// 16 rows of the truth table, each with its four input values and its
// output list.
class CBoolean : public CParamFramePage {
    Q_OBJECT
public:
    explicit CBoolean(PageServices services, QWidget* pParent = nullptr);
    CBooleanData& Page() const { return static_cast<CBooleanData&>(Data()); }
};
