#pragma once

#include "grid/gridcell.h"

// A cell edited in a one-digit in-place editor; needs the grid window.
class CGridCellNumeric : public CGridCell {
public:
    bool Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) override;
};
