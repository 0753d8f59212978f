#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <optional>

#include "pages/dataexchange.h"
#include "pages/pagetexts.h"
#include "pages/parampagedata.h"
#include "pages/widgetcontrols.h"

class CTipPopupWnd;
struct AstroLocation;
class IUiServices;
class QGroupBox;
class QLabel;

// What every page gets from its sheet: texts, message boxes, and the
// frame's commands that a page may send.
struct PageServices {
    PageTexts texts;
    IUiServices* pUi = nullptr;
    // Opens the project properties at a start page (2: the analog outputs).
    std::function<void(int nStartPage)> pfnOpenProjectProperties;
    // Chooses an analog input (bAnalogFlag false) or analog flag operand of the document; none on Cancel.
    std::function<std::optional<int>(bool bAnalogFlag, const CDorvaDoc& doc)> pfnChooseAnalogOperand;
    // The places the astronomical clock page lists, saves and removes.
    std::vector<AstroLocation>* pAstroPlaces = nullptr;
};

// The widget of a block parameter page over its headless data: it holds the
// controls by resource id, answers the data exchange from them, filters the
// block name as it is typed or pasted, shows the tooltips of the numeric
// fields, and adds the "Current Parameter Value" group while simulating.
class CParamPage : public QWidget, public CWidgetControls {
    Q_OBJECT
public:
    CParamPage(std::unique_ptr<CParamPageData> pData, PageServices services, QWidget* pParent = nullptr);
    ~CParamPage() override;

    CParamPageData& Data() const { return *m_pData; }
    const PageServices& Services() const { return m_services; }

    // The page's window exists: the framework's exchange into the controls,
    // the name edit's 256-name rule, the page's own set-up, the value group
    // in simulation and the tooltips. Runs once.
    void OnInitDialog();
    bool IsInitialised() const { return m_bInitialised; }
    // Controls to members (true, with validation) or members to controls. A
    // failed check shows its message and puts the focus on the control.
    bool UpdateData(bool bSaveAndValidate);
    // The page is left (tab change, OK, Apply): the exchange with validation.
    bool OnKillActive() { return UpdateData(true); }
    // The framework's page OK after a successful exchange.
    virtual void OnOK() { m_pData->OnOK(); }
    // Whether the page lays its controls out for any size, so that the sheet may be resized.
    virtual bool FollowsSheetSize() const { return false; }

    // "Current Parameter Value" (group 109) below the page's controls, in the
    // band that the sheet adds; controls that would reach into the group
    // first make the page taller by what they take of it.
    void AddCurrentValueGroup(int nHeight);
    // The sheet makes the page taller by a band below its controls for the
    // group: by the height it names, and by the growth the page's font needs.
    void AddValueBand(int nHeight);
    // How much taller than its standard height the value band and the value
    // rectangle are made, so that a value shows whole in the page's font:
    // 0 with the usual fonts, more with a taller one.
    int ValueBandGrowth() const;
    // Shows a value in the group, replacing the previous one.
    void ShowCurrentValue(const QString& strText);
    QGroupBox* ValueGroup() const { return m_pValueGroup; }
    QLabel* ValueLabel() const { return m_pValueLabel; }

    // Registers a tooltip "Number between %d and %d" on a numeric edit.
    void AddNumberTip(int nId, int nMin, int nMax);
    void AddDecimalTip(int nId, double dMin, double dMax);
    CTipPopupWnd* TipWindow() const { return m_pTips.get(); }

protected:
    // The page's own set-up after the exchange (lists, visibility).
    virtual void OnInitPage() {}
    // The live group's box and value rectangle for the band height, and the
    // value label's place in its rectangle; pages of another layout override them.
    virtual ValueGroupGeometry ValueGroupLayout(int nHeight) const;
    virtual void PlaceValueLabel(QLabel& label, const QRect& rcValue) const;
    // Whether a value in the page's font shows whole, top to bottom, when
    // PlaceValueLabel puts it into a value rectangle of the given height.
    virtual bool ValueTextFits(int nRectHeight) const;
    // The page's size without the value band: the area of its controls.
    QSize ControlsSize() const { return size() - QSize(0, m_nValueBand); }
    // The block name edit (1266) with its filter; pages that show a name call it.
    void AddNameEdit(int x, int y, int nWidth);

private:
    // The bottom edge of the lowest control the page shows.
    int ControlsBottom() const;

    std::unique_ptr<CParamPageData> m_pData;
    CParamPageData& m_data;
    PageServices m_services;
    std::unique_ptr<CTipPopupWnd> m_pTips;
    QGroupBox* m_pValueGroup = nullptr;
    QLabel* m_pValueLabel = nullptr;
    int m_nValueBand = 0;
    bool m_bInitialised = false;
};
