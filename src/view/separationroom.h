#pragma once

#include <cstddef>

class CDorvaDoc;

// The room the indexes of a pass that separates lines into connector pairs
// make at once: each line there is may become a pair, two connectors with
// a label each and two lines in its place. Made at the start, their lists
// are not grown and copied on the way, copies which in a large diagram
// leave the cache.
struct SeparationRoom {
    size_t nBlocks = 0;  // the document's and the connectors
    size_t nLabels = 0;  // of the connectors
    size_t nLines = 0;   // the document's and the pairs'
    // Of the document's lines, and twice as many again for the pairs' lines
    // and the routes drawn anew.
    size_t nSegments = 0;
};

SeparationRoom RoomForSeparation(const CDorvaDoc& doc);
