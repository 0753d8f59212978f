#pragma once

#include <QDialog>
#include <memory>

#include "messagetext/fielddialogdata.h"

class CGridCtrl;
class IGridHost;
class IUiServices;
class QComboBox;

// "I/O status name": the operand whose state an I/O status name field shows
// and the field's two 8-character texts for FALSE and TRUE, edited in a
// character grid (resource 384). The data (CIOSNData) holds the kinds,
// entries and texts; the grid shows rows 1 and 2, columns 1 to 8.
class CIOSN : public QDialog {
    Q_OBJECT
public:
    CIOSN(CIOSNData& data, IUiServices& ui, QWidget* pParent = nullptr);
    ~CIOSN() override;

    QComboBox* KindList() const { return m_pKindList; }
    QComboBox* EntryList() const { return m_pEntryList; }
    CGridCtrl& Grid() const { return *m_pGrid; }

    void accept() override;

private:
    void FillGrid();
    void OnKindChanged(int nKind);
    CIOSNData& m_data;
    IUiServices& m_ui;
    std::unique_ptr<IGridHost> m_pGridHost;
    QComboBox* m_pKindList;
    QComboBox* m_pEntryList;
    CGridCtrl* m_pGrid;
};
