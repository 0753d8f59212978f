#pragma once

#include <QPoint>
#include <array>
#include <utility>
#include <vector>

#include "view/moveroom.h"

class CBlockComment;
class CBlockObj;
class CConnectLineObj;
class CViewEditor;

// One step of a move of the selection (a mouse move of a drag, an arrow key,
// a segment drag), recorded before it is made: where each object the step
// may change lies, and how far past the move rule's margins each object it
// takes along lies. A step the edge refuses is taken back from the record,
// so that a refusal moves nothing the step did not move. A line drag keeps
// the record of its first step to the end: one that left everything where
// it lay is taken back whole.
class MoveStepRecord {
public:
    // How far one object lies past the move rule's margins on each side
    // (left, top, right, bottom): positive past that side.
    using Overrun = std::array<int, 4>;

    explicit MoveStepRecord(const CViewEditor& editor);

    // The step took some object further past a margin than that object lay
    // before it: a block, a comment, or a line as a whole (its worst point).
    bool WentFurtherOut(const CViewEditor& editor) const;
    // Puts back every recorded position, route, end and junction.
    void TakeBack() const;
    // Every recorded block and comment lies where it lay, every recorded line
    // runs its route between its ends as it did: whatever the junction dots.
    bool LiesAsRecorded() const;

    // The overruns, object by object, of what a move of the selection takes
    // along: the selected blocks, the lines at them and the selected lines,
    // the selected comments.
    static std::vector<Overrun> SelectionOverruns(const CViewEditor& editor);

private:
    // The rooms of the selected blocks: a step moves a block, its room (its
    // size and label) stays.
    static std::vector<MoveRoom> BlockRooms(const CViewEditor& editor);
    static std::vector<Overrun> Overruns(const CViewEditor& editor, const std::vector<MoveRoom>& blockRooms,
                                         const std::vector<CConnectLineObj*>& lines);

    struct LineState {
        CConnectLineObj* pLine;
        std::vector<QPoint> route;
        std::vector<QPoint> junctions;
        QPoint ptStart;
        QPoint ptEnd;
    };

    std::vector<std::pair<CBlockObj*, QPoint>> m_blocks;
    std::vector<std::pair<CBlockComment*, QPoint>> m_comments;
    std::vector<LineState> m_lines;
    // The selected blocks' rooms, the lines the step takes along, and every
    // object's overrun before it.
    std::vector<MoveRoom> m_blockRooms;
    std::vector<CConnectLineObj*> m_takenAlong;
    std::vector<Overrun> m_before;
};
