#pragma once

#include <QDialog>
#include <memory>

#include "messagetext/fielddialogdata.h"

class CBuddySpin;
class CIntegerEdit;
class CTipPopupWnd;
class IUiServices;
class QComboBox;
class QLabel;
class QLineEdit;
class QGroupBox;

// "Bar Graph Setting": the block, its actual value and the range a bar
// graph, scope or pointer shows, and the bar's width (template 382). The
// data (CBarGraphData) holds the lists and checks; this shows them.
// MinValue and MaxValue are integer edits with up-downs, the width a
// digits-only edit with its up-down; the range hints are the dialog's own
// tooltip popup.
class CBarGraphDlg : public QDialog {
    Q_OBJECT
public:
    CBarGraphDlg(CBarGraphData& data, IUiServices& ui, QWidget* pParent = nullptr);
    ~CBarGraphDlg() override;

    QComboBox* BlockList() const { return m_pBlockList; }
    QComboBox* ValueList() const { return m_pValueList; }
    CIntegerEdit* MinEdit() const { return m_pMinEdit; }
    CIntegerEdit* MaxEdit() const { return m_pMaxEdit; }
    QLineEdit* WidthEdit() const { return m_pWidthEdit; }
    CBuddySpin* MinSpin() const { return m_pMinSpin; }
    CBuddySpin* MaxSpin() const { return m_pMaxSpin; }
    CBuddySpin* WidthSpin() const { return m_pWidthSpin; }
    QLabel* WidthLabel() const { return m_pWidthLabel; }
    QLabel* TimeUnitLabel() const { return m_pTimeUnit; }
    QGroupBox* Group() const { return m_pGroup; }
    CTipPopupWnd* TipWindow() const { return m_pTips.get(); }

    void accept() override;

private:
    // MinValue or MaxValue: the integer edit, its up-down and the clamp while typing.
    CIntegerEdit* MakeValueEdit(int nValue, CBuddySpin*& pSpin);
    void OnBlockChanged(int nEntry);
    CBarGraphData& m_data;
    IUiServices& m_ui;
    QComboBox* m_pBlockList;
    QComboBox* m_pValueList;
    CIntegerEdit* m_pMinEdit;
    CIntegerEdit* m_pMaxEdit;
    CBuddySpin* m_pMinSpin = nullptr;
    CBuddySpin* m_pMaxSpin = nullptr;
    QLineEdit* m_pWidthEdit;
    CBuddySpin* m_pWidthSpin;
    QLabel* m_pWidthLabel;
    QLabel* m_pTimeUnit;
    QGroupBox* m_pGroup;
    std::unique_ptr<CTipPopupWnd> m_pTips;
};
