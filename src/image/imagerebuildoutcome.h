#pragma once

#include <QString>
#include <vector>

class CDorvaDoc;

// Why the rebuild of a document from an uploaded image stopped early.
enum class RebuildStop {
    None,
    UnknownRecord,        // a record's operation code names no block type
    RecordBeyondCode,     // a record would end beyond the uploaded block code
    RecordWithoutLayout,  // a block type whose record the device program never holds
    TooManyBlocks,        // more records than function block numbers
    ObjectNotMade,        // the view could not make an object (out of memory)
    TooManyPages,         // no page grid Page Layout accepts holds the laid-out diagram
};

// The outcome of a rebuild: complete, or stopped at a record of the block
// code and why, and the connections the view refused. The upload reports
// anything but a complete rebuild as a failure.
struct ImageRebuildOutcome {
    struct Connection {
        int nSink = 0;  // number of the object whose input stays open
        int nSlot = 0;  // that input
        int nSource = 0;
    };

    RebuildStop stop = RebuildStop::None;
    int nRecord = -1;  // index of the record where the walk stopped
    int nOffset = -1;  // its byte offset in the block code
    std::vector<Connection> refused;

    bool IsComplete() const { return stop == RebuildStop::None && refused.empty(); }
    // One line for the transfer log; blocks are named as the rebuilt
    // document's diagram labels them.
    QString Describe(const CDorvaDoc& doc) const;
};
