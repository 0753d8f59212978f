#pragma once

#include <QDialog>

class CDorvaDoc;
class QComboBox;
class QLabel;
class IUiServices;

// The one drop-down selection dialog: the interface language for the
// Language command, or an analog input or analog flag of the active diagram
// for the message-text editor's field insertion.
class CComboSelectDlg : public QDialog {
    Q_OBJECT
public:
    enum Mode { modeAnalogInput = 0, modeAnalogFlag = 1, modeLanguage = 2 };

    // nSavedLanguage is the main frame's saved language (language mode);
    // pDoc the active view's document (the other modes; may be null).
    CComboSelectDlg(IUiServices& ui, Mode mode, int nSavedLanguage, const CDorvaDoc* pDoc,
                    QWidget* pParent = nullptr);

    // Language mode: the preset, and after OK the choice (0 English, 1 Chinese).
    int SelectedIndex() const { return m_nSelectedIndex; }
    void SetSelectedIndex(int nIndex);
    // Analog modes: the chosen operand after OK; -1 when the list was empty.
    int ChosenOperand() const { return m_nOperand; }
    QComboBox* Combo() const { return m_pCombo; }
    QLabel* Label() const { return m_pLabel; }

    void accept() override;

private:
    void FillAnalogList(const CDorvaDoc& doc);

    IUiServices& m_ui;
    Mode m_mode;
    int m_nSavedLanguage;
    int m_nSelectedIndex = 0;
    int m_nOperand = -1;
    QComboBox* m_pCombo = nullptr;
    QLabel* m_pLabel = nullptr;
};
