#pragma once

#include <cstdint>
#include <vector>

#include "autolayout/lineindex.h"
#include "containers/listrows.h"
#include "containers/pointermap.h"

// The line ends of a document kept up to date while a pass of many connect
// steps adds and removes lines, so that no step indexes the whole diagram
// again. Lines are appended to the document's list, so the order in which
// they are added here is the list's order; each line keeps the number of
// its addition, which only grows.
class CLiveLineIndex final : public CLineEnds {
public:
    // A line appended to the document (a line already held is left alone).
    void Add(CConnectLineObj* pLine);
    // Forgets a line before it leaves the document; its end blocks have not changed since Add.
    void Remove(const CConnectLineObj* pLine);
    bool Contains(const CConnectLineObj* pLine) const { return m_lines.Contains(pLine); }
    size_t LineCount() const { return m_lines.size(); }
    // Holds exactly these lines: those held already keep their numbers. Made
    // with room for the ends at nBlocks blocks: the lines of a diagram wired
    // by a pass mostly come after.
    void Reset(const std::vector<CConnectLineObj*>& lines, size_t nBlocks);
    // The number of the line's addition; the next addition's number.
    uint64_t AddedAs(const CConnectLineObj* pLine) const { return *m_lines.Find(pLine); }
    uint64_t NextAddition() const { return m_nNextAddition; }

    std::span<const End> EndsAt(const CBlockObj* pBlock) const override;

private:
    void Erase(const CBlockObj* pBlock, const CConnectLineObj* pLine);

    void Index(CConnectLineObj* pLine, uint64_t nAddition);

    // The ends at each block, in a list of its own: the map gives the place
    // of the block's list, and the lists lie side by side, so that the map's
    // slots stay small (a diagram's tables outgrow the cache). A block mostly
    // holds a few ends: its list is made with room for them, not grown from
    // one to two to four.
    CPointerMap<const CBlockObj*, uint32_t> m_blockPlaces;
    std::vector<CListRows<End>::List> m_endsOfBlocks;
    CListRows<End> m_ends{4};
    CPointerMap<const CConnectLineObj*, uint64_t> m_lines;
    uint64_t m_nNextAddition = 0;
};
