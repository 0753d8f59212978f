#pragma once

#include <QDialog>

#include "view/pagelayoutdata.h"

class CDorvaDoc;
class IUiServices;
class QCheckBox;
class QLineEdit;
class QPushButton;

// The Page Layout dialog (139): pages across ("Horizontal", 3500) and down
// ("Vertical", 3502), clamped to 1..100 while typing, a preview of the page
// grid (1005) and the OK checks against the document.
class CPageLayoutDlg : public QDialog {
    Q_OBJECT
public:
    CPageLayoutDlg(CPageLayoutData& data, const CDorvaDoc& doc, IUiServices& ui, QWidget* pParent = nullptr);

    QLineEdit* AcrossEdit() const { return m_pAcross; }
    QLineEdit* DownEdit() const { return m_pDown; }
    QWidget* Preview() const { return m_pPreview; }
    // OK (1): the checks; the dialog closes with OK, stays open, or closes as cancelled.
    void OnOK();

private:
    // A page count edit changed: its value is clamped and the preview follows.
    void OnCountChanged(QLineEdit* pEdit, int& nCount);

    CPageLayoutData& m_data;
    const CDorvaDoc& m_doc;
    IUiServices& m_ui;
    QLineEdit* m_pAcross = nullptr;
    QLineEdit* m_pDown = nullptr;
    QCheckBox* m_pUseAsDefault = nullptr;
    QWidget* m_pPreview = nullptr;
};
