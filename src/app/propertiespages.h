#pragma once

#include "app/propertiespagesdata.h"
#include "pages/parampage.h"

// The widgets of the project General, Parameter and Protect pages over their
// headless data; controls are registered under their resource ids.

class CGeneral : public CParamPage {
    Q_OBJECT
public:
    explicit CGeneral(PageServices services, QWidget* pParent = nullptr);
    CGeneralData& Page() const { return static_cast<CGeneralData&>(Data()); }

protected:
    void OnInitPage() override;
};

class CParameter : public CParamPage {
    Q_OBJECT
public:
    explicit CParameter(PageServices services, QWidget* pParent = nullptr);
    CParameterData& Page() const { return static_cast<CParameterData&>(Data()); }
    void OnOK() override { Page().OnOK(*this); }
    // The analog output dialogs of buttons 1234 and 1235; they belong to the
    // analog output blocks and are plugged in by their owner.
    std::function<void()> m_pfnRangeTypeDlg;
    std::function<void()> m_pfnFixedValueDlg;

protected:
    void OnInitPage() override;
};

class CProtect : public CParamPage {
    Q_OBJECT
public:
    explicit CProtect(PageServices services, QWidget* pParent = nullptr);
    CProtectData& Page() const { return static_cast<CProtectData&>(Data()); }

protected:
    void OnInitPage() override;
};
