#pragma once

#include <QDialog>
#include <map>

#include "view/printsetupdata.h"

class CEllipsisLabel;
class CNoEnterEdit;
class IUiServices;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;

// The Print Setup dialog (202): the default printer and paper, the
// orientation (which reaches the application's printer at once), the
// page-size and scaling choices and the page setup (Setup...). Enter on its
// radio buttons and its scale edit does not close it.
class CPrintSetupDlg : public QDialog {
    Q_OBJECT
public:
    CPrintSetupDlg(CPrintSetupData& data, IUiServices& ui, QWidget* pParent = nullptr);

    CPrintSetupData& Data() const { return m_data; }
    // The radio button of a control id (CPrintSetupData::kRadios); null for another id.
    QAbstractButton* Radio(int nId) const;
    QPushButton* SetupButton() const { return m_pSetup; }
    QPushButton* OkButton() const { return m_pOk; }
    CNoEnterEdit* ScaleEdit() const { return m_pScale; }
    CEllipsisLabel* PrinterLabel() const { return m_pPrinter; }
    QLabel* PaperLabel() const { return m_pPaper; }
    // OK (1): the scale factor is taken (0 to 2), then the dialog closes.
    void OnOK();

private:
    // Shows the data's radio states, names and scale edit state.
    void ShowData();

    CPrintSetupData& m_data;
    IUiServices& m_ui;
    std::map<int, QAbstractButton*> m_radios;
    CNoEnterEdit* m_pScale = nullptr;
    CEllipsisLabel* m_pPrinter = nullptr;
    QLabel* m_pPaper = nullptr;
    QCheckBox* m_pPrintParameters = nullptr;
    QPushButton* m_pSetup = nullptr;
    QPushButton* m_pOk = nullptr;
};
