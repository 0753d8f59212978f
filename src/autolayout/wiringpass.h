#pragma once

#include <QPoint>
#include <cstdint>
#include <memory>
#include <vector>

#include "autolayout/livelineindex.h"
#include "autolayout/rectgrid.h"
#include "containers/pointermap.h"
#include "model/dorvadoc.h"

class CBlockObj;
class CConnectLineObj;
class CFeedbackOrder;

// What the connect steps of a command that wires a whole diagram (the lines
// of an upload, of a converted ladder and their connector pairs) look up
// again and again, indexed once for the command and kept up to date: the
// lines at each block, the objects of the document, the blocks by the pin
// areas they cover and the connector counts. The answers are those of the
// document's own searches.
//
// While a pass lasts, objects and lines are only appended to the document
// and lines only removed through ForgetLine; objects keep their places and
// their numbers, lines their end blocks and pins. Whatever else changes the lists is noticed by their
// lengths and makes the pass index the document anew.
class CWiringPass {
public:
    explicit CWiringPass(const CDorvaDoc& doc);
    ~CWiringPass();
    CWiringPass(const CWiringPass&) = delete;
    CWiringPass& operator=(const CWiringPass&) = delete;

    // The line ends of the document's lines.
    const CLineEnds& Lines();
    // The line is in the document's line list.
    bool HoldsLine(const CConnectLineObj* pLine);
    // The lines with an end at the block, or at its pin, in list order, each
    // once, into the caller's buffer: the connect steps ask at every pin they
    // meet, and a buffer kept by the caller spares an allocation for each ask.
    void LinesOfBlock(std::vector<CConnectLineObj*>& out, const CBlockObj* pBlock);
    void LinesOfPin(std::vector<CConnectLineObj*>& out, const CBlockObj* pBlock, int nPin);
    // How many lines LinesOfPin would give, and whether it would give one other than pLine.
    size_t CountLinesOfPin(const CBlockObj* pBlock, int nPin);
    bool HoldsOtherLineAtPin(const CBlockObj* pBlock, int nPin, const CConnectLineObj* pLine);
    // Call before the line leaves the document.
    void ForgetLine(const CConnectLineObj* pLine);
    // Forgets the line and removes it from the document, this pass's, as
    // CDorvaDoc::RemoveLine does. A pass removes lines in list order, and
    // appends: the line is looked for from where the last one stood first.
    std::unique_ptr<CConnectLineObj> RemoveLine(CDorvaDoc& doc, CConnectLineObj* pLine);
    // While one lasts, a removal moves the list's last line into the emptied
    // place instead of moving up every line after it: a separation loop
    // over a large diagram removes a line for each pair and appends the
    // pair's, and the tail it would move is thousands long. For loops whose
    // steps read no more of the list than its length and, from its end
    // back, the lines they have not seen yet, and see every line appended
    // before the next removal: only a line appended while this lasts moves,
    // and only while the one before it came then too, so that a look from
    // the end stops where it would have stopped. At its end the lines stand
    // again in the order they came, the order the list keeps: as if each
    // removal had moved up the lines after it.
    class LooseLineOrder {
    public:
        LooseLineOrder(CWiringPass& pass, CDorvaDoc& doc);
        ~LooseLineOrder();
        LooseLineOrder(const LooseLineOrder&) = delete;
        LooseLineOrder& operator=(const LooseLineOrder&) = delete;

    private:
        CWiringPass& m_pass;
        CDorvaDoc& m_doc;
    };
    // The lines in the order they came into the document: the number of a
    // line's coming, and the number the next line will get.
    uint64_t LineAddedAs(const CConnectLineObj* pLine);
    uint64_t NextLineAddition();

    // The order of the blocks that spares the feedback rule's path search the
    // blocks that cannot lead to its target, up to date; null when the
    // diagram has none. Kept from the first call on.
    const CFeedbackOrder* FeedbackOrder();

    // The block is in the document's object list.
    bool IsListed(const CBlockObj* pBlock);
    // As CDorvaDoc::FindLineIntoConnector.
    CConnectLineObj* FindLineIntoConnector(const CBlockObj* pConnector);
    // As CDorvaDoc::HitTestPinArea: the first object in list order whose body,
    // widened by 9 to the left and right, holds the point.
    CBlockObj* HitTestPinArea(QPoint pt);
    // As CDorvaDoc::CanAddElement for a Male (900) or a Female (901): the
    // room left under the document's limit is asked once and then counted
    // down as connectors are appended.
    bool CanAddConnector(int nType);
    // The numbers of Males (900) or Females (901) in use, for
    // CDorvaDoc::AddElement: counted once, then kept as connectors are appended.
    ElementNumbers& ConnectorNumbers(int nType);

private:
    void Sync();
    [[gnu::noinline]] void CatchUp();
    std::pair<const void*, const void*> LastEntries() const;
    void Reindex();
    void TakeLine(CConnectLineObj* pLine);
    // Counts the line at each of its pins, up (nStep 1) or down (-1).
    void CountAtPins(const CConnectLineObj& line, int nStep);
    void TakeObject(const CBlockObj* pBlock);
    void AddPinArea(const CBlockObj* pBlock);
    // Puts the document's lines in the order they came, after removals that
    // filled their places with the last line.
    void RestoreLineOrder(CDorvaDoc& doc);

    const CDorvaDoc& m_doc;
    CLiveLineIndex m_lines;
    // How many lines each pin holds: a connect step asks at every pin it
    // meets, and one output may hold hundreds of lines. Counts and places
    // are kept in 32 bits: the tables of a large diagram outgrow the cache,
    // and small slots keep more of them in it.
    CPointerMap<std::pair<const CBlockObj*, int>, uint32_t> m_linesAtPin;
    std::unique_ptr<CFeedbackOrder> m_pFeedback;
    // The lines the order has still to take came with this addition or later.
    uint64_t m_nFeedbackFrom = 0;
    // Every object with its place in the list.
    CPointerMap<const CBlockObj*, uint32_t> m_objects;
    // Made on the first hit test, when every object stands where the wiring finds it.
    std::unique_ptr<CRectGrid> m_pPinAreas;
    // Objects appended since, whose pin areas the next hit test files: the
    // connectors of a separation, connected to blocks it names, are never
    // looked for by a point.
    std::vector<const CBlockObj*> m_pendingPinAreas;
    // What a hit test finds near its point, its room kept for the next.
    std::vector<const void*> m_ownersAtPoint;
    // Connectors of each kind that still fit; -1 until asked.
    int m_nMaleRoom = -1;
    int m_nFemaleRoom = -1;
    // The last object and line of the lists when the pass last caught up
    // with them; not caught up after a line was forgotten.
    bool m_bSynced = false;
    std::pair<const void*, const void*> m_syncedLast;
    // Where in the document's list the last line removed stood.
    size_t m_nRemovedAt = 0;
    // Removals may fill their places with the last line (a LooseLineOrder
    // is open, and the last two lines came with this addition or later);
    // the first place one filled since the order was last put back, or none.
    bool m_bLooseOrder = false;
    uint64_t m_nLooseFrom = 0;
    size_t m_nFirstFilled = SIZE_MAX;
    // Empty until asked.
    ElementNumbers m_maleNumbers;
    ElementNumbers m_femaleNumbers;
};
