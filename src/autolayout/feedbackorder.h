#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "containers/firstinplacelist.h"
#include "containers/pointermap.h"

class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;
class CLineEnds;

// An order of the blocks of a function block diagram in which every step the
// feedback rule's path search can take leads to a later block (see
// feedbackorder.cpp for the steps), so that no walk from a block after the
// target comes back to it: the search leaves such blocks out. The blocks of
// a loop the walk can follow (one the rule allows, or one a file or a forced
// step brought) share one place. A wiring pass keeps the order while its
// connect steps add lines (a line removed leaves it valid), and it is made
// anew when the pass indexes the document again or a line closes a loop.
//
// Each block is a node of the order, except connectors: all connectors of a
// kind with one number are one node, as the walk finds a pair's other half
// by its number.
class CFeedbackOrder {
public:
    // The lines the index holds are the document's.
    CFeedbackOrder(const CDorvaDoc& doc, const CLineEnds& index);

    // The index has taken the line / is about to forget it. A line that came
    // before the last Update or Reset (bAddedSinceUpdate false) is not among
    // the lines still to be taken: its removal need not look for it there.
    void LineAdded(const CConnectLineObj* pLine);
    void LineRemoved(const CConnectLineObj* pLine, bool bAddedSinceUpdate);
    // The index holds the document's lines anew.
    void Reset();
    // Takes the lines added since the last call; false when there is no
    // order (a line without both ends).
    bool Update();

    // No walk of the path search from the block meets a line that makes the
    // target's loop (a lead of zero steps included, the same block or
    // connector excepted). Asked after Update.
    bool CannotLead(const CBlockObj* pFrom, const CBlockObj* pTarget) const;

private:
    // An address or a connector's number, its low bits the kind.
    using NodeKey = uint64_t;
    // One place of the order: a block, the connectors of a kind with a
    // number, or all of those on one loop. Most hold one key and one block,
    // kept in the node's own room: a pass makes a node for each of
    // thousands of blocks, and a list on the heap for each would cost two
    // allocations a block.
    struct Node {
        CFirstInPlaceList<NodeKey> keys;
        int64_t nOrder = 0;
        bool bPlaced = false;
        CFirstInPlaceList<const CBlockObj*> blocks;
    };
    // One step a line lets the search take.
    struct Step {
        NodeKey from;
        NodeKey to;
    };
    struct Steps {
        Step steps[3];
        int nCount = 0;
    };

    static NodeKey KeyOf(const CBlockObj& block);
    static Steps StepsOf(const CConnectLineObj& line);
    int NodeOf(NodeKey key);
    int FindNode(NodeKey key) const;
    void TakeBlock(const CBlockObj* pBlock);
    bool TakeLine(const CConnectLineObj& line);
    void Rebuild();
    void JoinLoops(const std::vector<std::vector<int>>& next);
    void Place(int nNode, int64_t nOrder);
    void PlaceLowest(int nNode);
    void PlaceAbove(int nNode, int nBelow);
    bool AddStep(int nFrom, int nTo);
    template <class Visit>
    void ForEachNeighbour(int nNode, bool bForward, Visit visit);
    void Collect(int nStart, bool bForward, int64_t nBound, int nStopAt, std::vector<int>& found,
                 bool& bLoop);

    const CDorvaDoc& m_doc;
    const CLineEnds& m_index;
    std::vector<Node> m_nodes;
    // In one array: a pass takes thousands of blocks, and a node for each
    // entry would scatter them over the heap.
    CPointerMap<NodeKey, int> m_nodeOf;
    // The placed nodes by their orders.
    std::map<int64_t, int> m_byOrder;
    bool m_bValid = false;
    // Made anew before the next answer.
    bool m_bStale = true;
    std::vector<const CConnectLineObj*> m_added;
    // The line being taken, and how many of its steps are in the order already.
    const CConnectLineObj* m_pTaking = nullptr;
    int m_nTakenSteps = 0;
    // Marks of the searches that restore the order, by the number of the search.
    std::vector<uint32_t> m_seen;
    uint32_t m_nSearch = 0;
};
