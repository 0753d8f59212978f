#pragma once

#include <QDialog>

#include "pages/bitmaskdlgdata.h"
#include "pages/widgetcontrols.h"

class QAbstractButton;
class QCheckBox;

// The dialog that sets a 16-bit mask bit by bit: "Bit 0" to "Bit 15" over
// the caller's hexadecimal text, which OK replaces by the checked bits.
class CBitMaskDlg : public QDialog, private CWidgetControls {
    Q_OBJECT
public:
    explicit CBitMaskDlg(QWidget* pParent = nullptr);
    ~CBitMaskDlg() override;

    // The text into the check boxes; runs when the dialog is shown.
    void OnInitDialog();
    // The check boxes into the text, then the dialog closes with OK.
    void OnOK();

    QCheckBox* BitBox(int k) const;
    QAbstractButton* OkButton() const { return m_pOk; }

    CBitMaskDlgData m_data;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QCheckBox* m_pBits[BitMaskControl::kBits] = {};
    QAbstractButton* m_pOk = nullptr;
    bool m_bInitialised = false;
};
