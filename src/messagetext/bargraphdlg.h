#pragma once

#include <QDialog>

#include "messagetext/fielddialogdata.h"

class IUiServices;
class QComboBox;
class QLabel;
class QLineEdit;
class QGroupBox;

// "Bar Graph Setting": the block, its actual value and the range a bar
// graph, scope or pointer shows, and the bar's width (template 382). The
// data (CBarGraphData) holds the lists and checks; this shows them.
class CBarGraphDlg : public QDialog {
    Q_OBJECT
public:
    CBarGraphDlg(CBarGraphData& data, IUiServices& ui, QWidget* pParent = nullptr);

    QComboBox* BlockList() const { return m_pBlockList; }
    QComboBox* ValueList() const { return m_pValueList; }
    QLineEdit* MinEdit() const { return m_pMinEdit; }
    QLineEdit* MaxEdit() const { return m_pMaxEdit; }
    QLineEdit* WidthEdit() const { return m_pWidthEdit; }
    QLabel* WidthLabel() const { return m_pWidthLabel; }
    QLabel* TimeUnitLabel() const { return m_pTimeUnit; }
    QGroupBox* Group() const { return m_pGroup; }

    void accept() override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void OnBlockChanged(int nEntry);
    CBarGraphData& m_data;
    IUiServices& m_ui;
    QComboBox* m_pBlockList;
    QComboBox* m_pValueList;
    QLineEdit* m_pMinEdit;
    QLineEdit* m_pMaxEdit;
    QLineEdit* m_pWidthEdit;
    QLabel* m_pWidthLabel;
    QLabel* m_pTimeUnit;
    QGroupBox* m_pGroup;
};
