#pragma once

#include <QPoint>
#include <cstdint>
#include <vector>

class CConnectLineObj;
class CDorvaDoc;

// The lines of a diagram by the cells of a grid their route segments cross,
// built once for a pass that asks at many points how many lines pass there
// (the junction clean-up after a move): each question then tests the few
// lines near its point instead of every line of the diagram.
class CLinePointIndex {
public:
    explicit CLinePointIndex(const CDorvaDoc& doc);

    // The number of lines passing within 1 unit of the point, counted as
    // CConnectLineObj::CountLinesAt counts them.
    int CountLinesAt(QPoint pt) const;

private:
    // A segment's cells are those its test rectangle can reach, with this margin.
    static constexpr int kMargin = 2;

    struct Span {
        int64_t x0, y0, x1, y1;  // cells, inclusive
    };
    // The cells of the segments of a line that a hit test can reach.
    template <class Fn>
    void ForEachSegmentSpan(const CConnectLineObj& line, Fn fn) const;
    int64_t CellX(int64_t x) const { return (x - m_nLeft) >> m_nShift; }
    int64_t CellY(int64_t y) const { return (y - m_nTop) >> m_nShift; }

    int64_t m_nLeft = 0;
    int64_t m_nTop = 0;
    int m_nShift = 6;
    int64_t m_nColumns = 0;
    int64_t m_nRows = 0;
    // The lines of cell i are m_lines[m_first[i] .. m_first[i + 1]), in line-list
    // order; a line listed more than once in a cell follows itself.
    std::vector<uint32_t> m_first;
    std::vector<const CConnectLineObj*> m_lines;
};
