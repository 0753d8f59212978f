#pragma once

#include <QDialog>
#include <array>

#include "app/propertiescopy.h"
#include "pages/parampage.h"

class CComment;
class CComSetting;
class CGeneral;
class CParameter;
class CProtect;
class CSelectHardware;
class CStartUpBmp;
class QPushButton;
class QTabWidget;

// The modal "Properties" sheet of the project settings.
// It holds no settings of its own: the Properties command copies the
// document's fields into the pages and back after OK. A page is set up when
// its tab is first shown, validated when it is left and by OK, and only the
// pages that were shown run their own OK step.
class CPropertiesPropSh : public QDialog {
    Q_OBJECT
public:
    // Tab indexes in the sheet's page order.
    enum Page {
        kGeneral,
        kComment,
        kParameter,
        kProtect,
        kCom0,
        kCom1,
        kCom2,
        kLcdSetting,
        kHardware,
        kPageCount
    };

    explicit CPropertiesPropSh(PageServices services, QWidget* pParent = nullptr);
    ~CPropertiesPropSh() override;

    PropertiesPages Pages() const;
    CGeneral& General() const { return *m_pGeneral; }
    CComment& Comment() const { return *m_pComment; }
    CParameter& Parameter() const { return *m_pParameter; }
    CProtect& Protect() const { return *m_pProtect; }
    CComSetting& Port(int nPort) const { return *m_pPorts[size_t(nPort)]; }
    CStartUpBmp& LcdSetting() const { return *m_pLcdSetting; }
    CSelectHardware& Hardware() const { return *m_pHardware; }
    QPushButton* OkButton() const { return m_pOk; }
    QTabWidget* Tabs() const { return m_pTabs; }
    QPushButton* HelpButton() const { return m_pHelp; }

    void SetActivePage(int nPage);
    bool WasShown(int nPage) const;
    // OK: the active page is validated, then the shown pages' OK steps run in
    // page order and the sheet closes; a failed check keeps it open.
    void OnOK();

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void OnTabChanged(int nIndex);
    CParamPage* PageAt(int nIndex) const;

    QTabWidget* m_pTabs = nullptr;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pHelp = nullptr;
    CGeneral* m_pGeneral = nullptr;
    CComment* m_pComment = nullptr;
    CParameter* m_pParameter = nullptr;
    CProtect* m_pProtect = nullptr;
    std::array<CComSetting*, 3> m_pPorts{};
    CStartUpBmp* m_pLcdSetting = nullptr;
    CSelectHardware* m_pHardware = nullptr;
    int m_nCurrent = 0;
    bool m_bSwitchingBack = false;
};
