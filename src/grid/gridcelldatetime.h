#pragma once

#include <QDateTime>

#include "grid/gridcell.h"

// A cell holding a time value (the current time when created), edited in a
// date picker with up and down buttons. Needs the grid window.
class CGridCellDateTime : public CGridCell {
public:
    CGridCellDateTime() : m_time(QDateTime::currentDateTime()) {}

    const QDateTime& GetTime() const { return m_time; }
    void SetTime(const QDateTime& time) { m_time = time; }
    int GetPickerStyle() const { return m_nStyle; }
    void SetPickerStyle(int nStyle) { m_nStyle = nStyle; }

    bool Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) override;
    QSize GetCellExtent(DeviceContext* pDC = nullptr) const override;

private:
    QDateTime m_time;
    int m_nStyle = 0;  // 0: the short date form
};
