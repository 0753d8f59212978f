#include "pages/msgtextfieldplacement.h"

#include <algorithm>
#include <array>
#include <utility>

#include "grid/gridcore.h"
#include "model/widget.h"

namespace MsgTextFieldPlacement {

bool Fits(const Query& q) {
    if (q.nColumn + q.nWidth > q.nColumns) return false;
    if ((q.nKind == WIDGET_SCOPE || q.nKind == WIDGET_POINTER) && q.nLine > 2) return false;
    if (q.nKind == WIDGET_GRAPH && q.nLine > 1) return false;
    for (const DiagramRect& other : q.others) {
        const int nTop = std::max(other.top, q.rect.top);
        const int nBottom = std::min(other.bottom, q.rect.bottom);
        if (other.Intersects(q.rect) && nBottom - nTop >= q.nHalfRow) return false;
    }
    // Bar graphs, scopes and pointers look at every line they cover, the rest at their own line.
    const bool bGraphic = q.nKind == WIDGET_BAR_GRAPH || q.nKind == WIDGET_SCOPE || q.nKind == WIDGET_POINTER;
    const int nLastLine = bGraphic ? q.nLine + q.nLines - 1 : q.nLine;
    if (q.state)
        for (int line = q.nLine; line <= nLastLine; ++line) {
            if (q.state(line, q.nColumn + q.nWidth - 1) & GCS_WIDE_LEFT) return false;
            if (q.state(line, q.nColumn) & GCS_WIDE_RIGHT) return false;
        }
    return true;
}

DiagramRect RangeRect(CGridCore& grid, int nLine, int nColumn, int nLines, int nWidth) {
    GridRect rc;
    if (!grid.RangeRect({nLine, nColumn, nLine + nLines - 1, nColumn + nWidth - 1}, rc)) return {};
    return {rc.left, rc.top, rc.right + 1, rc.bottom + 1};
}

Query QueryOf(CGridCore& grid, int nLine, int nColumn, int nLines, int nWidth, int nKind) {
    Query q;
    q.nLine = nLine;
    q.nColumn = nColumn;
    q.nLines = nLines;
    q.nWidth = nWidth;
    q.nKind = nKind;
    q.nColumns = grid.GetColumnCount();
    q.rect = RangeRect(grid, nLine, nColumn, nLines, nWidth);
    q.nHalfRow = grid.RowHeightAt(1) / 2;
    for (const CGridCore::FieldList& list : grid.LineWidgets())
        for (const std::unique_ptr<CWidget>& pField : list) q.others.push_back(pField->m_rect);
    q.state = [&grid](int nRow, int nCol) { return grid.GetCellState(nRow, nCol); };
    return q;
}

void TargetCell(const CGridCore& grid, int& nLine, int& nColumn) {
    CCellID cell = grid.GetFocusCell();
    if (!grid.IsCellIdValid(cell)) cell = grid.PressCell();
    nLine = cell.row;
    nColumn = cell.col;
}

void ClearCoveredCells(CGridCore& grid, int nLine, int nColumn, int nWidth) {
    for (int col = nColumn; col < nColumn + nWidth; ++col) {
        if (!grid.IsCellValid(nLine, col)) continue;
        grid.SetCellText(nLine, col, QString());
        const uint32_t nState = grid.GetCellState(nLine, col);
        if (nState & GCS_WIDE_LEFT)
            grid.SetCellState(nLine, col, nState & ~uint32_t(GCS_WIDE_LEFT));
        else if (nState & GCS_WIDE_RIGHT)
            grid.SetCellState(nLine, col, nState & ~uint32_t(GCS_WIDE_RIGHT));
    }
}

QString ShortenedName(int nParamIndex, const QString& strName) {
    static const std::array<std::pair<int, const char*>, 8> kShort = {{{12, "Pre-warning time"},
                                                                       {13, "Pre-warning period"},
                                                                       {19, "Maintenance..."},
                                                                       {30, "Ax(Amplified) - Ay..."},
                                                                       {33, "..."},
                                                                       {37, "On..."},
                                                                       {38, "Off..."},
                                                                       {77, "Time Z"}}};
    for (const auto& entry : kShort)
        if (entry.first == nParamIndex) return QString::fromLatin1(entry.second);
    return strName;
}

QString RefusalText(int nOwnBlockNumber) {
    return QStringLiteral("Can't insert the selected Object at this position B%1 [Message Texts]")
        .arg(nOwnBlockNumber - 9000);
}

}  // namespace MsgTextFieldPlacement
