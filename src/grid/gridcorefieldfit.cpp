// Message-text fields laid over the cells of the grid that shows them.
#include <algorithm>

#include "grid/gridcore.h"
#include "model/widget.h"

void CGridCore::FitFieldRect(CWidget& field, int nTextColumns) {
    const int nColumns = std::max(nTextColumns, m_nCols);
    if (!IsCellValid(field.m_nLine, 0) || field.m_nColumn < 0 || field.m_nWidth < 1 ||
        field.m_nColumn >= nColumns || field.m_nWidth > nColumns - field.m_nColumn)
        return;
    const int nLastLine = field.m_nLine + WidgetLines(field.m_nKind) - 1;
    if (!IsCellValid(nLastLine, 0)) return;
    const int nLastColumn = field.m_nColumn + field.m_nWidth - 1;
    const int nGridLast = m_nCols - 1;
    GridRect rc;
    if (!RangeRect({field.m_nLine, std::min(field.m_nColumn, nGridLast), nLastLine,
                    std::min(nLastColumn, nGridLast)},
                   rc))
        return;
    const int nCellWidth = ColumnWidthAt(nGridLast);
    field.m_rect = {rc.left + std::max(0, field.m_nColumn - nGridLast) * nCellWidth, rc.top,
                    rc.right + 1 + std::max(0, nLastColumn - nGridLast) * nCellWidth, rc.bottom + 1};
}

void CGridCore::FitFieldRects(int nTextColumns) {
    for (FieldGroup* pGroup : {&m_lineWidgets, &m_setOneWidgets, &m_setTwoWidgets})
        for (FieldList& list : *pGroup)
            for (const std::unique_ptr<CWidget>& pField : list)
                if (pField) FitFieldRect(*pField, nTextColumns);
}
