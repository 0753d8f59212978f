#pragma once

#include "app/comsettingdata.h"
#include "pages/parampage.h"

// The widget of a device serial-port page over its headless data.
class CComSetting : public CParamPage {
    Q_OBJECT
public:
    explicit CComSetting(PageServices services, QWidget* pParent = nullptr);
    CComSettingData& Page() const { return static_cast<CComSettingData&>(Data()); }

protected:
    void OnInitPage() override;
};
