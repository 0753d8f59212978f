#pragma once

#include <QDialog>
#include <vector>

class CXListCtrl;
class QCheckBox;

// "Close All": lists the modified projects when the program closes and lets
// the user mark the ones to save.
class CCloseAllDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMaxRows = 200;

    explicit CCloseAllDlg(QWidget* pParent = nullptr);

    // Adds a row with the save flag clear; false when 200 rows exist already.
    bool AddDocument(const QString& strName);
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    bool SaveFlag(int nRow) const { return m_rows.at(nRow).bSave; }
    bool SelectAllFlag() const { return m_bSelectAll; }

    // The dialog's initialisation: one row per added name, its box unticked.
    void FillList();

    CXListCtrl* List() const { return m_pList; }
    QCheckBox* SelectAllBox() const { return m_pSelectAll; }

protected:
    // The columns follow the list's width, known once the dialog is laid out.
    void showEvent(QShowEvent* pEvent) override;

private:
    struct Row {
        QString strName;
        bool bSave = false;
    };
    // The list's check-box notification: the row's save flag follows,
    // except for a row without a name.
    void OnCheckboxClicked(int nRow);
    // The "Select all documents to save" box: every row's box and flag take its new state.
    void OnSelectAll();
    // "Save" takes (W - 2) x 14 / 64 of the list's width W, "File Name" the rest less 4.
    void SizeColumns();

    std::vector<Row> m_rows;
    bool m_bSelectAll = false;
    CXListCtrl* m_pList = nullptr;
    QCheckBox* m_pSelectAll = nullptr;
};
