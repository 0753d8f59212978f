#pragma once

#include <QDialog>
#include <vector>

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;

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
    // Ticks or clears one row's check box, as a click on it does.
    void ToggleRow(int nRow);
    // The "Select all documents to save" check box.
    void ToggleSelectAll();

    // Fills the list from the rows (the dialog's initialisation).
    void FillList();

protected:
    // The columns follow the list's width, known once the dialog is laid out.
    void showEvent(QShowEvent* pEvent) override;

private:
    struct Row {
        QString strName;
        bool bSave = false;
    };
    void OnItemChanged(QTreeWidgetItem* pItem, int nColumn);
    // "Save" takes 14/64 of the list's width less 2; "File Name" the rest.
    void SizeColumns();

    std::vector<Row> m_rows;
    bool m_bSelectAll = false;
    bool m_bFilling = false;
    QTreeWidget* m_pList = nullptr;
    QCheckBox* m_pSelectAll = nullptr;
};
