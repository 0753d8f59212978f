#pragma once

#include <QDialog>
#include <functional>

class QPushButton;

// The frame of the two analog output dialogs: eight rows "Main", "Ext.1" ..
// "Ext.7" of four columns "AQ0" .. "AQ3" with thin lines between the rows,
// one control per output (i = 4 x module + column), and OK and Cancel.
class CAQOutputGridDlg : public QDialog {
    Q_OBJECT
public:
    QPushButton* OkButton() const { return m_pOk; }

protected:
    explicit CAQOutputGridDlg(const QString& strTitle, QWidget* pParent);
    // Builds the grid with the control made for each output, in output order.
    void BuildGrid(const std::function<QWidget*(int i)>& makeControl);
    // OK stores the controls' values; Cancel stores nothing.
    virtual void OnOK() = 0;

private:
    QPushButton* m_pOk = nullptr;
};
