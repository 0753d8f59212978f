#pragma once

#include <QDialog>

#include "pages/bitmaskdlgdata.h"
#include "pages/dataexchange.h"

class QAbstractButton;
class QCheckBox;

// The dialog that sets a 16-bit mask bit by bit: "Bit 0" to "Bit 15" over
// the caller's hexadecimal text, which OK replaces by the checked bits.
class CBitMaskDlg : public QDialog, private IDialogControls {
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
    // ---- IDialogControls over the check boxes.
    QString GetText(int) const override { return QString(); }
    void SetText(int, const QString&) override {}
    int GetCheck(int nId) const override;
    void SetCheck(int nId, int nCheck) override;
    int GetCurSel(int) const override { return -1; }
    void SetCurSel(int, int) override {}
    QStringList GetEntries(int) const override { return {}; }
    void SetEntries(int, const QStringList&) override {}
    void LimitText(int, int) override {}
    void ShowControl(int, bool) override {}
    bool IsControlVisible(int) const override { return true; }
    void EnableControl(int, bool) override {}
    bool IsControlEnabled(int) const override { return true; }

    QCheckBox* m_pBits[BitMaskControl::kBits] = {};
    QAbstractButton* m_pOk = nullptr;
    bool m_bInitialised = false;
};
