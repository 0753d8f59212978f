#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/diagramrect.h"

class CGridCore;

// Where a new message-text field may go. A field starts at a display line
// and character column, covers h lines of w columns, and must neither pass
// the grid's last column, nor start too low for its kind, nor overlap another
// field of the shown set by half a row or more, nor cut a double-width
// character in two.
namespace MsgTextFieldPlacement {

// What the rule looks at, taken from the grid by QueryOf.
struct Query {
    int nLine = 0;                    // target line r
    int nColumn = 0;                  // target column c
    int nLines = 1;                   // h
    int nWidth = 0;                   // w
    int nKind = 0;                    // the field's kind (WidgetKind or a list position)
    int nColumns = 0;                 // the grid's column count, header column included
    DiagramRect rect;                 // the field's pixels at the target (right and bottom exclusive)
    int nHalfRow = 0;                 // half the height of grid row 1, truncated
    std::vector<DiagramRect> others;  // the fields of the shown set
    std::function<uint32_t(int nRow, int nCol)> state;  // cell state bits (GCS_WIDE_LEFT/RIGHT)
};

// True when the field fits at its target.
bool Fits(const Query& query);

// The rule's inputs for a field of h lines and w columns at (r, c) of the
// grid, with the fields of the grid's displayed group.
Query QueryOf(CGridCore& grid, int nLine, int nColumn, int nLines, int nWidth, int nKind);

// The target cell of an insert: the focus cell, or the cell of the last
// left-button press when the focus cell is not valid.
void TargetCell(const CGridCore& grid, int& nLine, int& nColumn);

// The pixels of the cells (r, c) to (r + h - 1, c + w - 1), right and bottom exclusive.
DiagramRect RangeRect(CGridCore& grid, int nLine, int nColumn, int nLines, int nWidth);

// Empties cells c .. c + w - 1 of line r and takes their own half bit off.
void ClearCoveredCells(CGridCore& grid, int nLine, int nColumn, int nWidth);

// The name a block-parameter field shows: eight long names are shortened.
QString ShortenedName(int nParamIndex, const QString& strName);

// "Can't insert the selected Object at this position B%d [Message Texts]".
QString RefusalText(int nOwnBlockNumber);

}  // namespace MsgTextFieldPlacement
