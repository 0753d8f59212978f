#pragma once

#include <QDialog>

#include "messagetext/fielddialogdata.h"

class IUiServices;
class QComboBox;

// "Scale time setting": the block, its actual value and the time base of a
// scale time field (template 383); the data (CScaleTimeData) holds the lists.
class CScaleTimeDlg : public QDialog {
    Q_OBJECT
public:
    CScaleTimeDlg(CScaleTimeData& data, IUiServices& ui, QWidget* pParent = nullptr);

    QComboBox* BlockList() const { return m_pBlockList; }
    QComboBox* ValueList() const { return m_pValueList; }
    QComboBox* TimeBaseList() const { return m_pTimeBaseList; }

    void accept() override;

private:
    CScaleTimeData& m_data;
    IUiServices& m_ui;
    QComboBox* m_pBlockList;
    QComboBox* m_pValueList;
    QComboBox* m_pTimeBaseList;
};
