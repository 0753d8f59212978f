#pragma once

#include <QString>
#include <map>
#include <span>
#include <utility>

#include "comm/iostatuspoll.h"

// What a poll of the I/O status overview showed, by cell.
class RecordingSink : public IIoStatusSink {
public:
    void ShowDeviceTime(const QString& strTime) override { m_strTime = strTime; }
    void ShowCells(std::span<const IoStatusCell> cells) override {
        ++m_nAreasShown;
        for (const IoStatusCell& cell : cells) m_cells[{cell.nRow, cell.nCol}] = cell;
    }
    // The text of a cell and whether it is red ("" when never shown).
    std::pair<QString, bool> At(int nRow, int nCol) const {
        const auto it = m_cells.find({nRow, nCol});
        if (it == m_cells.end()) return {QString(), false};
        return {it->second.strText, it->second.crText == kIoValueOnColor};
    }

    QString m_strTime;
    int m_nAreasShown = 0;
    std::map<std::pair<int, int>, IoStatusCell> m_cells;
};
