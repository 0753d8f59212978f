#pragma once

#include <QStringList>

#include "grid/gridcell.h"

// A cell edited in a drop-down list of options: style kDropDown has an edit
// field as well, kDropList lets the user only pick. While not edited, an
// editable cell shows a drop-down button at its right. Needs the grid window.
class CGridCellCombo : public CGridCell {
public:
    static constexpr int kDropDown = 2;
    static constexpr int kDropList = 3;

    void SetOptions(const QStringList& options) { m_options = options; }
    const QStringList& GetOptions() const { return m_options; }
    void SetStyle(int nStyle) { m_nStyle = nStyle; }
    int GetStyle() const { return m_nStyle; }

    bool Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) override;
    // The edit part while edited; none for a plain drop-down list.
    IGridCellEditor* GetEditWindow() const override;
    bool Draw(DeviceContext& dc, int nRow, int nCol, GridRect rc, bool bEraseBkgnd) override;
    QSize GetCellExtent(DeviceContext* pDC = nullptr) const override;
    void SetPosition(int nRow, int nCol) override {
        m_nRow = nRow;
        m_nCol = nCol;
    }

private:
    QStringList m_options;
    int m_nStyle = kDropDown;
    int m_nRow = -1, m_nCol = -1;
};
