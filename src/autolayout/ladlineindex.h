#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class CBlockObj;
class CConnectLineObj;

// The lines of a diagram by the blocks at their ends, kept up to date while
// the ladder conversion adds, deletes and re-ends lines, so that the lines at
// a pin cost what is there and not a pass over every line. The lines of a
// block come in the order of the document's line list: lines are only ever
// appended there, so the order in which they were first indexed is that
// order, and a line keeps its place when one of its ends moves.
class CLadLineIndex {
public:
    // A line appended to the document.
    void Add(CConnectLineObj* pLine);
    // Forgets a line that is deleted.
    void Remove(CConnectLineObj* pLine);
    bool Contains(const CConnectLineObj* pLine) const { return m_order.count(pLine) != 0; }
    // Around a change of the line's end blocks: the line keeps its place.
    void Detach(CConnectLineObj* pLine);
    void Attach(CConnectLineObj* pLine);
    void Clear();

    // The lines with an end at the block's pin, in list order.
    std::vector<CConnectLineObj*> LinesOfPin(const CBlockObj* pBlock, int nPin) const;
    int CountLinesOfPin(const CBlockObj* pBlock, int nPin) const;
    // The lines with an end at the block, in list order.
    const std::vector<CConnectLineObj*>& LinesOfBlock(const CBlockObj* pBlock) const;

private:
    void Insert(const CBlockObj* pBlock, CConnectLineObj* pLine);
    void Erase(const CBlockObj* pBlock, const CConnectLineObj* pLine);

    std::unordered_map<const CBlockObj*, std::vector<CConnectLineObj*>> m_byBlock;
    std::unordered_map<const CConnectLineObj*, uint64_t> m_order;
    uint64_t m_nNext = 0;
};
