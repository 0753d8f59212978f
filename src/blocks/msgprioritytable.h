#pragma once

#include <array>
#include <cstddef>

class CDorvaDoc;

// The view's table of message-text priorities in use: entry k is set when a
// message-text block has priority k (m_nPar16). Only 0..15 name an entry; a
// block without a priority yet (-1) or any other stored value marks nothing.
class MsgPriorityTable {
public:
    static constexpr int kPriorities = 16;
    static bool IsValid(int nPriority) { return nPriority >= 0 && nPriority < kPriorities; }

    void Clear() { m_bUsed.fill(0); }
    void Mark(int nPriority);
    void Free(int nPriority);
    bool IsUsed(int nPriority) const { return IsValid(nPriority) && m_bUsed[size_t(nPriority)] != 0; }
    // The lowest priority not in use, -1 when all 16 are taken.
    int LowestFree() const;
    // Clears the table and marks the priority of every message-text block of the document.
    void Rebuild(const CDorvaDoc& doc);

private:
    std::array<int, kPriorities> m_bUsed{};
};
