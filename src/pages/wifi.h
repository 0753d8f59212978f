#pragma once

#include "pages/parampage.h"
#include "pages/wifidata.h"

// The widget of the WiFi block page: the source buttons and the WiFi ID,
// block type and block number lists.
class CWIFI : public CParamPage {
    Q_OBJECT
public:
    explicit CWIFI(PageServices services, QWidget* pParent = nullptr);
    CWIFIData& Page() const { return static_cast<CWIFIData&>(Data()); }

protected:
    void OnInitPage() override;
};
