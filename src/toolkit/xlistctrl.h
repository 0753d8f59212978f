#pragma once

#include <QTimer>
#include <QTreeView>
#include <vector>

#include "toolkit/xheaderctrl.h"
#include "toolkit/xlistcelldata.h"

class CXListModel;

// A report list that draws every cell from its own record, so that a cell
// can show a check box the user toggles with a click, and text cells carry
// their own colours. Columns are inserted first, then rows; each row gets
// one record per column that existed when it was inserted.
class CXListCtrl : public QTreeView {
    Q_OBJECT
public:
    explicit CXListCtrl(QWidget* pParent = nullptr);
    ~CXListCtrl() override;

    // A column with its heading, alignment and width (-1: the header's default).
    int InsertColumn(int nColumn, const QString& strHeading, Qt::Alignment alignment = Qt::AlignLeft,
                     int nWidth = -1);
    int GetColumnCount() const;
    // -1 for a negative row; otherwise the index of the new row (appended
    // when the row lies beyond the end).
    int InsertItem(int nRow, const QString& strText);
    // 0 for a row or column out of range, else 1.
    int SetItemText(int nRow, int nColumn, const QString& strText);
    QString GetItemText(int nRow, int nColumn) const;
    // 0 for a cell out of range or without a record, else 1.
    int SetCheckbox(int nRow, int nColumn, int nCheckedState);
    // The record of a cell; null when the cell has none.
    const XListCellData* GetCellData(int nRow, int nColumn) const;
    int DeleteItem(int nRow);
    void DeleteAllItems();
    int GetItemCount() const;
    // Selects and focuses a row; other rows keep their states.
    void SetCurSel(int nRow);
    // The first selected row, or -1.
    int GetCurSel() const;

    void SetExtendedStyle(unsigned dwExStyle);
    unsigned GetExtendedStyle() const { return m_dwExStyle; }
    // With tooltips on, a cell with text shows that text as its tip (a file
    // name cut off by a narrow column can be read in full).
    void EnableToolTips(bool bEnable);
    bool ToolTipsEnabled() const;
    void SetShowSelAlways(bool bShow) { m_bShowSelAlways = bShow; }
    bool ShowSelAlways() const { return m_bShowSelAlways; }
    CXHeaderCtrl* Header() const { return m_pHeader; }

    static QString EmptyListText() { return QStringLiteral("There are no items to show in this view."); }

    // The colours a cell is drawn in, after the selection rule.
    xlist::CellColors CellColors(int nRow, int nColumn) const;
    // The rectangle of a cell in viewport coordinates.
    QRect CellRect(int nRow, int nColumn) const;

signals:
    // A click toggled a check box; sent before the click selects the row.
    void CheckboxClicked(int nRow, int nColumn);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    friend class CXListDelegate;
    void TakeSystemColors();
    void UpdateCell(int nRow, int nColumn);
    void OnHoverTimer();

    CXListModel* m_pModel;
    CXHeaderCtrl* m_pHeader;
    unsigned m_dwExStyle = 0;
    bool m_bShowSelAlways = false;
    QColor m_crWindow, m_crWindowText, m_crHighlight, m_crHighlightText, m_crBtnFace;
    QTimer m_hoverTimer;
    int m_nHoverRow = -1;
};
