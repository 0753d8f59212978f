#pragma once

#include "pages/paramframepage.h"
#include "pages/softkeydata.h"

// The page of a softkey (no sheet shows it; it is made by its class name).
class CSoftKey : public CParamFramePage {
    Q_OBJECT
public:
    explicit CSoftKey(PageServices services, QWidget* pParent = nullptr);
    CSoftKeyData& Page() const { return static_cast<CSoftKeyData&>(Data()); }
};
